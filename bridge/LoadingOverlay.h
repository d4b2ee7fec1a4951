#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"

namespace VantelWrapper {

/// Covers the screen while the bridge opens or closes a module. The bridge's scene binds it to the bridge's events, and
/// keeps its object inactive in between.
class LoadingOverlay final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<LoadingOverlay>& type);

    /// Covers the screen at once, since what was there has just been unloaded.
    void Show(const std::string& caption);
    /// Stays for the bridge's hold, until the module's scenes are there, and then fades from them.
    void Hide();

private:
    void OnStep() override;

    Vantel::Handle<Vantel::CanvasGroup> _cover;
    Vantel::Handle<Vantel::CanvasGroup> _content;
    Vantel::Handle<Vantel::Transform> _spinner;
    Vantel::Handle<Vantel::Text> _caption;

    double _shownAt = 0;
    std::optional<double> _fadesAt;
};

} // namespace VantelWrapper
