/*
 * Answers a module's question about the campaign or its wish to donate, with the same form of
 * reply for both. The list of installs is read from a `KeptList` and written back only when a
 * donation adds to it, so a second donation from one install changes nothing and still reports
 * true.
 */
#include "host/app/Donations.h"

#include <algorithm>

#include "engine/device/DeviceState.h"

using namespace Vantel;

namespace Halcyra {
namespace {

constexpr std::string_view StatusType = "ACTIVITY_DONATION_STATUS";
constexpr std::string_view DonateType = "ACTIVITY_DONATION";

} // namespace

std::optional<std::string> Donations::Answer(const std::string& type, const std::string& message) {
    if ((type != StatusType && type != DonateType) || _campaign == Campaign::Silent) return std::nullopt;

    const std::string install = Data::FromJson(message).At("uuid").AsText();
    const bool active = _campaign == Campaign::Active;
    // A copy, as `Read` gives a const reference; the addition counts only once `Write` has taken
    // it.
    Data donors = _donors.Read();
    bool donated = std::any_of(donors.Items().begin(), donors.Items().end(),
                               [&](const Data& donor) { return donor.IsText() && donor.AsText() == install; });
    // Offline, the app cannot reach the campaign, and says that nothing was donated.
    if (type == DonateType && active && !donated && DeviceState::Current().online) {
        donors.Items().emplace_back(install);
        _donors.Write(donors);
        donated = true;
    }

    Data reply = Data::Map();
    reply.Set("type", type);
    reply.Set("active", active);
    reply.Set("donated", donated);
    return reply.ToJson();
}

} // namespace Halcyra
