#pragma once

#include <cmath>
#include <stdexcept>
#include <typeinfo>

#include "engine/math/Vector.h"
#include "engine/reflect/Enum.h"

namespace Pelmar::Extensions {

inline constexpr float DefaultThreshold = 0.000001f;

inline bool Approximately(double a, double b, float threshold = DefaultThreshold) {
    return std::abs(a - b) <= threshold;
}

/// Component by component.
template <glm::length_t N>
bool Approximately(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float threshold = DefaultThreshold) {
    for (glm::length_t i = 0; i < N; ++i) {
        if (!Approximately(a[i], b[i], threshold)) return false;
    }
    return true;
}

// Only that component, or all but that one.
inline Vantel::Vec3 X(Vantel::Vec3 v) {
    return {v.x, 0, 0};
}
inline Vantel::Vec3 Y(Vantel::Vec3 v) {
    return {0, v.y, 0};
}
inline Vantel::Vec3 Z(Vantel::Vec3 v) {
    return {0, 0, v.z};
}
inline Vantel::Vec3 NoX(Vantel::Vec3 v) {
    return {0, v.y, v.z};
}
inline Vantel::Vec3 NoY(Vantel::Vec3 v) {
    return {v.x, 0, v.z};
}
inline Vantel::Vec3 NoZ(Vantel::Vec3 v) {
    return {v.x, v.y, 0};
}

/// For an enumeration numbered from 0: the next member, and after the last the first. Throws for a negative value.
template <class E>
E CycleValue(E value) {
    if (static_cast<int>(value) < 0) throw std::out_of_range("Cannot cycle a negative value");
    const auto& members = Vantel::EnumTable::Of<E>().Members();
    return static_cast<E>(members.at((static_cast<size_t>(value) + 1) % members.size()).value);
}

/// Says of a field that it is a set of an enumeration's members. Nothing reads it at run time.
struct BitMaskAttribute {
    explicit BitMaskAttribute(const std::type_info& type) : PropertyType(&type) {}

    const std::type_info* PropertyType;
};

} // namespace Pelmar::Extensions
