#pragma once

#include <optional>
#include <utility>

#include "engine/wearable/WearableRadio.h"

namespace Halcyra {

/// The one wearable near the simulated phone. Finding it and linking to it each take a moment of game time.
class SimulatedWearable final : public Vantel::WearableRadio {
public:
    /// Puts a device of that product type in range, or none. The link to another device is lost.
    void SetInRange(std::optional<int> productType);
    void Press() { _pressed = true; }

private:
    void Search() override;
    std::vector<Vantel::WearableDevice> Found() const override;
    void Link(const Vantel::WearableDevice& device) override;
    LinkState State() const override;
    void Rest() override;
    bool TakePress() override { return std::exchange(_pressed, false); }

    std::optional<int> _productType = 1;
    // Times on the unscaled clock; none while there is no search, or no link.
    std::optional<double> _foundAt;
    std::optional<double> _linkedAt;
    bool _pressed = false;
};

} // namespace Halcyra
