#include "ui/debug/DebugController.h"

#include "bridge/NativeIntegration.h"
#include "content/bundles/AssetBundleService.h"
#include "core/files/FileService.h"
#include "core/native/NativeSystem.h"
#include "core/twins/Error.h"
#include "core/twins/VenturisCopy.h"
#include "core/utils/Extensions.h"
#include "engine/canvas/Text.h"
#include "engine/device/Device.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/scene/Template.h"

using namespace Vantel;
using VantelWrapper::NativeIntegration;

namespace Pelmar::Common {
namespace {

std::string_view ColorOf(LogType type) {
    return type == LogType::Log ? "FFFFFF" : type == LogType::Warning ? "FFCC00" : "FF0000";
}

} // namespace

template <class Copy>
void DebugController<Copy>::DebugFeature::Describe(Type<DebugFeature>& type) {
    type.Operation("Close", &DebugFeature::Close);
}

template <class Copy>
void DebugController<Copy>::Describe(Type<DebugController>& type) {
    type.Field("_applicationVersion", &DebugController::_applicationVersion);
    type.Field("_logTextContainer", &DebugController::_logTextContainer);
    type.Field("_logTextTemplate", &DebugController::_logTextTemplate);
    type.Field("_featurePanelTemplate", &DebugController::_featurePanelTemplate);
    type.Field("_featurePanelContainer", &DebugController::_featurePanelContainer);
    type.Field("_featurePanelButton", &DebugController::_featurePanelButton);
    type.Field("_actionsContainer", &DebugController::_actionsContainer);
    type.Operation("Close", &DebugController::Close);
    type.Operation("Quit", &DebugController::Quit);
    type.Operation("ClearData", &DebugController::ClearData);
    type.Operation("ClearRuntimeLog", &DebugController::ClearRuntimeLog);
    type.Operation("ToggleLogMode", &DebugController::ToggleLogMode);
    type.Operation("CopyFullLog", &DebugController::CopyFullLog);
    type.Operation("ShowFeaturePanel", &DebugController::ShowFeaturePanel);
}

template <class Copy>
void DebugController<Copy>::OnStart() {
    _debugService = Service<Copy>::template Get<DebugService<Copy>>();
    _applicationVersion->SetText(NativeSystem::GetFullApplicationVersion());
    _featurePanelButton->SetActive(static_cast<bool>(_featurePanelTemplate));
    RenderRuntimeLog();
}

template <class Copy>
void DebugController<Copy>::Quit() {
    NativeIntegration::CloseModule();
}

template <class Copy>
void DebugController<Copy>::ClearData() {
    ClearBundleCache();
    StoredSettings::DeleteAll();
    const auto files = Service<Copy>::template Get<FileService<Copy>>();
    if (!files) return Quit();
    files->ClearLocalData([](const Operation<Copy>& outcome) {
        outcome.Error().Log();
        NativeIntegration::CloseModule();
    });
}

template <class Copy>
void DebugController<Copy>::RenderRuntimeLog() {
    ClearRenderedLog();
    const std::vector<DebugLog>& logs = _debugService->Console().Logs;
    _drawing = StartRoutine(Drawing({logs.rbegin(), logs.rbegin() + std::min(logs.size(), MaximumLogs)}));
}

template <class Copy>
Routine DebugController<Copy>::Drawing(std::vector<DebugLog> entries) {
    for (const DebugLog& entry : entries) {
        std::string line = fmt::format("<b><color=#{}>{}</color></b>\n", ColorOf(entry.LogType), entry.Message);
        if (_showStackTraces) line += Extensions::ToRichTextItalic(entry.StackTrace);
        _logTextTemplate->Instantiate(_logTextContainer)->template GetComponentInChildren<Text>()->SetText(line);
        co_await NextFrame{};
    }
}

template <class Copy>
void DebugController<Copy>::ClearRenderedLog() {
    _drawing.Stop();
    for (const Handle<Transform>& line : _logTextContainer->Children()) line->Object().Destroy();
}

template <class Copy>
void DebugController<Copy>::ClearRuntimeLog() {
    _debugService->ClearLogs();
    ClearRenderedLog();
}

template <class Copy>
void DebugController<Copy>::ToggleLogMode() {
    _showStackTraces = !_showStackTraces;
    RenderRuntimeLog();
}

template <class Copy>
void DebugController<Copy>::ShowFeaturePanel() {
    if (_debugFeature || !_featurePanelTemplate) return;
    const Handle<SceneObject> panel = _featurePanelTemplate->Instantiate(&_featurePanelContainer->GetTransform());
    _debugFeature = panel->GetComponent<DebugFeature>();
    _debugFeature->Setup(this);
    _actionsContainer->SetActive(false);
    _featurePanelContainer->SetActive(true);
}

template <class Copy>
void DebugController<Copy>::HideFeaturePanel() {
    if (!_debugFeature) return;
    _actionsContainer->SetActive(true);
    _featurePanelContainer->SetActive(false);
    std::exchange(_debugFeature, {})->Cleanup();
}

template class DebugController<HostCopy>;
template class DebugController<Venturis::VenturisCopy>;

} // namespace Pelmar::Common

namespace Pelmar {
namespace {

template <class Value>
std::string StatLine(std::string_view label, const Value& value) {
    return fmt::format("{}{}\n", Extensions::ToRichTextColor(label, Color::Black), value);
}

std::string MemoryLines() {
    constexpr std::int64_t Mebibyte = 1 << 20;
    const MemoryFigures memory = Device::Memory();
    return StatLine("GPU Memory : ", memory.graphics / Mebibyte) + StatLine("Sys Memory : ", memory.system / Mebibyte) +
           StatLine("Total Allocated Memory : ", memory.allocated / Mebibyte) +
           StatLine("Total Reserved Memory : ", memory.reserved / Mebibyte) +
           StatLine("Total Unused Reserved Memory : ", (memory.reserved - memory.allocated) / Mebibyte);
}

} // namespace

void DebugController::Describe(Type<DebugController>& type) {
    type.Base<Common::DebugController<HostCopy>>();
    type.Field("_statsText", &DebugController::_statsText);
}
VANTEL_TYPE(DebugController);

void DebugController::UpdateStats() {
    const double now = Clock::UnscaledNow();
    // Frames before the panel opened were not counted, so their time is not either.
    if (!_lastFPSMeasure) _lastFPSMeasure = now - Clock::UnscaledFrameTime();
    ++_frames;
    if (now <= *_lastFPSMeasure + 1) return;

    const auto rate = static_cast<float>(std::exchange(_frames, 0) / (now - *_lastFPSMeasure));
    _lastFPSMeasure = now;
    _rateSum += rate;
    const float average = _rateSum / static_cast<float>(++_avgFrameMeasures);
    _statsText->SetText(StatLine("Time : ", fmt::format("{:.7g}", 1000 / rate)) +
                        StatLine("Current FPS : ", fmt::format("{:.2f}", rate)) +
                        StatLine("Average FPS : ", fmt::format("{:.2f}", average)) + MemoryLines());
}

void DebugController::ClearBundleCache() {
    if (Services::Service::Has<Services::AssetBundleService>()) Services::AssetBundleService::ClearCache();
}

} // namespace Pelmar
