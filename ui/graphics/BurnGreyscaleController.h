#pragma once

#include <span>

#include "engine/canvas/Graphic.h"
#include "ui/PelmarUIAsset.h"

namespace Pelmar {

/// Lets a clip drive two effects on several graphics, whose shader should be "BurnGreyscale".
class BurnGreyscaleController final : public UI::PelmarUIAsset {
public:
    using GraphicList = std::span<const Vantel::Handle<Vantel::Graphic>>;

    static constexpr std::string_view Burn = "_Burn";
    static constexpr std::string_view Greyscale = "_Greyscale";

    static void Describe(Vantel::Type<BurnGreyscaleController>& type);

    /// Gives each graphic a copy of its material, so that the effects reach no other.
    static void UnshareMaterials(GraphicList graphics);
    static void Apply(GraphicList graphics, float burn, float greyscale);

private:
    void OnCreate() override { UnshareMaterials(_graphics); }
    void OnLateStep() override { Apply(_graphics, _burnFactor, _greyscaleFactor); }

    float _burnFactor = 1;
    std::vector<Vantel::Handle<Vantel::Graphic>> _graphics;
    float _greyscaleFactor = 0;
};

} // namespace Pelmar
