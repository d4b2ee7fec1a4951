#pragma once

#include <optional>

#include "engine/scene/Transform.h"
#include "ui/debug/DebugService.h"

namespace Vantel {
class Text;
}

namespace Pelmar::Common {

/// The debug panel: the log, newest entry first, the actions that its buttons are bound to, and room for one sub-panel
/// of the module's own.
template <class Copy>
class DebugController : public Vantel::Component {
public:
    /// The most entries that are drawn.
    static constexpr std::size_t MaximumLogs = 500;

    /// The root of a module's sub-panel. A derived class that describes itself calls `type.Base<DebugFeature>()`.
    class DebugFeature : public Vantel::Component {
    public:
        static void Describe(Vantel::Type<DebugFeature>& type);

        const Vantel::Handle<DebugController>& Parent() const { return _parent; }
        void Setup(Vantel::Handle<DebugController> parent) { _parent = parent; }
        void Cleanup() { Object().Destroy(); }
        void Close() { _parent->HideFeaturePanel(); }

    private:
        Vantel::Handle<DebugController> _parent;
    };

    static void Describe(Vantel::Type<DebugController>& type);

    void Close() { _debugService->ClosePanel(); }
    /// Closes the module.
    void Quit();
    /// Wipes the bundle cache, all stored settings and all local files, and then closes the module.
    void ClearData();

    /// Draws one entry a frame.
    void RenderRuntimeLog();
    void ClearRenderedLog();
    void ClearRuntimeLog();
    /// Shows or hides the stack traces.
    void ToggleLogMode();
    void CopyFullLog() { _debugService->CopyFullLogs(); }

    /// The sub-panel takes the place of the actions.
    void ShowFeaturePanel();
    void HideFeaturePanel();

protected:
    /// Does nothing without this copy's asset-bundle service.
    virtual void ClearBundleCache() = 0;

private:
    void OnStart() override;
    Vantel::Routine Drawing(std::vector<DebugLog> entries);

    Vantel::Handle<Vantel::Text> _applicationVersion;
    Vantel::Handle<Vantel::Transform> _logTextContainer;
    Vantel::Shared<Vantel::Template> _logTextTemplate;
    Vantel::Shared<Vantel::Template> _featurePanelTemplate; ///< May be empty.
    Vantel::Handle<Vantel::SceneObject> _featurePanelContainer;
    Vantel::Handle<Vantel::SceneObject> _featurePanelButton;
    Vantel::Handle<Vantel::SceneObject> _actionsContainer;

    Vantel::Handle<DebugService<Copy>> _debugService;
    Vantel::Handle<DebugFeature> _debugFeature;
    bool _showStackTraces = false;
    Vantel::RoutineHandle _drawing;
};

} // namespace Pelmar::Common

namespace Pelmar {

/// It also shows the frame rate and the memory in use, once a second.
class DebugController final : public Common::DebugController<HostCopy> {
public:
    static void Describe(Vantel::Type<DebugController>& type);

    /// Counts this frame.
    void UpdateStats();

private:
    void OnStep() override { UpdateStats(); }
    void ClearBundleCache() override;

    Vantel::Handle<Vantel::Text> _statsText;
    int _frames = 0;
    float _rateSum = 0;
    int _avgFrameMeasures = 0;
    std::optional<double> _lastFPSMeasure;
};

} // namespace Pelmar
