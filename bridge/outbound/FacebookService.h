#pragma once

#include <limits>
#include <map>
#include <optional>

#include "core/services/Service.h"
#include "core/utils/DateTime.h"

namespace Pelmar::Services {

/// One object of the social network's answers.
using FacebookFields = std::map<std::string, std::string>;

struct FacebookFriend {
    explicit FacebookFriend(const FacebookFields& map);
    void Debug_LogFields() const;

    std::string Id;
    std::string Name;
};

struct FacebookPage {
    /// Throws for a "created_time" that is no date.
    explicit FacebookPage(const FacebookFields& map);
    void Debug_LogFields() const;

    std::string Id;
    std::string Name;
    DateTime CreatedTime;
};

/// A number that is not known holds its type's largest value, or -1.
struct FacebookUserProfile {
    void Debug_LogFields() const;

    std::vector<std::string> GrantedPermissions;
    std::string Id;
    std::string Name;
    std::string FirstName;
    std::string LastName;
    std::uint32_t AgeRange_MinBound = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t AgeRange_MaxBound = std::numeric_limits<std::uint32_t>::max();
    std::string URL;
    std::string Gender;
    std::string Locale;
    DateTime UpdatedTime;
    int Timezone = std::numeric_limits<int>::max();
    bool Verified = false;
    std::string CoverPictureURL;
    std::string ProfilePictureURL;
    std::string Email;
    int FriendCount = -1;
    std::vector<FacebookFriend> FriendsWhoUseTheApp;
    std::vector<FacebookPage> LikedPages;
    std::string Birthday;
    int Age = -1;
};

/// Holds the state of a social login. The network's SDK is not part of the app, so it makes no call of its own.
class FacebookService final : public Service {
public:
    static constexpr std::string_view UserPermissionsQuery = "/me/permissions";
    static constexpr std::string_view UserProfileQuery =
        "/me?fields=id,name,first_name,last_name,link,gender,locale,timezone,updated_time,verified,age_range,cover,"
        "picture.width(2048).height(2048)";
    static constexpr std::string_view UserEmailQuery = "/me?fields=email";
    static constexpr std::string_view UserFriendsQuery = "/me?fields=friends";
    static constexpr std::string_view UserLikesQuery = "/me/likes";
    static constexpr std::string_view UserBirthday = "/me?fields=birthday";

    Vantel::Event<> LoggedIn;
    Vantel::Event<> LoggedOut;
    Vantel::Event<> LogInFailed;
    Vantel::Event<> LogInAborted;

    bool IsConnected = false;
    std::optional<FacebookUserProfile> UserProfile;
    /// Whether the login is offered; the component's own switch is `Component::Enabled`.
    bool Enabled = false;

protected:
    void Setup() override;
    void Cleanup() override {}
};

} // namespace Pelmar::Services
