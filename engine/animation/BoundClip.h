#pragma once

#include "engine/animation/BoundTrack.h"
#include "engine/scene/Event.h"

namespace Vantel {

/// A clip whose names have been looked up, once, from one object. Its times count from when it began to play, and go
/// on past its end: there a loop goes round, and any other clip holds its last pose.
class BoundClip {
public:
    /// Fails, at its place in the data, for any name that cannot be found from `context.object`.
    BoundClip(Shared<AnimationClip> clip, ReadContext& context);

    const Shared<AnimationClip>& Clip() const { return _clip; }

    /// To be called when it begins to play. See `BoundTrack` for the weight.
    void BeginFade();
    void Pose(double time, float weight = 1);
    /// The same as if it did not loop.
    void PoseOnce(float time, float weight = 1);

    /// Makes the calls that lie after one time and up to another, each at most once. A negative `after` takes in those
    /// at the very start. A call that throws is reported, and the others are still made.
    void MakeCalls(double after, double upTo) const;

    /// Whether it comes to its end, or to the end of a round, in that stretch of time.
    bool EndsWithin(double after, double upTo) const;

    bool SharesFieldWith(const BoundClip& other) const;

private:
    bool Passes(double moment, double after, double upTo) const;

    Shared<AnimationClip> _clip;
    std::vector<BoundTrack> _tracks;
    std::vector<std::pair<float, Binding>> _calls;
};

} // namespace Vantel
