#include "ui/debug/DebugService.h"

#include <algorithm>
#include <filesystem>

#include "bridge/NativeIntegration.h"
#include "core/files/FileService.h"
#include "core/native/NativeShare.h"
#include "core/twins/Error.h"
#include "core/twins/VenturisCopy.h"
#include "core/utils/DateTime.h"
#include "engine/device/Storage.h"
#include "engine/input/Input.h"
#include "engine/reflect/Records.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/StackTrace.h"
#include "engine/runtime/Strings.h"
#include "engine/scene/Template.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

LogType TypeOfLevel(LogLevel level) {
    return level == LogLevel::Info ? LogType::Log : level == LogLevel::Warning ? LogType::Warning : LogType::Error;
}

} // namespace

template <class Copy>
void DebugService<Copy>::Describe(Type<DebugService>& type) {
    type.Field("_panelTemplate", &DebugService::_panelTemplate);
}

template <class Copy>
std::string DebugService<Copy>::ConsolePath() {
    return Storage::PersistentFolder() + "/console.json";
}

template <class Copy>
void DebugService<Copy>::Setup() {
    if (VantelWrapper::NativeIntegration::IsDebug()) return;
    this->SetEnabled(false);
    this->Object().Destroy();
}

template <class Copy>
Routine DebugService<Copy>::Load() {
    Handle<FileService<Copy>> files;
    co_await Until{[&files] {
        files = Service<Copy>::template Get<FileService<Copy>>();
        return files && files->Active();
    }};
    const auto begin = [this](const Operation<Copy, std::string>& file) {
        if (file.Success()) Restore(file.Obj());
        BeginSession();
    };
    files->template Read<std::string>(ConsolePath(), this->WhileAlive(begin));
}

template <class Copy>
void DebugService<Copy>::Restore(const std::string& json) {
    try {
        _console = Strings::Trim(json).empty() ? DebugConsole{} : Records::FromJson<DebugConsole>(json);
    } catch (const DataError& error) {
        Log::Warning("Ignoring the malformed console file [{}]: {}", ConsolePath(), error.what());
    }
}

template <class Copy>
void DebugService<Copy>::BeginSession() {
    Log::OnMessage().Add(this, [this](LogLevel level, const std::string& text) {
        OnLogReceived(text, StackTrace(), TypeOfLevel(level));
    });
    OnLogReceived("[Session Started] " + DateTime::Now().ToString(), "", LogType::Log);
}

template <class Copy>
void DebugService<Copy>::Cleanup() {
    ClosePanel();
    Log::OnMessage().Remove(this);
}

template <class Copy>
void DebugService<Copy>::OnStep() {
    if (DetectOpenGesture() || Input::KeyReleased(Key::D)) ShowPanel();
}

template <class Copy>
void DebugService<Copy>::OnLogReceived(std::string condition, std::string stackTrace, LogType type) {
    _console.Logs.push_back({std::move(condition), std::move(stackTrace), type});
}

template <class Copy>
void DebugService<Copy>::ClearLogs() {
    _console.Logs.clear();
    // Nothing writes the file, so it is seldom there to delete.
    std::error_code unknown;
    if (std::filesystem::exists(ConsolePath(), unknown)) FileService<Copy>::Delete(ConsolePath());
}

template <class Copy>
std::string DebugService<Copy>::FullLogs() const {
    std::string text;
    for (const DebugLog& entry : _console.Logs) text += entry.Message + '\n' + entry.StackTrace + '\n';
    return text;
}

template <class Copy>
void DebugService<Copy>::CopyFullLogs() const {
    NativeShare::CopyStringToClipboard(FullLogs());
}

template <class Copy>
void DebugService<Copy>::ShowPanel() {
    if (!_debugPanel) _debugPanel = _panelTemplate->Instantiate();
}

template <class Copy>
void DebugService<Copy>::ClosePanel() {
    if (const Handle<SceneObject> panel = std::exchange(_debugPanel, {})) panel->Destroy();
}

template class DebugService<HostCopy>;
template class DebugService<Venturis::VenturisCopy>;

} // namespace Pelmar::Common

namespace Pelmar::Services {

void DebugService::Describe(Type<DebugService>& type) {
    type.Base<Common::DebugService<HostCopy>>();
    type.Event("Evt_Realign", &DebugService::Evt_Realign);
}
VANTEL_TYPE(DebugService);

bool DebugService::DetectOpenGesture() {
    if (Clock::UnscaledNow() - _initialTouch > DebugTouchTimeRange) _touchCount = 0;
    const bool wasDown = std::exchange(_touchDown, std::ranges::any_of(Input::Touches(), &Touch::IsDown));
    if (!_touchDown || wasDown) return false;
    if (_touchCount == 0) _initialTouch = Clock::UnscaledNow();
    _touchCount = (_touchCount + 1) % DebugTouchCount;
    return _touchCount == 0;
}

} // namespace Pelmar::Services
