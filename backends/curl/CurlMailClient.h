#pragma once

#include "engine/net/MailClient.h"

namespace Vantel {

/// SMTP with STARTTLS on libcurl. Each send has a connection of its own, so several may run at once.
class CurlMailClient : public MailClient {
public:
    void Send(const MailRelay& relay, const std::string& password, const Mail& mail, std::stop_token stop) override;
};

} // namespace Vantel
