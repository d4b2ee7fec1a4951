/*
 * Builds a mesh from a tree of parts. Composer reads each description over the finish passed down
 * to it, builds and paints the part's own surface, merges in its children, then puts a transformed
 * copy at each of the part's places. Geometry stays sorted by material slot all the way up. One
 * random generator runs through the whole tree, so the order of the parts affects the result.
 */
#include "tools/packer/mesh/Model.h"

#include <algorithm>
#include <limits>
#include <random>

#include "engine/math/Matrix.h"
#include "engine/reflect/Type.h"
#include "tools/packer/mesh/Primitive.h"
#include "tools/packer/mesh/Solids.h"

namespace Vantel::Packer {
namespace {

// Limits both the copies that one repetition makes and the vertices in one slot.
constexpr std::size_t MaxVertices = 500'000;

// The order matters: Places uses the value as a matrix column.
enum class AxisName { X, Y, Z };

/// How a surface looks. A part takes over its group's, and may change it.
struct Finish {
    Color color = Color::White;
    std::optional<Color> topColor;
    float glow = 0;
    float matte = 0;
    std::uint8_t slot = 0;
};

/// Copies of a part: each is the one before, moved by `step` and turned by `turn` about the group's origin.
struct Repetition {
    static void Describe(Type<Repetition>& type) {
        type.Field("count", &Repetition::count);
        type.Field("step", &Repetition::step);
        type.Field("turn", &Repetition::turn);
        type.Field("scatter", &Repetition::scatter);
        type.Field("vary", &Repetition::vary);
    }

    // Each place yields `count` copies, so 3 places and a count of 4 make 12, and a count of 0
    // leaves none.
    std::vector<Mat4> Apply(const std::vector<Mat4>& places, std::minstd_rand& random) const {
        if (places.size() * count > MaxVertices) throw std::invalid_argument("too many copies");
        // Gives -1 to 1 in steps of 0.001: a remainder of 500 becomes -0.5.
        const auto draw = [&] { return static_cast<float>(random() % 2001) / 1000 - 1; };
        std::vector<Mat4> copies;
        for (const Mat4& place : places) {
            for (float i = 0; i < count; ++i) {
                // The numbers are drawn even if scatter and vary are 0, so setting either doesn't
                // shift those of later copies and parts.
                const Vec3 offset = Vec3{draw(), draw(), draw()} * scatter;
                const Mat4 variation = Compose({}, {}, Vec3{1 + draw() * vary});
                // The variation stands rightmost and so scales the copy about its own origin,
                // without moving it.
                copies.push_back(Compose(step * i + offset, FromEuler(turn * i), Vec3{1}) * place * variation);
            }
        }
        return copies;
    }

    std::uint16_t count = 1;
    Vec3 step;
    Vec3 turn;
    Vec3 scatter;
    float vary = 0;
};

struct Part : Primitive, Finish {
    static void Describe(Type<Part>& type) {
        type.Base<Primitive>();
        type.Field("color", &Part::color);
        type.Field("topColor", &Part::topColor);
        type.Field("glow", &Part::glow);
        type.Field("matte", &Part::matte);
        type.Field("slot", &Part::slot);
        type.Field("rough", &Part::rough);
        type.Field("faceted", &Part::faceted);
        type.Field("position", &Part::position);
        type.Field("rotation", &Part::rotation);
        type.Field("scale", &Part::scale);
        type.Field("repeat", &Part::repeat);
        type.Field("mirror", &Part::mirror);
        type.Field("hiddenBelow", &Part::hiddenBelow);
        type.Field("parts", &Part::parts);
    }

