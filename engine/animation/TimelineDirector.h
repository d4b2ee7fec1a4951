#pragma once

#include "engine/animation/Animated.h"

namespace Vantel {

class AudioSource;
class BoundClip;
class Timeline;

/// Plays a `Timeline` on its object, and holds the last frame at the end. The pose depends on the time alone, so it can
/// be scrubbed. Signals are raised only when playing passes them, and sounds are heard only while time moves.
class TimelineDirector final : public Animated {
public:
    static void Describe(Type<TimelineDirector>& type);
    TimelineDirector();
    ~TimelineDirector() override;

    /// Goes on from the present time.
    void Play() { _playing = true; }
    void Pause() { _playing = false; }
    /// Between `Play` and `Pause`, even at speed 0 or at the end.
    bool IsPlaying() const { return _playing; }

    /// In seconds.
    double Duration() const;
    double Time() const { return _time; }
    /// Clamps. The pose follows in the next animation phase, whether it plays or not.
    void SetTime(double time);

    /// A negative speed counts as 0.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = std::max(0.0f, speed); }

    /// Takes the pose of the present time at once.
    void Evaluate();

private:
    struct Stage {
        Shared<Timeline> timeline;
        std::vector<BoundClip> clips;             ///< One for each of the timeline's.
        std::vector<Handle<AudioSource>> sources; ///< One for each of its sounds.
    };
    friend struct Codec<Stage>;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;
    double ClipTime(std::size_t clip, double time) const;
    void PlayStretch(double from, double to, bool includingStart);
    void SyncSounds(bool moving);

    Stage _stage;
    bool _playOnEnable = false;
    bool _playing = false;
    float _speed = 1;
    double _time = 0;
    bool _posed = false;
    bool _jumped = true; ///< It has not played since it was put at this time.
    std::vector<bool> _sounding;
};

} // namespace Vantel
