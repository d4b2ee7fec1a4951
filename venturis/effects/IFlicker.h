#pragma once

namespace Pelmar::Venturis {

/// Something whose look follows one value, which the nearest `Flicker` on or above its object hands down.
class IFlicker {
public:
    virtual ~IFlicker() = default;

    /// Whether a `Flicker` that finds this one leaves all below its object to it.
    virtual bool IgnoreChildren() const { return false; }
    virtual void Render(float progress) = 0;
};

} // namespace Pelmar::Venturis
