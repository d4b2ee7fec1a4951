#pragma once

#include <compare>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/Shader.h"
#include "engine/render/device/DrawCall.h"

namespace Vantel::Gles {

/// One pass of a shader, compiled. The n-th texture property is read from texture unit n.
class GlProgram {
public:
    /// A software rasteriser pays for both sides of a branch, so these choices are made when compiling.
    struct Variant {
        std::size_t pass;
        bool textured;
        std::size_t lamps;
        /// A bit for each of the shader's switches that is on.
        unsigned switches;
        /// The channels of `uv1` that the part uses, where the pass asks.
        unsigned uv1Channels;

        static Variant For(const DrawCall& call);
        auto operator<=>(const Variant&) const = default;
    };

    /// Logs an error if the GLSL is wrong.
    GlProgram(const Shader& shader, Variant variant);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(_name); }

    bool IsUsable() const { return _usable; }
    /// Makes it the current program, with the call's values.
    void Use(const DrawCall& call) const;

private:
    GLint Locate(const char* uniform) const { return glGetUniformLocation(_name, uniform); }
    void SetProperties(const DrawCall& call) const;

    GLuint _name = glCreateProgram();
    bool _usable = false;
    std::vector<GLint> _properties;
};

} // namespace Vantel::Gles
