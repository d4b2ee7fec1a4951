#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Vantel {

/// The back-end for what the system offers an app's analytics. A phone need not have one. Main thread only.
class Marketing {
public:
    using OnAdvertisingId = std::function<void(const std::string& id, bool trackingAllowed, const std::string& error)>;
    using Fields = std::vector<std::pair<std::string, std::string>>;

    virtual ~Marketing() = default;

    /// The answer comes in a later frame.
    virtual void RequestAdvertisingId(OnAdvertisingId onAnswer) = 0;
    virtual void ReportCustomEvent(const std::string& name, const Fields& fields) = 0;
};

} // namespace Vantel
