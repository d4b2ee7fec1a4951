#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace Vantel {

/// A component that cameras draw with materials: a mesh, a line, particles.
class Renderer : public Component, public Drawable {
public:
    static void Describe(Type<Renderer>& type);

    /// The first material, made this renderer's own by copying it when it is first asked for.
    Shared<Material> GetMaterial();
    /// Replaces the first material with one that is this renderer's own.
    void SetMaterial(Shared<Material> material);

    /// The materials as they are, which others may be using too. A part without one gets the renderer's default.
    const std::vector<Shared<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<Shared<Material>> materials);

    /// Multiplies the vertex colours: the way to flash or fade one thing without a material of its own.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual std::string_view DefaultShader() const = 0;

    bool IsShownIn(const DrawList& list) const { return list.layers.Has(Object().GetLayer()); }
    /// Adds every part of the mesh, if it is in view.
    void AddMesh(DrawList& list, const Shared<Mesh>& mesh, const Mat4& localToWorld) const;

private:
    Shared<Material> MaterialOf(std::size_t part) const;

    std::vector<Shared<Material>> _materials;
    bool _ownsFirstMaterial = false;
    Color _tint = Color::White;
    int _order = 0;
};

} // namespace Vantel
