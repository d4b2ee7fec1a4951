#pragma once

#include <optional>

#include "engine/animation/Ease.h"
#include "engine/scene/Transform.h"

/// Short animations started from code. A tween belongs to an object: it outlives the routine that began it, and ends
/// with the object. Its callbacks may start and stop tweens.
///
///     Tween::MoveTo(hilt, {.y = 1.5f}, {.seconds = 0.9f, .local = true, .onComplete = [this] { Flash(); }});
namespace Vantel::Tween {

struct Options {
    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::OutExpo;
    bool local = false; ///< Positions and angles are relative to the parent.
    bool loop = false;  ///< Starts again from where it began, after the delay, until it is stopped.
    std::function<void()> onComplete;
};

/// A vector of which only some components may be given. The others stay as they are.
struct Axes {
    std::optional<float> x, y, z;

    static Axes Of(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
};

/// These take their start when the delay is over, and then replace any tween of the same kind that is under way on
/// the object. Each Euler angle goes the short way round.
void MoveTo(Transform& transform, Axes position, Options options);
void RotateTo(Transform& transform, Axes angles, Options options);
void ScaleTo(Transform& transform, Axes scale, Options options);

/// These jump to the given value at once, and tween back to the present one.
void MoveFrom(Transform& transform, Axes position, Options options);
void RotateFrom(Transform& transform, Axes angles, Options options);

/// Reports the eased progress, from 0 to 1, every frame.
void Progress(SceneObject& owner, Options options, std::function<void(float)> onStep);

/// Reports the blend of two numbers, vectors or colours every frame.
template <class T>
void Value(SceneObject& owner, T from, T to, Options options, std::type_identity_t<std::function<void(T)>> onStep) {
    Progress(owner, std::move(options), [=](float progress) { onStep(LerpUnclamped(from, to, progress)); });
}

/// Ends all tweens of the object where they are, without completing them.
void Stop(const SceneObject& owner);

} // namespace Vantel::Tween
