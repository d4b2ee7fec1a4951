#pragma once

#include <memory>

#include "engine/canvas/RectTransform.h"
#include "engine/math/Color.h"

namespace Vantel {

struct Geometry;
class Material;
class Texture;

/// A component beside a graphic that has a say in the material with which it is drawn.
class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;

    /// Asked again after `Graphic::InvalidateMaterial`. It must not change `base`, which others may share.
    virtual Shared<Material> ModifyMaterial(const Shared<Material>& base) = 0;
};

/// Something that a canvas draws in a rectangle, and that the pointer can hit there. As it stands it is a plain
/// rectangle of its colour.
///
/// Its mesh is built only when pixels are needed, and kept until its size changes or it calls `InvalidateMesh`.
class Graphic : public RectComponent {
public:
    static void Describe(Type<Graphic>& type);
    Graphic();
    ~Graphic() override;

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Whether the pointer stops here, however clear the colour is.
    bool IsHitTarget() const { return _hitTarget; }
    void SetHitTarget(bool hitTarget) { _hitTarget = hitTarget; }

    /// The material that was set or else the default of its kind, which all share: copy it before changing it.
    Shared<Material> GetMaterial() const { return _material ? _material : DefaultMaterial(); }
    void SetMaterial(Shared<Material> material);
    /// The material after the enabled modifiers beside it have had their turn.
    Shared<Material> MaterialForDrawing();

    virtual void InvalidateMesh();
    virtual void InvalidateMaterial();

    /// The mesh in the graphic's own space, its colour included, for the rectangle that it has now.
    const Geometry& MeshFor(const Rect& rect);
    /// Empty for plain colour.
    virtual Shared<Texture> MainTexture() const { return {}; }
    /// Whether nothing shows through it, as far as that can be told without looking at a texture or a shader.
    virtual bool IsOpaque() const { return false; }

protected:
    /// Adds to an empty mesh.
    virtual void BuildMesh(Geometry& mesh, const Rect& rect);
    virtual Shared<Material> DefaultMaterial() const;
    void OnEnable() override { InvalidateMaterial(); }

    /// Sets a field on which the mesh depends.
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        InvalidateMesh();
    }

    bool HasOwnMaterial() const { return bool{_material}; }

    bool _hitTarget = true;

private:
    Color _color = Color::White;
    Shared<Material> _material;
    Shared<Material> _modifiedMaterial;
    std::unique_ptr<Geometry> _mesh;
    std::optional<Rect> _meshedRect;
};

} // namespace Vantel
