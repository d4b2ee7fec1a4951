/*
 * Compiles one pass of a shader into an OpenGL program and feeds it the values of each draw call.
 * Variant::For reduces a call to the choices that are fixed when compiling, which FragmentShader
 * writes as defines ahead of the pass's own code. The constructor compiles, links and looks up the
 * property locations. Use then makes the program current and sets its uniforms, properties first.
 */
#include "backends/gles/GlProgram.h"

#include <array>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Log.h"

namespace Vantel::Gles {
namespace {

// The locations match the order in which GlMesh sets up its attributes. The tiling holds a scale
// in xy and an offset in zw. The colour leaves premultiplied: white at half alpha becomes 0.5 in
// all four channels.
constexpr std::string_view VertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec3 aUv1;
uniform mat4 uWorldToClip, uLocalToWorld;
uniform mat3 uNormalToWorld;
uniform vec4 uTint, _MainTex_Tiling;
out vec2 vUv;
out vec3 vUv1, vNormal, vWorld, vLocal;
out vec4 vColor;
void main() {
    vec4 world = uLocalToWorld * vec4(aPosition, 1.0);
    vec4 color = aColor * uTint;
    vUv = aUv * _MainTex_Tiling.xy + _MainTex_Tiling.zw;
    vUv1 = aUv1;
    vColor = vec4(color.rgb * color.a, color.a);
    vNormal = uNormalToWorld * aNormal;
    vWorld = world.xyz;
    vLocal = aPosition;
    gl_Position = uWorldToClip * world;
}
)";

/// What every pass may use; docs/content.md tells authors of it.
constexpr std::string_view Prelude = R"(
in vec2 vUv;
in vec3 vUv1, vNormal, vWorld, vLocal;
in vec4 vColor;
out vec4 oColor;
uniform float uTime;
uniform vec3 uEye, uToKey, uKey, uSky, uGround;
#if LAMPS > 0
uniform vec4 uLampPlaces[LAMPS];
uniform vec3 uLampColors[LAMPS];
#endif
vec4 premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
vec4 mainTexture(vec2 uv) {
#if TEXTURED
    return texture(_MainTex, uv);
#else
    return vec4(1.0);
#endif
}
vec3 lampLight(vec3 normal) {
    vec3 light = vec3(0.0);
#if LAMPS > 0
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = (uLampPlaces[i].xyz - vWorld) / uLampPlaces[i].w;
        float near = max(1.0 - length(toLamp), 0.0);
        light += uLampColors[i] * near * near * max(dot(normal, normalize(toLamp)) * 0.8 + 0.2, 0.0);
    }
#endif
    return light;
}
vec4 shade();
void main() { oColor = shade(); }
#line 1
)";

std::string FragmentShader(const Shader& shader, GlProgram::Variant variant) {
    std::string text = fmt::format("#version 300 es\n#define TEXTURED {:d}\n#define LAMPS {}\nprecision highp float;\n",
                                   variant.textured, variant.lamps);
    for (std::size_t channel = 0; channel < 3; ++channel) {
        // Each define is written as 0 or 1, so a pass can test it with #if. A uv1Channels of 5,
        // binary 101, turns X and Z on and Y off.
        text += fmt::format("#define UV1_{}_ON {:d}\n", "XYZ"[channel], (variant.uv1Channels >> channel & 1U) != 0);
    }
    for (std::size_t i = 0; i < shader.Switches().size(); ++i) {
        // Bit i belongs to the i-th switch, not the i-th property. If the switches are properties
        // 2 and 5, a value of 2 turns on property 5 alone. Variant::For sets the bits in the same
        // order.
        const std::string& name = shader.Properties()[shader.Switches()[i]].name;
        text += fmt::format("#define {}_ON {:d}\n", name, (variant.switches >> i & 1U) != 0);
    }
    for (const ShaderProperty& property : shader.Properties()) {
        const char* type = property.kind == PropertyKind::Float     ? "float"
                           : property.kind == PropertyKind::Texture ? "sampler2D"
                                                                    : "vec4";
        text += fmt::format("uniform {} {};\n", type, property.name);
    }
    return text.append(Prelude).append(shader.Passes().at(variant.pass).code);
}

/// Gives the compiler's messages.
std::string AttachStage(GLuint program, GLenum stage, std::string_view text) {
    const GLuint name = glCreateShader(stage);
    const char* start = text.data();
    const auto length = static_cast<GLint>(text.size());
    // The length is passed because a string_view need not end in a zero.
    glShaderSource(name, 1, &start, &length);
    glCompileShader(name);
    std::array<char, 2048> messages{};
    glGetShaderInfoLog(name, messages.size(), nullptr, messages.data());
    glAttachShader(program, name);
    // Just marks the shader for deletion; it lives on while attached to the program.
    glDeleteShader(name);
    return messages.data();
}

