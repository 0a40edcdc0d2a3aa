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

/// For the console, so that the attachment can be sent by hand.
inline std::string noMailProgramNotice(const Mail& mail) {
    return "No mail program could be started. The file to send is " + mail.attachmentPath;
}

class MailForm {
public:
    virtual ~MailForm() = default;

    /// Returns at once; false when there is no mail program.
    virtual bool open(const Mail& mail) = 0;
};

} // namespace quarvel
