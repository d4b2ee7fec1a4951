#include "bridge/outbound/EmailService.h"

#include "engine/reflect/Type.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/image/ImageCodec.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"
#include "engine/runtime/Workers.h"

using namespace Vantel;

namespace Pelmar::Services {
namespace {

using EmailStatus = EmailService::EmailStatus;

bool ConsistsOf(std::string_view text, std::string_view symbols) {
    return !text.empty() && std::ranges::all_of(text, [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               symbols.find(c) != symbols.npos;
    });
}

bool IsAtom(const std::string& text) {
    return ConsistsOf(text, "!#$%&'*+/=?^_`{|}~-");
}

bool IsLabel(const std::string& text) {
    return ConsistsOf(text, "-") && text.front() != '-' && text.back() != '-';
}

/// A line break would start a header, or an SMTP command, of the writer's choosing.
bool BreaksLine(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

/// Answers why not, or `None`.
EmailStatus Attach(Mail& mail, const EmailService::Attachment& attachment) {
    if (BreaksLine(attachment.Name)) return EmailStatus::BadEmail;
    const Shared<Texture> texture = attachment.Data.As<Texture>();
    if (!texture || texture.As<RenderTexture>()) return EmailStatus::UnrecognizedFileType;
    try {
        mail.attachments.push_back({attachment.Name, "image/png", EncodePng(texture->Pixels())});
        return EmailStatus::None;
    } catch (const ImageError& error) {
        Log::Info(error.what());
        return EmailStatus::FailedAttachment;
    }
}

EmailStatus Send(MailClient* client, const MailRelay& relay, const std::string& password, const Mail& mail,
                 const std::stop_token& stop) {
    try {
        if (!client) throw std::runtime_error("This device cannot send mail");
        client->Send(relay, password, mail, stop);
        return EmailStatus::Success;
    } catch (const std::runtime_error& error) {
        Log::Info(stop.stop_requested() ? "Email Send Canceled" : error.what());
        return EmailStatus::NoInternet;
    }
}

} // namespace

VANTEL_TYPE(EmailService);

void EmailService::Describe(Type<EmailService>& type) {
    type.Field("_host", &EmailService::_host);
    type.Field("_port", &EmailService::_port);
    type.Field("_trustedCertificate", &EmailService::_trustedCertificate);
}

bool EmailService::IsEmailValid(std::string_view email) {
    Log::Info("validating email {}", email);
    if (email.ends_with('\n')) email.remove_suffix(1);

    const std::vector<std::string> halves = Strings::Split(email, '@');
    if (halves.size() != 2) return false;
    const std::vector<std::string> labels = Strings::Split(halves[1], '.');
    return std::ranges::all_of(Strings::Split(halves[0], '.'), IsAtom) && labels.size() > 1 &&
           std::ranges::all_of(labels, IsLabel);
}

void EmailService::Send_Email(std::string senderEmail, std::string senderPassword, std::string recipient,
                              std::string subject, std::string body, Callback callback,
                              const std::vector<Attachment>& attachments) {
    if (BreaksLine(senderEmail + recipient + subject)) return callback(EmailStatus::BadEmail);
    Mail mail{std::move(senderEmail), std::move(recipient), std::move(subject), std::move(body)};
    for (const Attachment& attachment : attachments) {
        if (const EmailStatus refusal = Attach(mail, attachment); refusal != EmailStatus::None)
            return callback(refusal);
    }

    Workers::Start([client = Engine::Backend<MailClient>(), relay = MailRelay{_host, _port, _trustedCertificate},
                    password = std::move(senderPassword), mail = std::move(mail), callback = std::move(callback),
                    stop = _cancellation.get_token(), queue = _messageQueue]() mutable {
        queue->Enqueue(std::bind_front(std::move(callback), Send(client, relay, password, mail, stop)));
        // A destroyed service has no more steps in which to report.
        if (stop.stop_requested()) Workers::PostToMainThread([queue] { RunQueued(*queue); });
    });
}

void EmailService::RunQueued(MessageQueue& queue) {
    for (const auto& report : queue.Messages()) Contain(report);
}

} // namespace Pelmar::Services
