#pragma once

#include <map>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Vantel {

class Shader;
class Texture;

/// A shader and values for its properties, which go by name. A property that was never set has the shader's default;
/// one that the shader lacks may be set and read back, and has no effect. All who hold a material see its changes.
class Material final : public Asset {
public:
    static constexpr std::string_view MainColorName = "_Color";
    static constexpr std::string_view MainTextureName = "_MainTex";
    /// Added to a texture property's name, it names the vector (scale x, scale y, offset x, offset y).
    static constexpr std::string_view TilingSuffix = "_Tiling";

    /// With the shader "UI/Default".
    Material();
    /// Throws for an empty shader.
    explicit Material(Shared<Shader> shader);

    /// In data: `shader`, a name that `Shader::Find` knows or else a path; then each property under its own name.
    void Load(AssetContent content, ReadContext& context) override;

    Shared<Material> Copy() const { return MakeShared<Material>(*this); }
    void CopyPropertiesFrom(const Material& other);

    const Shared<Shader>& GetShader() const { return _shader; }
    bool HasProperty(std::string_view name) const;

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    Color GetColor(std::string_view name = MainColorName) const;
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetColor(Color value) { SetColor(MainColorName, value); }

    Shared<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Shared<Texture> texture);
    Shared<Texture> MainTexture() const;
    void SetMainTexture(Shared<Texture> texture);

    Vec2 TextureScale(std::string_view name = MainTextureName) const;
    void SetTextureScale(std::string_view name, Vec2 scale);
    Vec2 TextureOffset(std::string_view name = MainTextureName) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);

private:
    void ReadProperty(const std::string& name, const Data& value, ReadContext& context);

    Shared<Shader> _shader;
    std::map<std::string, Vec4, std::less<>> _values;
    std::map<std::string, Shared<Texture>, std::less<>> _textures;
};

} // namespace Vantel
