/*
 * Keeps a list of running sounds, and turns them into voices for the device. Playing, stopping and
 * pausing edit that list; once a frame the audio system calls `Advance`, which moves time on,
 * hands out voice ids and drops what has ended, and then `AddVoices`, which relies on those ids.
 * Whatever breaks a sound's continuity sets its id to 0, so that the next `Advance` gives it a new
 * one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SpectrumAnalyser.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace Vantel {

void AudioSource::Describe(Type<AudioSource>& type) {
    // Goes through the setter, so that a new clip stops the old one. The fields below take values
    // as they come, and getters such as `Volume` and `Pitch` keep the ranges instead.
    type.Property("clip", &AudioSource::Clip, &AudioSource::SetClip);
    type.Field("group", &AudioSource::_group);
    type.Field("playOnEnable", &AudioSource::_playOnEnable);
    type.Field("loop", &AudioSource::_loop);
    type.Field("volume", &AudioSource::_volume);
    type.Field("pitch", &AudioSource::_pitch);
    type.Field("spatialBlend", &AudioSource::_spatialBlend);
    type.Field("spread", &AudioSource::_spread);
    type.Field("rolloff", &AudioSource::_rolloff);
    type.Field("rolloffCurve", &AudioSource::_rolloffCurve);
    type.Field("minDistance", &AudioSource::_minDistance);
    type.Field("maxDistance", &AudioSource::_maxDistance);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("PlayOneShot", &AudioSource::PlayOneShot);
    type.Operation("Stop", &AudioSource::Stop);
}
VANTEL_TYPE(AudioSource);

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(Shared<AudioClip> clip) {
    if (clip == _clip) return;
    StopClip();
    _startAt = 0;
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    // Leaves `_startAt` alone, which the next line uses up: `SetTime(3)` and `Play()` start at 3
    // seconds, and another `Play()` at 0.
    StopClip();
    _playbacks.push_back({.clip = _clip, .position = std::exchange(_startAt, 0)});
}

void AudioSource::PlayOneShot(Shared<AudioClip> clip) {
    if (clip && IsActiveAndEnabled()) _playbacks.push_back({.clip = std::move(clip), .oneShot = true});
}

void AudioSource::Stop() {
    _playbacks.clear();
    _startAt = 0;
}

void AudioSource::Pause() {
    for (Playback& playback : _playbacks) {
        playback.paused = true;
        playback.voice = 0;
    }
}

void AudioSource::Resume() {
    for (Playback& playback : _playbacks) playback.paused = false;
}

bool AudioSource::IsPaused() const {
    return std::ranges::any_of(_playbacks, &Playback::paused);
}

bool AudioSource::IsPlaying() const {
    return std::any_of(_playbacks.begin(), _playbacks.end(), [](const Playback& playback) { return !playback.paused; });
}

float AudioSource::Time() const {
    for (const Playback& playback : _playbacks) {
        if (!playback.oneShot) return static_cast<float>(playback.position);
    }
    return static_cast<float>(_startAt);
}

void AudioSource::SetTime(float seconds) {
    _startAt = seconds > 0 ? seconds : 0;
    for (Playback& playback : _playbacks) {
        if (playback.oneShot) continue;
        playback.position = _startAt;
        playback.voice = 0;
    }
}

void AudioSource::ReadSpectrum(std::span<float> bands, int channel, SpectrumWindow window) {
    std::fill(bands.begin(), bands.end(), 0);
    if (bands.empty() || !IsPlaying()) return;
    if (!_analyser || !_analyser->Suits(bands.size(), window)) {
        _analyser = std::make_unique<SpectrumAnalyser>(bands.size(), window);
    }
    for (const Playback& playback : _playbacks) {
        if (playback.paused) continue;
        const int frame = TruncateToInt(playback.position * playback.clip->Frequency());
        _analyser->Add(*playback.clip->Samples(), frame, channel, Volume(), bands);
    }
}

void AudioSource::OnEnable() {
    Engine::Get<AudioSystem>().sources.emplace_back(this);
    if (_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    std::erase(Engine::Get<AudioSystem>().sources, this);
    Stop();
}

void AudioSource::StopClip() {
    std::erase_if(_playbacks, [](const Playback& playback) { return !playback.oneShot; });
}

void AudioSource::Advance(double seconds) {
    for (Playback& playback : _playbacks) {
        if (playback.paused) continue;
        // A time set during playback is already in `position`; if kept here too, it would show up
        // in `Time` after the end.
        if (!playback.oneShot) _startAt = 0;
        // Time counts from the frame in which a sound is first handed to the device, or its end would be cut off.
        if (playback.voice != 0) playback.position += seconds * Pitch();
        const std::shared_ptr<const AudioSamples>& samples = playback.clip->Samples();
        // Other samples under the same clip count as a break too, so they go out under a new id.
        if (playback.voice == 0 || playback.heard.lock() != samples) {
            playback.voice = Engine::Get<AudioSystem>().NewVoiceId();
            playback.heard = samples;
        }
        // At 2.5 seconds, a loop of 2 seconds goes on from 0.5. Without frames the remainder would
        // not be a number, and the sound would never end.
        if (Loops(playback) && samples->Frames() > 0)
            playback.position = std::fmod(playback.position, samples->Seconds());
    }
    // A sound without frames lasts 0 seconds and so goes in its first frame; a paused one stays
    // wherever it stands.
    std::erase_if(_playbacks, [](const Playback& playback) {
        return !playback.paused && playback.position >= playback.clip->Samples()->Seconds();
    });
}

void AudioSource::AddVoices(const Transform& listener, float listenerVolume, std::vector<Voice>& voices) const {
    if (_playbacks.empty()) return;
    Voice voice{.pitch = Pitch(), .gain = Volume() * listenerVolume * (_group ? _group->Volume() : 1)};
    if (const float blend = SpatialBlend(); blend > 0) {
        const Vec3 offset = GetTransform().Position() - listener.Position();
        const Vec3 direction = Normalized(glm::conjugate(listener.Rotation()) * offset);
        // At the listener's own place there is no direction, so the sound is given a valid one and
        // fills the whole circle.
        const bool inHead = direction == Vec3{0};
        // With a blend of 0.5, a distance gain of 0.2 counts as 0.6, and a spread of 0 as 180
        // degrees.
        voice.gain *= Lerp(1, GainAt(glm::length(offset)), blend);
        voice.placed = true;
        voice.direction = inHead ? Axis::Forward : direction;
        voice.spread = inHead ? 360 : Lerp(360, Spread(), blend);
    }
    for (const Playback& playback : _playbacks) {
        if (playback.paused) continue;
        voice.id = playback.voice;
        voice.samples = playback.clip->Samples();
        voice.position = playback.position;
        voice.loop = Loops(playback);
        voices.push_back(voice);
    }
}

float AudioSource::GainAt(float distance) const {
    if (_rolloff == Rolloff::Custom) return Clamp01(_rolloffCurve.Evaluate(InverseLerp(0, _maxDistance, distance)));
    if (distance <= _minDistance) return 1;
    // Halfway between 1 and 500, at 250.5, this gives 0.5. Where the greatest distance is not
    // above the least it gives 0, without dividing by their difference.
    if (_rolloff == Rolloff::Linear)
        return distance < _maxDistance ? InverseLerp(_maxDistance, _minDistance, distance) : 0;
    // With a least distance of 1, distances of 2 and 4 give 0.5 and 0.25. Past the greatest
    // distance the gain stays level instead of falling to 0. A least distance of 0 gives silence
    // everywhere beyond it.
    return _minDistance > 0 ? _minDistance / Clamp(distance, _minDistance, std::max(_minDistance, _maxDistance)) : 0;
}

} // namespace Vantel
