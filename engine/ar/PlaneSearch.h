#pragma once

#include "engine/ar/ArDevice.h"
#include "engine/scene/Component.h"

namespace Vantel {

class AnchorStage;

/// While it is enabled, looks for the floor in the middle of the screen, late in every frame.
class PlaneFinder final : public Component {
public:
    static void Describe(Type<PlaneFinder>& type);

    /// Raised for every hit.
    Event<std::optional<Pose>> OnAutomaticHitTest;

    /// Where the floor is expected, relative to the phone. It is only a wish: a hit is where the floor is.
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    /// It is shown at the last hit, and hidden after a miss.
    void SetIndicator(Handle<SceneObject> indicator) { _indicator = indicator; }

    std::optional<Pose> PerformHitTest(Vec2 screenPoint);

private:
    void OnLateStep() override;
    void OnDisable() override { Indicate({}); }
    void Indicate(const std::optional<Pose>& hit) const;

    float _height = 0;
    Handle<SceneObject> _indicator;
};

/// While it is enabled, reports where the screen is touched.
class AnchorInputListener final : public Component {
public:
    static void Describe(Type<AnchorInputListener>& type);

    Event<Vec2> OnInput;

private:
    void OnStep() override;
};

/// Names the stage on which content stands, and whether each placement is meant to have a copy of it.
class ContentPositioning final : public Component {
public:
    static void Describe(Type<ContentPositioning>& type);

    Handle<AnchorStage> stage;
    bool duplicateStage = true;
};

} // namespace Vantel
