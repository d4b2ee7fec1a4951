#pragma once

#include <vector>

#include "engine/render/Geometry.h"
#include "tools/packer/mesh/Outline.h"

// The few ways of making a surface, of which every primitive is a case. All give smooth normals.
namespace Vantel::Packer {

/// Turns a profile of (radius, height) about the y axis, in degrees from +z towards +x. A part turn of a solid profile
/// gets end faces. A side faces outwards where the profile rises.
Geometry Lathe(const Outline& profile, float from, float to, int segments);

/// Gives a closed outline a depth along z, centred on z = 0, with its rims rounded by `bevel`.
Geometry Extrude(const Outline& outline, float depth, float bevel);

/// A pipe with closed ends through the points of `path`.
Geometry Tube(const std::vector<Vec3>& path, float radius, int segments);

/// A box about the origin whose edges are rounded with `radius`.
Geometry RoundedBox(Vec3 size, float radius);

/// A level sheet about the origin that faces up, in `segments` x `segments` cells.
Geometry Plane(Vec2 size, int segments);

/// Moves every vertex by a smooth, repeatable noise of the given height and wavelength: rocks and terrain.
void Roughen(Geometry& geometry, float height, float wavelength);

/// Gives every triangle a normal of its own: crystals and cut stone.
void Facet(Geometry& geometry);

} // namespace Vantel::Packer
