#pragma once

#include "ui/graphics/BurnGreyscaleController.h"

namespace Pelmar::Venturis {

/// Unlike the host's, it is open to code and starts without any burn.
class BurnGreyscaleController final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<BurnGreyscaleController>& type);

    std::vector<Vantel::Handle<Vantel::Graphic>> Graphics;
    float BurnFactor = 0;
    float GreyscaleFactor = 0;

private:
    void OnCreate() override { Pelmar::BurnGreyscaleController::UnshareMaterials(Graphics); }
    void OnLateStep() override { Pelmar::BurnGreyscaleController::Apply(Graphics, BurnFactor, GreyscaleFactor); }
};

} // namespace Pelmar::Venturis
