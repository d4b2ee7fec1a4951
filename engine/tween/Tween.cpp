/*
 * Keeps every tween in one list, which the `Tweens` subsystem walks once a frame in its own phase.
 * An entry waits out its delay, and only then does `begin` read the starting value and return the
 * stepper that receives the eased progress from there on. A loop keeps its stepper, so it repeats
 * the same stretch. Transform tweens read and write through a `Channel`, while `Progress` hands
 * over its callback as the stepper.
 */
#include "engine/tween/Tween.h"

#include <list>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Fault.h"

namespace Vantel::Tween {
namespace {

enum class Kind { Move, Rotate, Scale, Value };

using Stepper = std::function<void(float progress)>;

struct Running {
    // Turns empty once the object is gone, on which `Run` skips the tween and erases it.
    Handle<const SceneObject> owner;
    Kind kind;
    Options options;
    std::function<Stepper()> begin; ///< Called when the delay is over.
    // Empty until `begin` has run, which is how a waiting tween is told from one under way.
    Stepper step;
    float elapsed = 0;
    bool ended = false;
};

class Tweens final : public Subsystem {
public:
    void Add(Running tween) { _tweens.push_back(std::move(tween)); }

    void Stop(const SceneObject& owner) {
        // Only marks the entries, since a callback may call this in the middle of the walk in
        // `Run`, which erases them afterwards.
        for (Running& tween : _tweens) tween.ended |= tween.owner.Get() == &owner;
    }

    void Run(Phase phase) override {
        if (phase != Phase::Tweens) return;
        // What a callback starts here takes its first step in the next frame.
        auto tween = _tweens.begin();
        // With three tweens at the start, one that a callback appends is the fourth and is not
        // reached. The list keeps `tween` and its references valid through such a `push_back`,
        // which a vector would not.
        for (std::size_t left = _tweens.size(); left > 0; --left, ++tween) {
            if (tween->owner && !tween->ended && !Contain([&] { Advance(*tween); })) tween->ended = true;
        }
        _tweens.remove_if([](const Running& each) { return each.ended || !each.owner; });
    }

private:
    void Advance(Running& tween) {
        const Options& options = tween.options;
        tween.elapsed += Clock::FrameTime();
        const float time = tween.elapsed - options.delay;
        if (time < 0) return;
        // Still empty after a loop's first round only if it never began, so later rounds keep
        // their start and end values.
        if (!tween.step) Begin(tween);

        const bool over = time >= options.seconds;
        // Passes exactly 1 at the end, which the stepper in `To` tests for. With `seconds` at 0
        // the first step is already over, so nothing is divided by zero.
        tween.step(over ? 1 : Eased(options.ease, time / options.seconds));
        // The step itself may have stopped the tween, which must then not complete.
        if (!over || tween.ended) return;
        tween.elapsed = 0;
        // Set before the callback, so that a `Stop` from `onComplete` can still end a loop.
        tween.ended = !options.loop;
        if (options.onComplete) options.onComplete();
    }

    void Begin(Running& tween) {
        for (Running& other : _tweens) {
            // A waiting tween has no `step` and is spared. So is the beginning one, because its
            // own `step` is assigned after this loop.
            other.ended |=
                other.step && other.owner == tween.owner && other.kind == tween.kind && tween.kind != Kind::Value;
        }
        tween.step = tween.begin();
    }

    std::list<Running> _tweens;
};

/// One of a transform's three vectors, in one of the two spaces.
struct Channel {
    Handle<Transform> transform;
    Kind kind;
    bool local;

    Vec3 Get() const {
        if (kind == Kind::Move) return local ? transform->LocalPosition() : transform->Position();
        if (kind == Kind::Rotate) return local ? transform->LocalEulerAngles() : transform->EulerAngles();
        return transform->LocalScale();
    }

    void Set(Vec3 value) const {
        if (kind == Kind::Move) return local ? transform->SetLocalPosition(value) : transform->SetPosition(value);
        if (kind == Kind::Rotate)
            return local ? transform->SetLocalEulerAngles(value) : transform->SetEulerAngles(value);
        transform->SetLocalScale(value);
    }
};

// Given only y = 2 and a rest of (1, 5, 3), the result is (1, 2, 3).
Vec3 Complete(const Axes& axes, Vec3 rest) {
    return {axes.x.value_or(rest.x), axes.y.value_or(rest.y), axes.z.value_or(rest.z)};
}

void To(Transform& transform, Kind kind, Axes target, Options options) {
    const Channel channel{&transform, kind, options.local};
    Engine::Get<Tweens>().Add({&transform.Object(), kind, std::move(options), [channel, target]() -> Stepper {
                                   const Vec3 from = channel.Get();
                                   Vec3 to = Complete(target, from);
                                   if (channel.kind == Kind::Rotate) {
                                       // Going from 350 to 10 degrees, the difference is 20 and
                                       // the target becomes 370, so the blend does not sweep back
                                       // through 180.
                                       for (int i = 0; i < 3; ++i) to[i] = from[i] + DeltaAngle(from[i], to[i]);
                                   }
                                   return [=](float progress) {
                                       channel.Set(progress == 1 ? to : LerpUnclamped(from, to, progress));
                                   };
                               }});
}

void From(Transform& transform, Kind kind, Axes start, Options options) {
    const Channel channel{&transform, kind, options.local};
    // Read before the jump below, which would otherwise overwrite the value to return to.
    const Vec3 present = channel.Get();
    channel.Set(Complete(start, present));
    To(transform, kind, Axes::Of(present), std::move(options));
}

} // namespace

void MoveTo(Transform& transform, Axes position, Options options) {
    To(transform, Kind::Move, position, std::move(options));
}
void RotateTo(Transform& transform, Axes angles, Options options) {
    To(transform, Kind::Rotate, angles, std::move(options));
}
void ScaleTo(Transform& transform, Axes scale, Options options) {
    To(transform, Kind::Scale, scale, std::move(options));
}

void MoveFrom(Transform& transform, Axes position, Options options) {
    From(transform, Kind::Move, position, std::move(options));
}
void RotateFrom(Transform& transform, Axes angles, Options options) {
    From(transform, Kind::Rotate, angles, std::move(options));
}

void Progress(SceneObject& owner, Options options, std::function<void(float)> onStep) {
    Engine::Get<Tweens>().Add(
        {&owner, Kind::Value, std::move(options), [onStep = std::move(onStep)] { return onStep; }});
}

void Stop(const SceneObject& owner) {
    Engine::Get<Tweens>().Stop(owner);
}

} // namespace Vantel::Tween
