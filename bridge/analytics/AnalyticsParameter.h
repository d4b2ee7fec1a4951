#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Described.h"

namespace Pelmar {

/// One named value of an analytics event. The derived types only fix the key, so they may be passed as this one.
struct AnalyticsParameter {
    static void Describe(Vantel::Type<AnalyticsParameter>& type);

    AnalyticsParameter() = default;
    AnalyticsParameter(std::string key, std::optional<std::string> value)
        : Key(std::move(key)), Value(std::move(value)) {}

    std::string Key;
    std::optional<std::string> Value; ///< An event refuses a parameter without one.
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// An event's parameters as a provider gets them: in the order of adding, each key once.
using AnalyticsMap = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsParameter_UserID : AnalyticsParameter {
    explicit AnalyticsParameter_UserID(std::string id) : AnalyticsParameter("UserID", std::move(id)) {}
};

/// Now, in seconds since 1970 UTC, with their fraction.
struct AnalyticsParameter_Timestamp : AnalyticsParameter {
    AnalyticsParameter_Timestamp();
};

struct AnalyticsParameter_Name : AnalyticsParameter {
    explicit AnalyticsParameter_Name(std::optional<std::string> name) : AnalyticsParameter("Name", std::move(name)) {}
};

/// Seconds with two decimals after a point, whatever the device's language, like every number that leaves the app.
struct AnalyticsParameter_Duration : AnalyticsParameter {
    explicit AnalyticsParameter_Duration(float seconds);
};

struct AnalyticsParameter_Action : AnalyticsParameter {
    explicit AnalyticsParameter_Action(std::string action) : AnalyticsParameter("Action", std::move(action)) {}
};

struct AnalyticsParameter_Tonvo : AnalyticsParameter {
    AnalyticsParameter_Tonvo() : AnalyticsParameter("eventType", "tonvo") {}
};

struct AnalyticsParameter_BtsContentName : AnalyticsParameter {
    explicit AnalyticsParameter_BtsContentName(std::string name)
        : AnalyticsParameter("btscontentname", std::move(name)) {}
};

struct AnalyticsParameter_Character : AnalyticsParameter {
    explicit AnalyticsParameter_Character(std::string name) : AnalyticsParameter("charactername", std::move(name)) {}
};

struct AnalyticsParameter_IsBTS : AnalyticsParameter {
    explicit AnalyticsParameter_IsBTS(bool isBts) : AnalyticsParameter("btscontent", isBts ? "y" : "n") {}
};

struct AnalyticsParameter_PageName : AnalyticsParameter {
    explicit AnalyticsParameter_PageName(std::string name) : AnalyticsParameter("PageName", std::move(name)) {}
};

struct AnalyticsParameter_PreviousPageName : AnalyticsParameter {
    explicit AnalyticsParameter_PreviousPageName(std::string name)
        : AnalyticsParameter("PreviousPage", std::move(name)) {}
};

struct AnalyticsParameter_SceneName : AnalyticsParameter {
    explicit AnalyticsParameter_SceneName(std::string name) : AnalyticsParameter("scenename", std::move(name)) {}
};

struct AnalyticsParameter_SceneType : AnalyticsParameter {
    explicit AnalyticsParameter_SceneType(bool is3DoF) : AnalyticsParameter("scenetype", is3DoF ? "3DOF" : "6DOF") {}
};

namespace Services::Extensions {

/// Both throw `std::invalid_argument` for a key that is there already, and for a parameter without a value.
void Add(AnalyticsMap& map, const AnalyticsParameter& parameter);
AnalyticsMap ToDictionary(const AnalyticsParameters& parameters);

} // namespace Services::Extensions
} // namespace Pelmar
