#pragma once

#include <string>
#include <vector>

namespace Vantel {

struct WearableDevice {
    std::string name;
    int productType = 0; ///< The maker's number for the model.

    bool operator==(const WearableDevice&) const = default;
};

/// The back-end that reaches audio wearables. It is polled once a frame, and holds at most one link.
class WearableRadio {
public:
    enum class LinkState { None, Pending, Up };

    virtual ~WearableRadio() = default;

    /// Begins a new search, and gives up any link.
    virtual void Search() = 0;
    /// What the search has found and is still in range.
    virtual std::vector<WearableDevice> Found() const = 0;
    /// Ends the search.
    virtual void Link(const WearableDevice& device) = 0;
    virtual LinkState State() const = 0;
    /// Ends the search, and gives up any link.
    virtual void Rest() = 0;
    /// Whether the wearer has pressed the device's button since the last call.
    virtual bool TakePress() = 0;
};

} // namespace Vantel
