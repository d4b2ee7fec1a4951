#pragma once

#include "core/jobs/ThreadsafeQueue.h"
#include "core/services/Service.h"
#include "engine/assets/Asset.h"
#include "engine/net/MailClient.h"

namespace Pelmar::Services {

/// Sends mail with pictures through an SMTP relay, each message on a worker of its own. Destroying the service cancels
/// the sends that are under way.
class EmailService final : public Service {
public:
    enum class EmailStatus { None, NoInternet, FailedAttachment, UnrecognizedFileType, BadEmail, Success };
    using Callback = std::function<void(EmailStatus)>;

    struct Attachment {
        std::string Name;
        Vantel::Shared<Vantel::Asset> Data; ///< Only a texture can be sent; it goes as a PNG.
    };

    static void Describe(Vantel::Type<EmailService>& type);

    static bool IsEmailValid(std::string_view email);

    /// The sender's address and password are the login. `callback` runs once, on the main thread: at once for a message
    /// that cannot be built, and otherwise in a later frame. Every failure to send is `NoInternet`.
    void Send_Email(std::string senderEmail, std::string senderPassword, std::string recipient, std::string subject,
                    std::string body, Callback callback, const std::vector<Attachment>& attachments = {});

protected:
    void Setup() override { _messageQueue = std::make_shared<MessageQueue>(); }
    void Cleanup() override { _cancellation.request_stop(); }

private:
    using MessageQueue = Utils::ThreadsafeQueue<std::function<void()>>;

    static void RunQueued(MessageQueue& queue);
    void OnStep() override { RunQueued(*_messageQueue); }

    std::string _host;
    int _port = Vantel::MailRelay{}.port;
    std::string _trustedCertificate;

    std::shared_ptr<MessageQueue> _messageQueue;
    std::stop_source _cancellation;
};

} // namespace Pelmar::Services
