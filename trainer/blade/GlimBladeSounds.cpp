/*
 * Chooses and plays the blade's clips by side. SoundManager turns the current theme into one
 * side's GlimBladeSounds, which plays its short clips through one shared source; the two hums are
 * only held here, for the blade to play on sources of its own.
 */
#include "trainer/blade/GlimBladeSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Random.h"
#include "trainer/theme/Theme.h"
#include "trainer/theme/ThemeController.h"

using namespace Vantel;

namespace KavrenTrainer {

void GlimBladeSounds::Describe(Type<GlimBladeSounds>& type) {
    type.Field("deflects", &GlimBladeSounds::deflects);
    type.Field("hum", &GlimBladeSounds::hum);
    type.Field("swingHum", &GlimBladeSounds::swingHum);
    type.Field("extend", &GlimBladeSounds::extend);
    type.Field("retract", &GlimBladeSounds::retract);
    type.Field("oneOffSource", &GlimBladeSounds::oneOffSource);
}
VANTEL_TYPE(GlimBladeSounds);

void GlimBladeSounds::PlayClip(int clipId) {
    if (clipId == SABER_EXTEND) oneOffSource->SetClip(extend);
    if (clipId == SABER_RETRACT) oneOffSource->SetClip(retract);
    if (clipId == SABER_DEFLECT) {
        // Leaves before Play, which would otherwise repeat the clip set last.
        if (deflects.empty()) return;
        oneOffSource->SetClip(deflects.at(Random::Range(0, static_cast<int>(deflects.size()))));
    }
    oneOffSource->Play();
}

void SoundManager::Describe(Type<SoundManager>& type) {
    type.Field("themeController", &SoundManager::themeController);
    type.Field("kavrenSounds", &SoundManager::kavrenSounds);
    type.Field("dravikSounds", &SoundManager::dravikSounds);
}
VANTEL_TYPE(SoundManager);

// Reads the theme at each call, so a change of side is heard from the next clip on, while a hum
// already playing keeps its clip. Callers must test the handle before they use it.
Handle<GlimBladeSounds> SoundManager::glimbladeSounds() const {
    switch (themeController->CurrentTheme) {
        case THEME::KAVREN: return kavrenSounds;
        case THEME::DRAVIK: return dravikSounds;
        default: return {};
    }
}

} // namespace KavrenTrainer
