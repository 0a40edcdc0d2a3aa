// The system's form for writing a mail.
#pragma once

#include <string>

namespace quarvel {

struct Mail {
    std::string recipient;
    std::string subject;
    std::string attachmentPath;
    std::string attachmentType;
};

class MailForm {
public:
    virtual ~MailForm() = default;

    /// Returns at once; false when there is no mail program.
    virtual bool open(const Mail& mail) = 0;
};

} // namespace quarvel
