/*
 * Plays a clip as a sound effect, leaving its delay to the audio service, so that the caller needs
 * no routine of its own.
 */
#include "venturis/games/maze/MazeSound.h"

#include "core/twins/Service.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Type.h"
#include "media/twins/AudioService.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void MazeSound::Describe(Type<MazeSound>& type) {
    type.Field("Audio", &MazeSound::Audio);
    type.Field("Delay", &MazeSound::Delay);
}

void MazeSound::Play() const {
    Service::Invoke<AudioService>(
        [this](AudioService& audio) { audio.Play(Audio, Delay, Venturis::Audio::SoundEffect); });
}

void CollectibleMazeSound::Describe(Type<CollectibleMazeSound>& type) {
    // Brings in the base's Audio and Delay, which then need no entry here.
    type.Base<MazeSound>();
    type.Field("Collectible", &CollectibleMazeSound::Collectible);
}

} // namespace Pelmar::Venturis
