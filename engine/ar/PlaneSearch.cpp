/*
 * Finds the floor under a screen point by way of the session, and reports touches. `PlaneFinder`
 * sends its own late search and calls from outside through `PerformHitTest`, so both move the
 * indicator. `AnchorInputListener` raises the pointer's position on a press, and
 * `ContentPositioning` just carries settings.
 */
#include "engine/ar/PlaneSearch.h"

#include "engine/ar/AnchorStage.h"
#include "engine/ar/ArSession.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace Vantel {

void PlaneFinder::Describe(Type<PlaneFinder>& type) {
    type.Field("height", &PlaneFinder::_height);
    type.Field("indicator", &PlaneFinder::_indicator);
    type.Event("OnAutomaticHitTest", &PlaneFinder::OnAutomaticHitTest);
    type.Operation("PerformHitTest", &PlaneFinder::PerformHitTest);
}
VANTEL_TYPE(PlaneFinder);

std::optional<Pose> PlaneFinder::PerformHitTest(Vec2 screenPoint) {
    const std::optional<Pose> hit = ArSession::Get().HitFloor(screenPoint);
    // Misses are passed on too, since they are what hides the indicator.
    Indicate(hit);
    return hit;
}

void PlaneFinder::OnLateStep() {
    // On a screen of 1080 by 1920 the point is (540, 960).
    if (const std::optional<Pose> hit = PerformHitTest(Screen::Size() / 2.0f)) OnAutomaticHitTest.Raise(hit);
}

void PlaneFinder::Indicate(const std::optional<Pose>& hit) const {
    if (!_indicator) return;
    _indicator->SetActive(hit.has_value());
    // After a miss the hidden indicator keeps its last pose.
    if (!hit) return;
    _indicator->GetTransform().SetPosition(hit->position);
    _indicator->GetTransform().SetRotation(hit->rotation);
}

void AnchorInputListener::Describe(Type<AnchorInputListener>& type) {
    type.Event("OnInput", &AnchorInputListener::OnInput);
}
VANTEL_TYPE(AnchorInputListener);

void AnchorInputListener::OnStep() {
    if (Input::PointerPressed()) OnInput.Raise(Input::PointerPosition());
}

void ContentPositioning::Describe(Type<ContentPositioning>& type) {
    type.Field("stage", &ContentPositioning::stage);
    type.Field("duplicateStage", &ContentPositioning::duplicateStage);
}
VANTEL_TYPE(ContentPositioning);

} // namespace Vantel
