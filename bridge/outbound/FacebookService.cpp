#include "bridge/outbound/FacebookService.h"

#include <fmt/chrono.h>

#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Services {
namespace {

std::string TextOf(const FacebookFields& map, const std::string& key) {
    return map.contains(key) ? map.at(key) : "";
}

std::string TextOf(DateTime time) {
    const std::time_t seconds = (time.Ticks - DateTime::EpochTicks) / DateTime::TicksPerSecond;
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(seconds));
}

} // namespace

VANTEL_TYPE(FacebookService);

void FacebookService::Setup() {
    UserProfile.reset();
    IsConnected = false;
}

FacebookFriend::FacebookFriend(const FacebookFields& map) : Id(TextOf(map, "id")), Name(TextOf(map, "name")) {}

void FacebookFriend::Debug_LogFields() const {
    Log::Info("[{}][{}]", Id, Name);
}

FacebookPage::FacebookPage(const FacebookFields& map) : Id(TextOf(map, "id")), Name(TextOf(map, "name")) {
    if (map.contains("created_time")) CreatedTime = DateTime::Parse(map.at("created_time"));
}

void FacebookPage::Debug_LogFields() const {
    Log::Info("[{}][{}][{}]", Id, TextOf(CreatedTime), Name);
}

void FacebookUserProfile::Debug_LogFields() const {
    std::string permissions = "Permissions =";
    for (const std::string& permission : GrantedPermissions) permissions += " " + permission + ",";
    Log::Info(permissions);

    Log::Info("Id = {}", Id);
    Log::Info("Name = {}", Name);
    Log::Info("FirstName = {}", FirstName);
    Log::Info("LastName = {}", LastName);
    Log::Info("AgeRange_MinBound = {}", AgeRange_MinBound);
    Log::Info("AgeRange_MaxBound = {}", AgeRange_MaxBound);
    Log::Info("URL = {}", URL);
    Log::Info("Gender = {}", Gender);
    Log::Info("Locale = {}", Locale);
    Log::Info("UpdatedTime = {}", TextOf(UpdatedTime));
    Log::Info("Timezone = {}", Timezone);
    Log::Info("CoverPictureURL = {}", CoverPictureURL);
    Log::Info("ProfilePictureURL = {}", ProfilePictureURL);
    Log::Info("Verified = {}", Verified ? "True" : "False");
    Log::Info("Email = {}", Email);
    Log::Info("FriendCount = {}", FriendCount);
    for (const FacebookFriend& each : FriendsWhoUseTheApp) each.Debug_LogFields();
    for (const FacebookPage& each : LikedPages) each.Debug_LogFields();
    Log::Info("Birthday = {}", Birthday);
    Log::Info("Age = {}", Age);
}

} // namespace Pelmar::Services
