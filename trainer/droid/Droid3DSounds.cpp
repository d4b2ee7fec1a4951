/*
 * Plays one of two warning clips through the speaker of the given side; any position other than
 * LEFT goes to the right.
 */
#include "trainer/droid/Droid3DSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

// Four equal-tempered semitones up: 2^(4/12) = 1.2599.
constexpr float MajorThird = 1.2599f;

} // namespace

void Droid3DSounds::Describe(Type<Droid3DSounds>& type) {
    type.Field("LeftIndicatorSource", &Droid3DSounds::LeftIndicatorSource);
    type.Field("RightIndicatorSource", &Droid3DSounds::RightIndicatorSource);
    type.Field("IndicatorSound", &Droid3DSounds::IndicatorSound);
    type.Field("ShotIndicatorSound", &Droid3DSounds::ShotIndicatorSound);
}
VANTEL_TYPE(Droid3DSounds);

void Droid3DSounds::PlaySound(SOUNDS sound, SHOT_POSITION position) {
    const bool left = position == SHOT_POSITION::LEFT;
    const bool announcement = sound == SOUNDS::INDICATOR;
    AudioSource& speaker = *(left ? LeftIndicatorSource : RightIndicatorSource);
    // Set on every call because the source keeps its pitch: without the return to 1, a shot
    // warning on the right would sound raised after an announcement.
    speaker.SetPitch(announcement && !left ? MajorThird : 1);
    speaker.PlayOneShot(announcement ? IndicatorSound : ShotIndicatorSound);
}

} // namespace KavrenTrainer
