/*
 * Carries a position and its velocity through time by cutting the time into short steps and
 * sampling the slopes four times in each. Either `Integrate` goes through the same templates, so
 * floats and vectors behave alike.
 */
#include "ui/motion/RungeKutta4.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

using namespace Vantel;

namespace Pelmar::Utils::RungeKutta4 {

namespace {

template <class T>
void Step(T& x, T& v, float h, const std::function<T(T, T)>& acceleration) {
    T dx1{}, dv1{}, dx2{}, dv2{}, dx3{}, dv3{}, dx4{}, dv4{};
    Evaluate(x, v, T{0}, T{0}, dx1, dv1, 0, acceleration);
    Evaluate(x, v, dx1, dv1, dx2, dv2, h / 2, acceleration);
    Evaluate(x, v, dx2, dv2, dx3, dv3, h / 2, acceleration);
    Evaluate(x, v, dx3, dv3, dx4, dv4, h, acceleration);
    // The weights 1, 2, 2 and 1 add up to 6, hence the division.
    x += h * (dx1 + 2.0f * dx2 + 2.0f * dx3 + dx4) / 6.0f;
    v += h * (dv1 + 2.0f * dv2 + 2.0f * dv3 + dv4) / 6.0f;
}

template <class T>
void Advance(T& x, T& v, float dt, const std::function<T(T, T)>& acceleration) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(dt) <= MaxTime)) throw std::invalid_argument(fmt::format("Cannot integrate over {} seconds", dt));
    // 0.025 seconds become two steps of 0.01 and one of about 0.005. A negative time skips the
    // loop.
    for (; dt > MaxStep; dt -= MaxStep) Step(x, v, MaxStep, acceleration);
    Step(x, v, dt, acceleration);
}

} // namespace

void Integrate(float& x, float& v, float dt, const AccelerationHandler& acceleration) {
    Advance(x, v, dt, acceleration);
}

void Integrate(Vec3& pos, Vec3& vel, float dt, const VectorAccelerationHandler& acceleration) {
    Advance(pos, vel, dt, acceleration);
}

} // namespace Pelmar::Utils::RungeKutta4
