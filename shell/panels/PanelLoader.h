#pragma once

#include "shell/panels/Panel.h"

namespace Pelmar {

class ExperienceData;

/// The panel of one screen. It holds what it shows only from the transition into its screen to the end of the one out
/// of it, and its object is inactive during both of the calls below.
class PanelLoader : public Panel {
public:
    /// Has ended before the screen fades in.
    virtual Vantel::Routine LoadAssets() = 0;
    virtual void UnloadAssets() = 0;

protected:
    /// Throws for a record that was never assigned.
    static void RequireData(const Vantel::Shared<ExperienceData>& data);

    void OnDisable() override;
};

} // namespace Pelmar
