#include "trainer/blade/GlimbladeRetractAnim.h"

#include "engine/animation/Ease.h"
#include "engine/reflect/Type.h"
#include "engine/routine/EventWait.h"
#include "engine/routine/Wait.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "trainer/blade/Glimblade.h"
#include "trainer/effects/ColorOverlay.h"
#include "trainer/effects/FXManager.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr float FlashSeconds = 0.15f;
constexpr float RetractDelay = 0.35f;

// Upright, with the hilt below the view. The offset is in the model's own space.
const Vec3 GuardOffset{0, -2, 0};
const Vec3 GuardAngles{5, 0, 0};

// Held out ahead.
const Vec3 HoldOffset{0, 1.5f, 0.5f};
constexpr Tween::Axes HoldAngles{.x = 65};
constexpr float HoldSeconds = 0.75f;

// Let drop to one side.
constexpr float SinkDepth = 0.75f;
constexpr Tween::Axes SinkAngles{.x = 20, .z = 35};
constexpr float SinkDelay = 0.5f;
constexpr float SinkSeconds = 0.5f;

} // namespace

VANTEL_TYPE(GlimbladeRetractAnim);

Routine GlimbladeRetractAnim::Moving() {
    const Handle<Transform> model = glimblade->container;
    glimblade->ExtendWithoutAnim();
    // Down along the model's own length as it stands, and only then upright.
    model->SetPosition(model->Position() + model->Rotation() * GuardOffset);
    model->SetLocalEulerAngles(GuardAngles);

    const EventWait covered{ColorOverlay::OnFadeIn};
    fxManager->colorOverlay->fadeInSeconds = FlashSeconds;
    fxManager->colorOverlay->fadeOutSeconds = FlashSeconds;
    fxManager->colorOverlay->FadeInAndOut();
    co_await covered;

    model->Object().SetActive(true);
    Lower();
    co_await Seconds{RetractDelay};
    glimblade->Retract();
}

void GlimbladeRetractAnim::Lower() {
    Transform& model = *glimblade->container;
    const Vec3 guard = model.LocalPosition();
    const Tween::Options hold{.seconds = HoldSeconds, .local = true};
    Tween::MoveTo(model, Tween::Axes::Of(guard + HoldOffset), hold);
    Tween::RotateTo(model, HoldAngles, hold);

    // After their delay these two take over from those above, and bring the model back down to where it stands now.
    Tween::Options sink{.seconds = SinkSeconds, .delay = SinkDelay, .ease = Ease::OutCubic, .local = true};
    Tween::RotateTo(model, SinkAngles, sink);
    sink.onComplete = WhileAlive([this] { OnRetractTweenComplete(); });
    Tween::MoveFrom(model, {.y = guard.y - SinkDepth}, sink);
}

} // namespace KavrenTrainer
