/*
 * Binds a clip's tracks and calls to one object and plays them by time. Pose turns a running time
 * into a place within the clip and hands it to the tracks. MakeCalls and EndsWithin both rest on
 * Passes, so calls and ends of rounds follow the same rule.
 */
#include "engine/animation/BoundClip.h"

#include "engine/reflect/ReadContext.h"
#include "engine/runtime/Fault.h"

namespace Vantel {

BoundClip::BoundClip(Shared<AnimationClip> clip, ReadContext& context) : _clip(std::move(clip)) {
    if (!context.object) throw DataError{"a clip needs an object to play on"};
    for (const auto& track : _clip->Tracks()) _tracks.emplace_back(track, context);
    for (const auto& call : _clip->Calls()) {
        for (Binding& binding : Binding::Read(call.binding, context, {}))
            _calls.emplace_back(call.time, std::move(binding));
    }
}

void BoundClip::BeginFade() {
    for (BoundTrack& track : _tracks) track.BeginFade();
}

void BoundClip::Pose(double time, float weight) {
    PoseOnce(static_cast<float>(_clip->Loops() ? std::fmod(time, _clip->Length()) : time), weight);
}

void BoundClip::PoseOnce(float time, float weight) {
    time = std::min(time, _clip->Length());
    for (BoundTrack& track : _tracks) track.Apply(time, weight);
}

void BoundClip::MakeCalls(double after, double upTo) const {
    for (const auto& call : _calls) {
        if (Passes(call.first, after, upTo)) Contain([&] { call.second.call(nullptr); });
    }
}

bool BoundClip::EndsWithin(double after, double upTo) const {
    return Passes(_clip->Length(), after, upTo);
}

bool BoundClip::SharesFieldWith(const BoundClip& other) const {
    for (const BoundTrack& track : _tracks) {
        for (const BoundTrack& theirs : other._tracks) {
            if (track.SharesFieldWith(theirs)) return true;
        }
    }
    return false;
}

// The stretch leaves out `after` and takes in `upTo`, so stretches that follow on from each other
// do not count a moment twice. A loop's moment is moved to its last round not past `upTo`: with
// length 2, moment 0.5 and the stretch 2.4 to 2.6, it becomes 2.5 and passes.
bool BoundClip::Passes(double moment, double after, double upTo) const {
    if (moment > upTo) return false;
    if (_clip->Loops()) moment += std::floor((upTo - moment) / _clip->Length()) * _clip->Length();
    return moment > after;
}

} // namespace Vantel
