#pragma once

#include <cmath>

#include "engine/math/Vector.h"

namespace Pelmar::Curves {

/// A point in double precision, for sums of many tiny steps. It widens from the engine's vector unasked.
struct Vector3Double {
    static const Vector3Double Zero;

    constexpr Vector3Double() = default;
    constexpr Vector3Double(double x, double y, double z) : X(x), Y(y), Z(z) {}
    Vector3Double(Vantel::Vec3 v) : X(v.x), Y(v.y), Z(v.z) {}
    Vantel::Vec3 ToVector3() const { return {X, Y, Z}; }

    double Length() const { return std::sqrt(X * X + Y * Y + Z * Z); }
    static double Distance(Vector3Double a, Vector3Double b) { return (a - b).Length(); }

    Vector3Double operator+(Vector3Double o) const { return {X + o.X, Y + o.Y, Z + o.Z}; }
    Vector3Double operator-(Vector3Double o) const { return {X - o.X, Y - o.Y, Z - o.Z}; }
    Vector3Double operator*(double factor) const { return {X * factor, Y * factor, Z * factor}; }
    friend Vector3Double operator*(double factor, Vector3Double v) { return v * factor; }

    double X = 0, Y = 0, Z = 0;
};

inline constexpr Vector3Double Vector3Double::Zero;

} // namespace Pelmar::Curves
