// The desktop's mail form: the user's mail program, opened through xdg-email.
#pragma once

#include "platform/mail_form.h"

#include <functional>
#include <string_view>
#include <utility>

namespace quarvel {

class XdgMailForm final : public MailForm {
public:
    using Console = std::function<void(std::string_view)>;

    /// xdg-email may give up only after open() has returned. `console` is then told, on another thread.
    explicit XdgMailForm(Console console, std::string program = "xdg-email")
        : console_(std::move(console)), program_(std::move(program)) {}

    bool open(const Mail& mail) override;

private:
    Console console_;
    std::string program_;
};

} // namespace quarvel
