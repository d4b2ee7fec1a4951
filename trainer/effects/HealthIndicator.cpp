/*
 * Flashes one image by starting it at the damage colour and fading it out with a tween that
 * belongs to this component's object.
 */
#include "trainer/effects/HealthIndicator.h"

#include "engine/animation/Ease.h"
#include "engine/canvas/Image.h"
#include "engine/reflect/Type.h"
#include "engine/tween/Tween.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr float FlashSeconds = 0.5f;

} // namespace

void HealthIndicator::Describe(Type<HealthIndicator>& type) {
    type.Field("damageColor", &HealthIndicator::damageColor);
    type.Field("damageImage", &HealthIndicator::damageImage);
    type.Operation("ShowDamage", &HealthIndicator::ShowDamage);
}
VANTEL_TYPE(HealthIndicator);

void HealthIndicator::OnStart() {
    if (!damageImage) damageImage = GetComponent<Image>();
    damageImage->SetColor(Color::Clear);
}

void HealthIndicator::ShowDamage() {
    // A flash that is still running would otherwise go on writing its own, fainter colour over the
    // new one.
    Tween::Stop(Object());
    damageImage->SetColor(Color::Clear);
    // Only the alpha falls: the default red goes from (1, 0, 0, 1) to (1, 0, 0, 0), quickly at
    // first and then more slowly. The callback holds its own handle to the image, not this
    // component.
    Tween::Value(Object(), damageColor, damageColor.WithAlpha(0), {.seconds = FlashSeconds, .ease = Ease::OutSine},
                 [image = damageImage](Color color) { image->SetColor(color); });
}

} // namespace KavrenTrainer
