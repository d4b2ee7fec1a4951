#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/device/DeviceResource.h"
#include "engine/render/shading/ShaderSource.h"

namespace Vantel {

/// How a surface is coloured, and which named properties a material may set for that. It never changes once loaded.
class Shader final : public Asset, public DeviceResource {
public:
    Shader() = default;
    /// Throws `ShaderError`.
    explicit Shader(std::string_view text);

    /// The engine's own shader of that name, else the one in the resource folder "Shaders"; empty without either.
    /// The engine's are "UI/Default", "UI/Text" (a distance field in alpha, with the edge at 0.5) and "Unlit/Color".
    static Shared<Shader> Find(std::string_view name);

    /// The payload is the shader's text. The shader takes the name that the text gives it.
    void Load(AssetContent content, ReadContext& context) override;

    const std::vector<ShaderPass>& Passes() const { return _source.passes; }
    const std::vector<ShaderProperty>& Properties() const { return _source.properties; }
    /// The places in `Properties` of those that the code may leave out where they are 0.
    const std::vector<std::size_t>& Switches() const { return _source.switches; }
    /// Null when it has none of that name.
    const ShaderProperty* FindProperty(std::string_view name) const;

    /// Whether it hides what lies behind it, so that the order of drawing does not matter.
    bool IsSolid() const;

private:
    void Parse(std::string_view text);

    ShaderSource _source;
};

} // namespace Vantel