    Vec2 rough; ///< Height and wavelength.
    bool faceted = false;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    // One repetition as a map, or a list in which each repeats the result of the one before.
    Data repeat;
    std::optional<AxisName> mirror;
    std::optional<float> hiddenBelow;
    // Left unread here, because the children need this part's finish first.
    Data parts;
};

void Paint(Geometry& geometry, const Finish& finish) {
    // Needs at least one vertex, which Surface ensures. Heights are those before placement, so the
    // gradient turns with the part.
    const auto [low, high] = std::ranges::minmax(geometry.vertices, {}, [](const Vertex& v) { return v.position.y; });
    for (Vertex& vertex : geometry.vertices) {
        const float height = InverseLerp(low.position.y, high.position.y, vertex.position.y);
        vertex.tint = Color32::From(Lerp(finish.color, finish.topColor.value_or(finish.color), height));
        // What glows fully shows only its own light, so its shine would be worked out for nothing.
        vertex.uv1 = {finish.glow, finish.glow >= 1 ? 0 : 1 - finish.matte, 0};
    }
}

/// Leaves out the triangles that lie wholly below `height`, and the corners that only they had.
void CutBelow(Geometry& geometry, float height) {
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return geometry.vertices[geometry.indices[i + k]].position.y; };
        if (std::max({corner(0), corner(1), corner(2)}) < height) continue;
        for (std::size_t k = 0; k < 3; ++k) kept.push_back(geometry.indices[i + k]);
    }
    constexpr auto unused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> renumbered(geometry.vertices.size(), unused);
    std::vector<Vertex> vertices;
    for (std::uint32_t& index : kept) {
        // A corner gets its new number on first use: kept indices 5, 2, 5 become 0, 1, 0.
        if (renumbered[index] == unused) {
            renumbered[index] = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back(geometry.vertices[index]);
        }
        index = renumbered[index];
    }
    geometry = {std::move(vertices), std::move(kept)};
}

Geometry Transformed(Geometry geometry, const Mat4& matrix) {
    // Under uneven scaling, the inverse transpose keeps normals at right angles to the surface.
    const Mat4 forNormals = glm::transpose(glm::inverse(matrix));
    for (Vertex& vertex : geometry.vertices) {
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.normal = Normalized(TransformVector(forNormals, vertex.normal));
    }
    // A mirroring matrix turns triangles inside out. Reversing the whole list flips each one and
    // keeps its corners together: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (glm::determinant(matrix) < 0) std::ranges::reverse(geometry.indices);
    return geometry;
}

class Composer {
public:
    using Slots = std::vector<Geometry>;

    Slots Compose(const Data& description, const Finish& inherited) {
        Part part;
        // Comes before the reading, so that the description overrides what it names.
        static_cast<Finish&>(part) = inherited;
        ReadContext context;
        Codec<Part>::Read(description, part, context);
        if (part.shape == Shape::Group && part.parts.Items().empty()) description.Fail("expected a shape or parts");

        Slots content(part.slot + 1);
        try {
            // Must come before the children: merging them may lengthen `content`, and back() would
            // then be another slot.
            content.back() = Surface(part);
            for (const Data& child : part.parts.Items()) Merge(content, Compose(child, part), Mat4{1});
            // What stands in water or in the ground hides this, and a smoothed picture would shade it all the same.
            if (part.hiddenBelow) {
                // Measured in the part's own space, children included, before it is placed.
                for (Geometry& slot : content) CutBelow(slot, *part.hiddenBelow);
            }
            Slots placed;
            for (const Mat4& place : Places(part)) Merge(placed, content, place);
            return placed;
        } catch (const std::invalid_argument& error) {
            description.Fail(error.what());
        }
    }

private:
    static Geometry Surface(const Part& part) {
        Geometry geometry = part.Build();
        if (geometry.Empty()) return {};
        if (part.rough.x != 0 && part.rough.y > 0) Roughen(geometry, part.rough.x, part.rough.y);
        if (part.faceted) Facet(geometry);
        Paint(geometry, part);
        return geometry;
    }

    std::vector<Mat4> Places(const Part& part) {
        std::vector<Mat4> places{Vantel::Compose(part.position, part.rotation, part.scale)};
        for (const Data& repetition : part.repeat.IsMap() ? std::vector{part.repeat} : part.repeat.Items()) {
            places = ReadAs<Repetition>(repetition).Apply(places, _random);
        }
        if (part.mirror) {
            Mat4 flip{1};
            // Negates one axis, which mirrors across the plane through the group's origin.
            flip[static_cast<int>(*part.mirror)] *= -1;
            // Loops over a copy, since push_back may move the vector's storage.
            for (const Mat4& place : std::vector{places}) places.push_back(flip * place);
        }
        return places;
    }

    static void Merge(Slots& whole, const Slots& addition, const Mat4& place) {
        whole.resize(std::max(whole.size(), addition.size()));
        for (std::size_t slot = 0; slot < addition.size(); ++slot) {
            whole[slot].Append(Transformed(addition[slot], place));
            // Checked after each addition, so that nested repetitions stop early.
            if (whole[slot].vertices.size() > MaxVertices) throw std::invalid_argument("the mesh is too large");
        }
    }

    // Default seeding gives the same numbers in each run, so scatter is repeatable.
    std::minstd_rand _random;
};

} // namespace

std::vector<Geometry> ComposeModel(const Data& document) {
    return Composer{}.Compose(document, {});
}

} // namespace Vantel::Packer
