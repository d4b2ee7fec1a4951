/*
 * Keeps the enabled listeners in the audio system's list, and gives static access to that system's
 * volume and mix event, which all listeners share.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Engine.h"

namespace Vantel {

VANTEL_TYPE(AudioListener);

float AudioListener::Volume() {
    return Engine::Get<AudioSystem>().volume;
}

void AudioListener::SetVolume(float volume) {
    Engine::Get<AudioSystem>().volume = Clamp01(volume);
}

Event<std::span<const float>>& AudioListener::OnMix() {
    return Engine::Get<AudioSystem>().onMix;
}

Handle<AudioListener> AudioListener::Current() {
    const std::vector<Handle<AudioListener>>& listeners = Engine::Get<AudioSystem>().listeners;
    // The list is in the order of enabling, so disabling the last one hands over to the one before
    // it.
    return listeners.empty() ? Handle<AudioListener>{} : listeners.back();
}

void AudioListener::OnEnable() {
    Engine::Get<AudioSystem>().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Engine::Get<AudioSystem>().listeners, this);
}

} // namespace Vantel
