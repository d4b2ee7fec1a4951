#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "engine/runtime/Bytes.h"

namespace Vantel {

struct MailRelay {
    std::string host;
    int port = 587;
    std::string trustedCertificate; ///< A PEM file to trust in place of the system's authorities, or nothing.
};

/// A plain-text message. No address, subject or name holds a line break: the caller sees to that.
struct Mail {
    struct Attachment {
        std::string name;
        std::string mediaType;
        Bytes content;
    };

    std::string sender;
    std::string recipient;
    std::string subject;
    std::string body;
    std::vector<Attachment> attachments;
};

/// The back-end that sends mail.
class MailClient {
public:
    virtual ~MailClient() = default;

    /// Logs in as the sender, but only once the connection is on TLS and the relay's certificate has been checked.
    /// It blocks, so it is for a worker, and throws unless the relay has taken the message. No failure's text holds
    /// the password.
    virtual void Send(const MailRelay& relay, const std::string& password, const Mail& mail, std::stop_token stop) = 0;
};

} // namespace Vantel
