/*
 * Wraps a parsed shader text as an asset that can be found by name. Both the constructor and Load
 * go through Parse, which also names the asset after its text.
 */
#include "engine/render/Shader.h"

#include <algorithm>

#include "engine/assets/Bundles.h"
#include "engine/reflect/Type.h"
#include "engine/render/shading/EngineShaders.h"

namespace Vantel {

VANTEL_TYPE(Shader);

Shader::Shader(std::string_view text) {
    Parse(text);
}

Shared<Shader> Shader::Find(std::string_view name) {
    // The engine's shaders come first, so a resource of the same name cannot replace one.
    if (Shared<Shader> own = EngineShader(name)) return own;
    for (const Shared<Shader>& shader : Resources::LoadAll<Shader>("Shaders")) {
        if (shader->Name() == name) return shader;
    }
    return {};
}

void Shader::Load(AssetContent content, ReadContext&) {
    Parse(AsText(content.payload));
}

void Shader::Parse(std::string_view text) {
    _source = ShaderSource::Parse(text);
    SetName(_source.name);
}

// The pointer leads into this shader's own list, so it must not outlive the shader.
const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    const auto found = std::ranges::find(_source.properties, name, &ShaderProperty::name);
    return found == _source.properties.end() ? nullptr : &*found;
}

// The first pass alone decides; a shader without passes is not solid.
bool Shader::IsSolid() const {
    return !Passes().empty() && Passes()[0].blend == BlendMode::Opaque && Passes()[0].depth == DepthMode::Write;
}

} // namespace Vantel
