/*
 * Cuts geometry with rectangles and sends meshes through Pack and Load to compare what comes out.
 * The packed form is never spelled out, so Pack and Load are tested against each other. No engine
 * is started, as a ReadContext is enough for loading here.
 */
#include <gmock/gmock.h>

#include "engine/reflect/ReadContext.h"
#include "engine/render/Mesh.h"

using namespace Vantel;

namespace {

TEST(Geometry, ClippingCutsThePictureWithTheTriangles) {
    Geometry quad;
    quad.AddQuad({0, 0, 10, 10});
    Geometry clipped;
    clipped.Append(quad, {20, 0, 5, 5});
    EXPECT_TRUE(clipped.Empty());

    // The rectangle spans x 2 to 6 and y -5 to 5, so 4 by 5 of the quad remains.
    clipped.Append(quad, {2, -5, 4, 10});
    float area = 0;
    for (auto index = clipped.indices.begin(); index != clipped.indices.end(); index += 3) {
        const auto corner = [&](int k) { return clipped.vertices.at(index[k]).position; };
        // Triangles wind clockwise, which gives a negative z, so subtracting makes the area
        // positive. A triangle wound the other way would lower the sum.
        area -= glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z / 2;
    }
    EXPECT_FLOAT_EQ(area, 4 * 5);
    for (const Vertex& vertex : clipped.vertices) {
        EXPECT_LT(glm::distance(vertex.uv * 10.0f, Vec2{vertex.position}), 1e-4f);
    }
}

TEST(Mesh, EachPartNotesTheChannelsOfUv1ThatItsVerticesUse) {
    Geometry plain;
    plain.AddQuad({0, 0, 1, 1});
    Geometry marked = plain;
    // Bit 0 stands for x and bit 2 for z. A negative value counts as use too.
    marked.vertices[2].uv1 = {0, 0, -0.5f};
    marked.vertices[3].uv1 = {2, 0, 0};
    ReadContext context;
    Mesh mesh;
    mesh.Load(Mesh::Pack({plain, marked, plain}), context);
    ASSERT_EQ(mesh.Parts().size(), 3);
    EXPECT_EQ(mesh.Parts()[0].uv1Channels, 0U);
    EXPECT_EQ(mesh.Parts()[1].uv1Channels, 0b101U);
    EXPECT_EQ(mesh.Parts()[2].uv1Channels, 0U);
    mesh.SetGeometry(marked);
    EXPECT_EQ(mesh.Parts().at(0).uv1Channels, 0b101U);
}

TEST(Mesh, DamagedContentIsRefused) {
    Geometry quad;
    quad.AddQuad({0, 0, 1, 1});
    const std::function<void(AssetContent&)> damages[] = {
        [](AssetContent& content) { content.payload.pop_back(); },
        [](AssetContent& content) { content.payload.back() = 1; },
        [](AssetContent& content) { content.fields.Set("vertices", 2'000'000'000); },
        [](AssetContent& content) { content.fields.Set("triangles", Data::List({-1})); },
    };
    ReadContext context;
    EXPECT_NO_THROW(Mesh{}.Load(Mesh::Pack({quad}), context));
    for (const auto& damage : damages) {
        // Packed afresh each time, so that damages don't add up.
        AssetContent content = Mesh::Pack({quad});
        damage(content);
        EXPECT_THROW(Mesh{}.Load(content, context), std::exception);
    }
}

} // namespace