/// The inverse transpose, but for its length; unlike that, it exists for a flattened object too.
glm::mat3 NormalMatrix(const glm::mat3& m) {
    // For a scale of 2 along x this gives 1, 2, 2 on the diagonal, twice the inverse transpose of
    // 0.5, 1, 1. Normals therefore do not come out at unit length. Under mirroring the cofactors
    // point the opposite way, which the determinant's sign undoes.
    const glm::mat3 cofactors{glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])};
    return cofactors * Sign(glm::determinant(m));
}

/// Under a replacement shader the material may know nothing of the property.
Vec4 ValueOf(const DrawCall& call, const ShaderProperty& property) {
    return call.surface.HasProperty(property.name) ? call.surface.GetVector(property.name) : property.initial;
}

} // namespace

GlProgram::Variant GlProgram::Variant::For(const DrawCall& call) {
    const ShaderPass& pass = call.program.Passes().at(call.pass);
    unsigned switches = 0;
    for (std::size_t i = 0; i < call.program.Switches().size(); ++i) {
        const ShaderProperty& property = call.program.Properties()[call.program.Switches()[i]];
        const Vec4 value = ValueOf(call, property);
        // A number is on when it is not 0, any other kind when at least one component is not 0.
        if (property.kind == PropertyKind::Float ? value.x != 0 : value != Vec4{0}) switches |= 1U << i;
    }
    // Lamps and channels that the pass does not ask for count as 0, so calls that differ just in
    // those yield equal variants.
    return {call.pass, call.mainTexture != nullptr, pass.usesLamps ? call.view.lights.lampCount : 0, switches,
            pass.testsUv1 ? call.shape.Parts().at(call.part).uv1Channels : 0};
}

GlProgram::GlProgram(const Shader& shader, Variant variant) {
    AttachStage(_name, GL_VERTEX_SHADER, VertexShader);
    const std::string messages = AttachStage(_name, GL_FRAGMENT_SHADER, FragmentShader(shader, variant));
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    // A stage that failed to compile makes linking fail too, so this one check covers both stages.
    _usable = linked == GL_TRUE;
    if (!_usable) {
        Log::Error("The shader [{}] does not compile: {}", shader.Name(), messages);
        return;
    }
    // Kept in the order of the shader's properties, which SetProperties relies on. A property that
    // the code never uses gets location -1, and OpenGL ignores values sent there.
    for (const ShaderProperty& property : shader.Properties()) _properties.push_back(Locate(property.name.c_str()));
}

void GlProgram::Use(const DrawCall& call) const {
    // Must come first, as the glUniform calls act on the current program.
    glUseProgram(_name);
    SetProperties(call);
    glUniformMatrix4fv(Locate("uWorldToClip"), 1, GL_FALSE, glm::value_ptr(call.view.worldToClip));
    glUniformMatrix4fv(Locate("uLocalToWorld"), 1, GL_FALSE, glm::value_ptr(call.localToWorld));
    glUniformMatrix3fv(Locate("uNormalToWorld"), 1, GL_FALSE, glm::value_ptr(NormalMatrix(call.localToWorld)));
    glUniform4f(Locate("uTint"), call.tint.r, call.tint.g, call.tint.b, call.tint.a);
    glUniform1f(Locate("uTime"), call.view.time);

    const Lighting& lights = call.view.lights;
    const auto lamps = static_cast<GLsizei>(lights.lampCount);
    glUniform3fv(Locate("uEye"), 1, glm::value_ptr(call.view.eye));
    glUniform3fv(Locate("uToKey"), 1, glm::value_ptr(lights.toKey));
    glUniform3fv(Locate("uKey"), 1, glm::value_ptr(lights.key));
    glUniform3fv(Locate("uSky"), 1, glm::value_ptr(lights.sky));
    glUniform3fv(Locate("uGround"), 1, glm::value_ptr(lights.ground));
    // The name of an array stands for its first element. A program compiled with LAMPS at 0 has no
    // such uniform, so this and the next call do nothing even if the scene has lamps.
    glUniform4fv(Locate("uLampPlaces"), lamps, glm::value_ptr(lights.lampPlaces[0]));
    glUniform3fv(Locate("uLampColors"), lamps, glm::value_ptr(lights.lampColors[0]));
}

void GlProgram::SetProperties(const DrawCall& call) const {
    GLint unit = 0;
    for (std::size_t i = 0; i < _properties.size(); ++i) {
        const ShaderProperty& property = call.program.Properties()[i];
        if (property.kind == PropertyKind::Texture) {
            // Units count textures alone: with textures at properties 0 and 3, those get units 0
            // and 1. An unused texture still takes up its unit.
            glUniform1i(_properties[i], unit++);
            continue;
        }
        const Vec4 value = ValueOf(call, property);
        if (property.kind == PropertyKind::Float) {
            glUniform1f(_properties[i], value.x);
        } else {
            glUniform4fv(_properties[i], 1, glm::value_ptr(value));
        }
    }
}

} // namespace Vantel::Gles
