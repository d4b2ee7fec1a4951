#pragma once

#include <optional>
#include <string>

#include "host/app/KeptList.h"

namespace Halcyra {

/// The native app's donation campaign. It remembers which installs have donated, and takes no donation while the phone
/// is offline.
class Donations {
public:
    enum class Campaign { Active, Inactive, Silent };

    explicit Donations(std::filesystem::path file) : _donors(std::move(file)) {}

    void SetCampaign(Campaign campaign) { _campaign = campaign; }

    /// The reply to a module's event; nothing for one that is not about donations, or while the campaign is silent.
    std::optional<std::string> Answer(const std::string& type, const std::string& message);

private:
    KeptList _donors;
    Campaign _campaign = Campaign::Active;
};

} // namespace Halcyra
