#pragma once

#include "shell/panels/Panel.h"

namespace Vantel {
class Camera;
class RawImage;
} // namespace Vantel

namespace Pelmar {

/// Makes the experience one of the hub's backgrounds, so that it fades and slides like the others.
class Panel_Background final : public Panel {
public:
    struct PanelComponents {
        static void Describe(Vantel::Type<PanelComponents>& type);

        Vantel::Handle<Vantel::Camera> ExperienceCamera;
        Vantel::Handle<Vantel::RawImage> ExperienceBackground;
    };

    static void Describe(Vantel::Type<Panel_Background>& type);

    Vantel::Routine Build();

private:
    PanelComponents _panel;
};

} // namespace Pelmar
