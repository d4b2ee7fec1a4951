#pragma once

#include "core/services/Service.h"
#include "engine/scene/Event.h"
#include "ui/debug/DebugConsole.h"

namespace Vantel {
class Template;
}

namespace Pelmar::Common {

/// Keeps everything that is logged, and opens the debug panel on a gesture or the key D. Outside a debug run it
/// destroys its object as it is created, so give it one of its own.
template <class Copy>
class DebugService : public Service<Copy> {
public:
    static constexpr int DebugTouchCount = 3;

    static void Describe(Vantel::Type<DebugService>& type);

    /// A console found here is continued. Nothing in the app writes one.
    static std::string ConsolePath();
    const DebugConsole& Console() const { return _console; }
    void OnLogReceived(std::string condition, std::string stackTrace, LogType type);
    /// Does nothing: the log is kept in memory alone.
    void WriteConsole() const {}
    /// Deletes the console file too.
    void ClearLogs();
    std::string FullLogs() const;
    void CopyFullLogs() const;

    void ShowPanel();
    void ClosePanel();

protected:
    /// Asked once in every frame.
    virtual bool DetectOpenGesture() = 0;

private:
    void Setup() override;
    Vantel::Routine Load() override;
    void Cleanup() override;
    void OnStep() override;
    void Restore(const std::string& json);
    void BeginSession();

    Vantel::Shared<Vantel::Template> _panelTemplate;
    DebugConsole _console;
    Vantel::Handle<Vantel::SceneObject> _debugPanel;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

/// Its gesture is three taps within a second.
class DebugService final : public Common::DebugService<HostCopy> {
public:
    static constexpr float DebugTouchTimeRange = 1;

    static void Describe(Vantel::Type<DebugService>& type);

    /// The scene binds this to the app's own realignment, which this layer cannot name.
    Vantel::Event<> Evt_Realign;

    void Debug_Realign() { Evt_Realign.Raise(); }

private:
    bool DetectOpenGesture() override;

    int _touchCount = 0;
    double _initialTouch = 0;
    bool _touchDown = false;
};

} // namespace Pelmar::Services
