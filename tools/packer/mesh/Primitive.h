#pragma once

#include <optional>

#include "engine/reflect/Described.h"
#include "engine/render/Geometry.h"

namespace Vantel::Packer {

enum class Shape { Group, Box, Sphere, Cylinder, Cone, Capsule, Torus, Disc, Quad, Plane, Lathe, Extrusion, Tube };

/// One shape about the origin, with its measures. Each shape reads only some of them (docs/content.md).
struct Primitive {
    static void Describe(Type<Primitive>& type);

    /// Throws for measures that make no shape.
    Geometry Build() const;

    Shape shape = Shape::Group;
    Vec3 size{1};
    float radius = 0.5f;
    std::optional<float> topRadius;
    float innerRadius = 0;
    float height = 1;
    float thickness = 0.1f;
    float round = 0;
    Vec2 arc{0, 360};
    Vec2 latitude{-90, 90};
    std::vector<Vec2> points;
    std::vector<Vec3> path;
    std::optional<int> segments;
    /// The sides of a torus's tube.
    std::optional<int> tubeSegments;
};

} // namespace Vantel::Packer
