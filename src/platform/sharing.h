// Handing a message to other applications.
#pragma once

#include <functional>
#include <string>

namespace quarvel {

enum class ShareKind { sms, mail, social };

/// What is empty is left out. The player picks the recipient.
struct ShareOptions {
    std::string subject;
    std::string message;
    std::string link;

    bool operator==(const ShareOptions&) const = default;
};

class Sharing {
public:
    virtual ~Sharing() = default;

    /// The one share sheet of iOS.
    virtual bool hasShareSheet() const = 0;
    virtual void showShareSheet(const ShareOptions& options, std::function<void()> onSent) = 0;

    /// Android's popups, one for each kind.
    virtual bool canShowPopup(ShareKind kind) const = 0;
    virtual void showPopup(ShareKind kind, const ShareOptions& options) = 0;
};

} // namespace quarvel
