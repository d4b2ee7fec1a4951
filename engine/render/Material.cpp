/*
 * Stores a material's values by property name over the defaults of its shader. Floats, colours and
 * texture tilings all live as four-part vectors in one map, and textures in another, so the typed
 * accessors are thin layers over the vector and texture ones. Loading has to settle the shader
 * first, because the shader's property kinds decide how each field is read.
 */
#include "engine/render/Material.h"

#include "engine/reflect/Type.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/shading/EngineShaders.h"

namespace Vantel {
namespace {

std::string TilingOf(std::string_view texture) {
    return std::string{texture}.append(Material::TilingSuffix);
}

} // namespace

VANTEL_TYPE(Material);

Material::Material() : _shader(EngineShader("UI/Default")) {}

Material::Material(Shared<Shader> shader) : _shader(std::move(shader)) {
    // Reads the member, since the parameter has been moved from and is empty by now.
    SetName(_shader->Name());
}

void Material::Load(AssetContent content, ReadContext& context) {
    const Data& shader = content.fields.At("shader");
    // A known shader name wins; the same field is read as an asset reference only when the lookup
    // finds nothing.
    _shader = Shader::Find(shader.AsText());
    if (!_shader) _shader = ReadAs<Shared<Shader>>(shader, context);
    if (!_shader) shader.Fail("a material needs a shader");
    for (const auto& [name, value] : content.fields.Members()) {
        // All fields share one level, so the shader's own entry must be passed over or it would be
        // looked up as a property.
        if (name != "shader") ReadProperty(name, value, context);
    }
}

void Material::ReadProperty(const std::string& name, const Data& value, ReadContext& context) {
    const ShaderProperty* property = _shader->FindProperty(name);
    // Stricter than the setters: data that names an unknown property is rejected, while
    // `SetVector` takes any name.
    if (!property) value.Fail("the shader " + _shader->Name() + " has no property " + name);
    switch (property->kind) {
        case PropertyKind::Float: return SetFloat(name, ReadAs<float>(value));
        case PropertyKind::Vector: return SetVector(name, ReadAs<Vec4>(value));
        case PropertyKind::Color: return SetColor(name, ReadAs<Color>(value));
        case PropertyKind::Texture: return SetTexture(name, ReadAs<Shared<Texture>>(value, context));
    }
}

void Material::CopyPropertiesFrom(const Material& other) {
    // Replaces both maps whole, so values set here that `other` lacks fall back to the defaults.
    // The shader stays as it is.
    _values = other._values;
    _textures = other._textures;
}

bool Material::HasProperty(std::string_view name) const {
    return _shader->FindProperty(name) != nullptr;
}

Vec4 Material::GetVector(std::string_view name) const {
    // A value set here comes before the shader's default, and a name unknown to both reads as
    // zero.
    if (const auto set = _values.find(name); set != _values.end()) return set->second;
    const ShaderProperty* property = _shader->FindProperty(name);
    return property ? property->initial : Vec4{0};
}

void Material::SetVector(std::string_view name, Vec4 value) {
    _values.insert_or_assign(std::string{name}, value);
}

Color Material::GetColor(std::string_view name) const {
    return Codec<Color>::FromChannels(GetVector(name));
}

Shared<Texture> Material::GetTexture(std::string_view name) const {
    const auto set = _textures.find(name);
    // Null when none was set; unlike for vectors, the shader is not asked for a default.
    return set == _textures.end() ? nullptr : set->second;
}

void Material::SetTexture(std::string_view name, Shared<Texture> texture) {
    _textures.insert_or_assign(std::string{name}, std::move(texture));
}

Shared<Texture> Material::MainTexture() const {
    return GetTexture(MainTextureName);
}

void Material::SetMainTexture(Shared<Texture> texture) {
    SetTexture(MainTextureName, std::move(texture));
}

Vec2 Material::TextureScale(std::string_view name) const {
    // Narrowing to two parts keeps x and y, which hold the scale.
    return GetVector(TilingOf(name));
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    // Scale and offset share one vector, so the offset is read back and written again. Setting the
    // scale (2, 3) on (1, 1, 0.5, 0) gives (2, 3, 0.5, 0).
    SetVector(TilingOf(name), {scale, TextureOffset(name)});
}

Vec2 Material::TextureOffset(std::string_view name) const {
    const Vec4 tiling = GetVector(TilingOf(name));
    return {tiling.z, tiling.w};
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    // The current scale may come from the shader's default, which is then stored here as a value
    // of its own.
    SetVector(TilingOf(name), {TextureScale(name), offset});
}

} // namespace Vantel
