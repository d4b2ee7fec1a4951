#pragma once

#include "engine/runtime/Clock.h"
#include "ui/motion/RungeKutta4.h"

namespace Pelmar::Utils {

/// A damped spring. Each `Integrate` or `MoveTowards` advances it by the frame's unscaled time.
template <class T>
class Spring {
public:
    using Acceleration = std::function<T(T position, T velocity)>;

    virtual ~Spring() = default;

    virtual void Integrate() {
        Integrate([this](T x, T v) { return -SpringFactor * (x - Target) - DampingFactor * v; });
    }

    /// With the caller's acceleration in place of the spring's.
    void Integrate(const Acceleration& accelerationFunction) {
        RungeKutta4::Integrate(Position, Velocity, Vantel::Clock::UnscaledFrameTime(), accelerationFunction);
    }

    /// Goes on from `position` at the velocity that it has, and returns where that leads.
    T MoveTowards(T position, T target, const Acceleration& accelerationFunction = {}) {
        Position = position;
        Target = target;
        accelerationFunction ? Integrate(accelerationFunction) : Integrate();
        return Position;
    }

    float DampingFactor = 6;
    T Position{0};
    float SpringFactor = 10;
    T Target{0};
    T Velocity{0};
};

using SpringFloat = Spring<float>;
using SpringVector3 = Spring<Vantel::Vec3>;

} // namespace Pelmar::Utils
