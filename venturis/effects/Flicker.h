#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "venturis/effects/IFlicker.h"

namespace Pelmar::Venturis {

/// Drives every `IFlicker` on and below its object from one progress, along a curve, in every frame. It finds them
/// when it is enabled. A `Flicker` further down is driven too, and keeps its own subtree to itself.
class Flicker final : public Vantel::Component, public IFlicker {
public:
    static void Describe(Vantel::Type<Flicker>& type);

    bool IgnoreChildren() const override { return true; }
    /// Does nothing while it is disabled.
    void Render(float progress) override;

    /// For when something has been added below it.
    void SyncFlickers() { _flickers = FindFlickers(); }

    /// Moves the progress towards `to` within a second, and ends at the time of the curve's last key.
    Vantel::Routine RenderTo(float to);

private:
    using Flickers = std::vector<Vantel::Handle<IFlicker>>;

    void OnEnable() override { SyncFlickers(); }
    void OnStep() override;
    void OnDisable() override { _flickers.reset(); }

    Flickers FindFlickers() const;

    Vantel::Curve _curve = Vantel::Curve::Linear(0, 0, 1, 1);
    float _progress = 0;
    std::optional<Flickers> _flickers;
};

} // namespace Pelmar::Venturis
