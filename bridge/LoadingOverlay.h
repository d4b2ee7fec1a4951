#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"

namespace VantelWrapper {

/// Covers the screen while the bridge opens or closes a module, shows how much of the module's content has arrived,
/// and says so when it cannot be had. The bridge's scene binds it to the bridge's events, and keeps its object
/// inactive in between.
class LoadingOverlay final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<LoadingOverlay>& type);

    /// Covers the screen at once, since what was there has just been unloaded.
    void Show(const std::string& caption);
    /// Stays for the bridge's hold, until the module's scenes are there, and then fades from them.
    void Hide();
    /// The share of the content loaded, from 0 to 1. The bar appears with the first report.
    void SetProgress(float share);
    /// Replaces the spinner by a notice of why the module cannot open, until the next `Show`.
    void Fail();
    /// The notice's own way out, which the back key also takes.
    void Close();

private:
    void OnStep() override;

    Vantel::Handle<Vantel::CanvasGroup> _cover;
    Vantel::Handle<Vantel::CanvasGroup> _content;
    Vantel::Handle<Vantel::Transform> _spinner;
    Vantel::Handle<Vantel::Text> _caption;
    /// Its right anchor moves from 0 to 1.
    Vantel::Handle<Vantel::RectTransform> _bar;
    Vantel::Handle<Vantel::CanvasGroup> _track;
    Vantel::Handle<Vantel::CanvasGroup> _notice;
    Vantel::Handle<Vantel::Text> _reason;

    double _shownAt = 0;
    std::optional<double> _fadesAt;
    std::optional<double> _failedAt;
};

} // namespace VantelWrapper
