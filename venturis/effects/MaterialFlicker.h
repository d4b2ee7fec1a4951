#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "venturis/effects/IFlicker.h"

namespace Vantel {
class Material;
}

namespace Pelmar::Venturis {

/// Blends properties of the materials on its object. Each time it is enabled it gives the graphics and the renderer
/// there copies of their own, which they keep. The materials of a camera's post pass are driven as they are.
class MaterialFlicker final : public Vantel::Component, public IFlicker {
public:
    template <class T>
    struct Setting {
        static void Describe(Vantel::Type<Setting>& type);

        std::string Property;
        T From{};
        T To{};
    };

    static void Describe(Vantel::Type<MaterialFlicker>& type);

    /// An integer is rounded up.
    void Render(float progress) override;

private:
    void OnEnable() override;
    void OnDisable() override { _materials.clear(); }

    template <class Holder>
    void TakeMaterialOf();
    void Apply(Vantel::Material& material, float progress) const;

    std::vector<Setting<float>> _floats;
    std::vector<Setting<Vantel::Color>> _colors;
    std::vector<Setting<int>> _integers;
    std::vector<Setting<Vantel::Vec2>> _vectors;
    std::vector<Vantel::Shared<Vantel::Material>> _materials;
};

} // namespace Pelmar::Venturis
