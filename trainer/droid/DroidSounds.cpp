/*
 * Plays the droid's movement or fire clip as a one-shot on the audio source of its own object, and
 * lets an id with no clip here pass without a sound.
 */
#include "trainer/droid/DroidSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace KavrenTrainer {

void DroidSounds::Describe(Type<DroidSounds>& type) {
    type.Field("movement1", &DroidSounds::movement1);
    type.Field("fire", &DroidSounds::fire);
}
VANTEL_TYPE(DroidSounds);

void DroidSounds::PlayClip(int clipId) {
    if (clipId == DROID_MOVE) GetComponent<AudioSource>()->PlayOneShot(movement1);
    if (clipId == DROID_FIRE) GetComponent<AudioSource>()->PlayOneShot(fire);
}

} // namespace KavrenTrainer
