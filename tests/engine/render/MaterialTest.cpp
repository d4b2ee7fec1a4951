/*
 * Checks that materials are shared until a renderer asks for its own, and that bad property names
 * and malformed shader texts are refused with a useful message. The scene tests add shader and
 * material assets first, since the objects made afterwards refer to them by name.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using MaterialTest = Testing::EngineTest;

TEST_F(MaterialTest, ARendererChangesOnlyItsOwnCopy) {
    AddAsset("Resources/Shaders/Wave.shader", "@name Sea/Wave\n@float _Height 2\n@texture _Foam\nvec4 shade() {}");
    // The shader is named after its file here, while Shader::Find below uses the name declared
    // inside it. The tiling holds the scale in its first two numbers and the offset in the last
    // two.
    AddAsset("Red.yaml", "{type: Material, shader: Wave, _Foam_Tiling: [2, 3, 4, 5]}");
    Make("children: [{name: A, MeshRenderer: {material: Red}}, {name: B, MeshRenderer: {material: Red}}]");

    Find<MeshRenderer>("A")->GetMaterial()->SetFloat("_Height", 7);
    Find<MeshRenderer>("A")->GetMaterial()->SetTextureOffset("_Foam", {0, 1});

    // Asking again has to return the same copy, with both changes in it: the new offset replaced
    // 4, 5 and left the scale 2, 3 alone.
    const Shared<Material> own = Find<MeshRenderer>("A")->GetMaterial();
    const Shared<Material> shared = Find<MeshRenderer>("B")->SharedMaterials().at(0);
    EXPECT_EQ(own->GetFloat("_Height"), 7);
    EXPECT_EQ(own->GetVector("_Foam_Tiling"), Vec4(2, 3, 0, 1));
    // B still sees the shader's default, untouched by the 7 set through A.
    EXPECT_EQ(shared->GetFloat("_Height"), 2);
    EXPECT_EQ(shared->TextureScale(), Vec2(1));
    EXPECT_EQ(Shader::Find("Sea/Wave"), shared->GetShader());
}

TEST_F(MaterialTest, APropertyThatTheShaderLacksIsRefusedInData) {
    EXPECT_THAT([&] { Make("MeshRenderer: {material: {shader: Unlit/Color, _Colour: 1}}"); },
                ThrowsMessage<DataError>(HasSubstr("has no property _Colour")));
}

TEST(ShaderSource, AMalformedTextIsRefusedAtItsLine) {
    for (const char* line : {"@blend screen", "@color _A 1 1", "@float Name 1", "@float _A 1 2", "@texture _MainTex",
                             "@light", "@", "@pass", "@switch _Missing", "@switch _MainTex"}) {
        EXPECT_THAT([&] { ShaderSource::Parse(fmt::format("@name Test\n{}\nvec4 shade() {{}}", line)); },
                    testing::Throws<ShaderError>(testing::Property(&ShaderError::Line, 2)))
            << line;
    }
}

} // namespace
