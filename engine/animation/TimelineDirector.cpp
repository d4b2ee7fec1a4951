/*
 * Binds a timeline to objects in the scene and moves it along with the frame time. Evaluate sets
 * the whole pose for the present time, while Advance poses just the clips that the elapsed stretch
 * touches, makes their calls and keeps the sounds in step. SetTime only marks the pose as out of
 * date, and the next Advance catches up. The bound clips and sources share their indices with the
 * timeline's lists, so these must stay the same length and in the same order.
 */
#include "engine/animation/TimelineDirector.h"

#include "engine/animation/BoundClip.h"
#include "engine/animation/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"

namespace Vantel {

template <>
struct Codec<TimelineDirector::Stage> {
    static void Read(const Data& data, TimelineDirector::Stage& stage, ReadContext& context) {
        if (stage.timeline) data.Fail("a director's timeline cannot be replaced");
        stage.timeline = ReadAs<Shared<Timeline>>(data, context);
        if (!stage.timeline) return;
        for (const Timeline::PlacedClip& placed : stage.timeline->Clips()) {
            // A copy, so that one clip's root does not carry over to the next.
            ReadContext rooted = context;
            if (!placed.root.IsNull()) rooted.object = ReadAs<Handle<SceneObject>>(placed.root, context).Get();
            stage.clips.emplace_back(placed.clip, rooted);
        }
        for (const Timeline::PlacedSound& sound : stage.timeline->Sounds()) {
            stage.sources.push_back(ReadAs<Handle<AudioSource>>(sound.source, context));
        }
    }
};

void TimelineDirector::Describe(Type<TimelineDirector>& type) {
    type.Field("timeline", &TimelineDirector::_stage);
    type.Field("playOnEnable", &TimelineDirector::_playOnEnable);
    type.Operation("Play", &TimelineDirector::Play);
    type.Operation("Pause", &TimelineDirector::Pause);
    type.Operation("SetTime", &TimelineDirector::SetTime);
}
VANTEL_TYPE(TimelineDirector);

// Defined here because the header only declares BoundClip, and the vector of them needs the
// complete type.
TimelineDirector::TimelineDirector() = default;
TimelineDirector::~TimelineDirector() = default;

double TimelineDirector::Duration() const {
    return _stage.timeline ? _stage.timeline->Length() : 0;
}

void TimelineDirector::SetTime(double time) {
    // Comparing with time > 0 also sends a NaN to 0.
    _time = time > 0 ? std::min(time, Duration()) : 0;
    _posed = false;
    _jumped = true;
    SyncSounds(false);
}

void TimelineDirector::Evaluate() {
    _posed = true;
    // A field takes its value from the last clip that has begun or, failing that, from the start of the next.
    const std::size_t count = _stage.clips.size();
    // This pass runs backwards so that the nearest clip to come writes last. With starts at 0, 2
    // and 5 and the time at 1, the clip at 5 is posed first and the one at 2 overwrites it. The
    // forward pass then lets clips that have begun overwrite both.
    for (std::size_t i = count; i-- > 0;) {
        _stage.clips[i].BeginFade();
        if (_stage.timeline->Clips()[i].start > _time) _stage.clips[i].Pose(0);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (_stage.timeline->Clips()[i].start <= _time) _stage.clips[i].Pose(ClipTime(i, _time));
    }
}

void TimelineDirector::OnEnable() {
    Animated::OnEnable();
    if (_playOnEnable) Play();
}

// The time and the playing flag are kept, so the director later goes on from where it was.
void TimelineDirector::OnDisable() {
    SyncSounds(false);
}

void TimelineDirector::Advance(float seconds) {
    if (!_posed) Evaluate();
    const double from = _time;
    if (_playing) _time = std::min(_time + seconds * _speed, Duration());
    SyncSounds(_time > from);
    // The flag is cleared only when time has moved, so it outlasts a pause. That happens before
    // any signal is raised, so a signal that calls SetTime can set it again for the next stretch.
    if (_time > from) PlayStretch(from, _time, std::exchange(_jumped, false));
}

double TimelineDirector::ClipTime(std::size_t clip, double time) const {
    const Timeline::PlacedClip& placed = _stage.timeline->Clips()[clip];
    // Time stops at the clip's end. For a clip from 1 to 2.5 at speed 2, time 2 gives 2 and time 9
    // gives 3. Before the start the result is negative.
    return (std::min<double>(time, placed.end) - placed.start) * placed.speed;
}

void TimelineDirector::PlayStretch(double from, double to, bool includingStart) {
    constexpr double Instant = 1e-5;
    for (std::size_t i = 0; i < _stage.clips.size(); ++i) {
        const Timeline::PlacedClip& placed = _stage.timeline->Clips()[i];
        if (placed.start > to || placed.end < from) continue;
        _stage.clips[i].Pose(ClipTime(i, to));
        // After a jump the stretch begins a hair early, so that a signal exactly at the starting
        // time is passed too. From 0 it begins at -0.00001.
        _stage.clips[i].MakeCalls(ClipTime(i, includingStart ? from - Instant : from), ClipTime(i, to));
    }
}

void TimelineDirector::SyncSounds(bool moving) {
    _sounding.resize(_stage.sources.size());
    const auto isDue = [&](std::size_t i) {
        const Timeline::PlacedSound& sound = _stage.timeline->Sounds()[i];
        return moving && _time >= sound.start && _time < sound.end && _stage.sources[i] &&
               _stage.sources[i]->IsActiveAndEnabled();
    };
    // All stops come first, as one source may play one sound after another.
    for (std::size_t i = 0; i < _sounding.size(); ++i) {
        if (!_sounding[i] || isDue(i)) continue;
        _sounding[i] = false;
        const Handle<AudioSource>& source = _stage.sources[i];
        // If the source has been given another clip since, that one is left to play.
        if (source && source->Clip() == _stage.timeline->Sounds()[i].clip) source->Stop();
    }
    for (std::size_t i = 0; i < _sounding.size(); ++i) {
        if (_sounding[i] || !isDue(i)) continue;
        _sounding[i] = true;
        const Timeline::PlacedSound& sound = _stage.timeline->Sounds()[i];
        // Playing into a sound starts it from its very beginning, so that its attack is not lost with the frame.
        const double late = _time - sound.start;
        AudioSource& source = *_stage.sources[i];
        source.SetClip(sound.clip);
        // With frames of 0.02 seconds at speed 1, a sound reached 0.015 late starts at 0, but one
        // entered 2 seconds in, after a jump or a pause, starts at 2.
        source.SetTime(late > Clock::FrameTime() * _speed ? static_cast<float>(late) : 0);
        source.Play();
    }
}

} // namespace Vantel
