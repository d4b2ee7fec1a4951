/*
 * Keeps the source of the built-in shaders as text and hands them out by name. The first request
 * parses all of them, and later ones search the same list, so callers who ask for one name share
 * one shader.
 */
#include "engine/render/shading/EngineShaders.h"

#include "engine/render/Shader.h"

namespace Vantel {
namespace {

// In UI/Text a field of 0.5 is the edge: with a _Spread of 6, 0.75 lies 3 texels inside. The lower
// bound of 0.5 / _Spread makes a field of 0 come out fully transparent however small the text
// gets. In Engine/Glow the order of the passes is their numbering, and with a _Threshold of 0.8 a
// peak of 0.9 keeps half its light; the 0.01 prevents a division by zero at a threshold of 1.
constexpr std::string_view Texts[] = {
    R"(@name UI/Default
@blend alpha
@depth test
@cull none
@color _Color 1 1 1 1
vec4 shade() { return mainTexture(vUv) * vColor * premultiplied(_Color); }
)",
    R"(@name UI/Text
@blend alpha
@depth test
@cull none
@color _Color 1 1 1 1
@float _Spread 6 // The texels from the edge to where the field reaches 0 or 1.
vec4 shade() {
    // The field's own slope would not do: across a stroke thinner than a pixel it is flat, and the stroke is lost.
    vec2 texel = vUv * vec2(textureSize(_MainTex, 0));
    float pixelsPerTexel = sqrt(2.0) / max(length(vec4(dFdx(texel), dFdy(texel))), 1e-4);
    float inside = (mainTexture(vUv).a - 0.5) * 2.0 * _Spread * max(pixelsPerTexel, 0.5 / _Spread);
    return vColor * premultiplied(_Color) * clamp(inside + 0.5, 0.0, 1.0);
}
)",
    R"(@name Unlit/Color
@cull none
@color _Color 1 1 1 1
vec4 shade() { return vec4(_Color.rgb * vColor.rgb, 1.0); }
)",
    R"(@name Engine/Copy
@depth off
vec4 shade() { return mainTexture(vUv); }
)",
    R"(@name Engine/Glow
@vector _Step 0 0 0 0
@float _Threshold 0
@color _Color 1 1 1 1
@texture _Halo
// Keeps what is bright, while shrinking the picture.
@depth off
vec3 bright(vec2 offset) {
    vec3 light = mainTexture(vUv + offset).rgb;
    float peak = max(light.r, max(light.g, light.b));
    return light * clamp((peak - _Threshold) / max(1.0 - _Threshold, 0.01), 0.0, 1.0);
}
vec4 shade() { return vec4(0.25 * (bright(_Step.xy) + bright(-_Step.xy) + bright(_Step.zw) + bright(-_Step.zw)), 1.0); }
// Blurs while shrinking.
@pass
@depth off
vec4 shade() {
    return 0.25 * (mainTexture(vUv + _Step.xy) + mainTexture(vUv - _Step.xy) +
                   mainTexture(vUv + _Step.zw) + mainTexture(vUv - _Step.zw));
}
// Blurs while growing, and mixes that with what the larger level holds.
@pass
@blend alpha
@depth off
vec4 shade() {
    return 0.14 * (mainTexture(vUv + _Step.xy) + mainTexture(vUv - _Step.xy) +
                   mainTexture(vUv + _Step.zw) + mainTexture(vUv - _Step.zw));
}
// Lays the halo over the picture.
@pass
@depth off
vec4 shade() { return mainTexture(vUv) + vec4(texture(_Halo, vUv).rgb * _Color.rgb * _Color.a, 0.0); }
)",
};

} // namespace

Shared<Shader> EngineShader(std::string_view name) {
    // Initialised once, even when several threads ask at the same time. If parsing throws, the
    // list stays unset and the next call tries again.
    static const auto shaders = [] {
        std::vector<Shared<Shader>> parsed;
        for (const std::string_view text : Texts) parsed.push_back(MakeShared<Shader>(text));
        return parsed;
    }();
    for (const Shared<Shader>& shader : shaders) {
        if (shader->Name() == name) return shader;
    }
    return {};
}

} // namespace Vantel
