/*
 * Brings the hub up and then drives it frame by frame. The loading routine readies the queues,
 * fetches the data files, builds panels and connects their events, then waits for the state graph
 * to enter its first screen. Meanwhile and afterwards `OnStep` does the per-frame work, with
 * `_state` choosing which check runs. The current experience and its name are looked up by
 * `_state` too, so both are empty during a transition.
 */
#include "shell/app/MobileApp.h"

#include "bridge/NativeIntegration.h"
#include "bridge/analytics/AnalyticsConsent.h"
#include "bridge/analytics/AnalyticsService.h"
#include "content/fetch/AssetService.h"
#include "content/localization/LocalizationService.h"
#include "core/records/Config.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/video/MoviePlayer.h"
#include "media/audio/AudioService.h"
#include "media/tracking/TrakvaneService.h"
#include "shell/app/PanelRefs.h"
#include "shell/catalogue/ResourceService.h"

using namespace Vantel;
using namespace Pelmar::Services;

namespace Pelmar {
namespace {

constexpr float PauseAfterIntro = 1;

} // namespace

// The state is tested first because `ExperiencePanel` falls back to the 6DoF panel for any state
// but `Experience3DoF`: asked on the timeline, this would otherwise hand out whatever experience
// that panel still holds.
Handle<Experience> MobileApp::CurrentExperience() const {
    const bool playing = _state == MobileAppState::Experience3DoF || _state == MobileAppState::Experience6DoF;
    return playing ? ExperiencePanel().Experience : nullptr;
}

std::string MobileApp::CurrentExperienceName() const {
    const auto nameOf = [](const Shared<ExperienceData>& data) { return data ? data->Name() : std::string{}; };
    switch (_state) {
        case MobileAppState::Preview3DoF: return nameOf(_panelRefs->Preview3DoF().Data);
        case MobileAppState::Preview6DoF: return nameOf(_panelRefs->Preview6DoF().Data);
        case MobileAppState::Experience3DoF:
        case MobileAppState::Experience6DoF: return nameOf(ExperiencePanel().Data);
        default: return {};
    }
}

PanelLoader_Experience& MobileApp::ExperiencePanel() const {
    return _state == MobileAppState::Experience3DoF ? _panelRefs->Experience3DoF() : _panelRefs->Experience6DoF();
}

void MobileApp::PlaySound(SFX sfx) {
    Service::Get<AudioService>()->Play(sfx);
}

void MobileApp::OnCreate() {
    _animator = GetComponent<Animator>();
    Screen::SetKeepAwake(true);
    Input::SetMultiTouch(false);
}

Routine MobileApp::Load() {
    SetAspectRatio();
    SetIsArTurnOnly(!Service::Get<TrakvaneService>()->ARSupported());
    _resourceService = Service::Get<ResourceService>();
    // Made before the first wait, so that code running while this routine is suspended finds the
    // queues in place. The loop goes through pointers in order to replace the members themselves.
    for (auto* queue : {&_transitionJobQueue, &_foregroundJobQueue, &_permissionSuccessQueue, &_btsCollectionQueue}) {
        *queue = MakeShared<Utils::JobQueue>();
    }
    _resourceService->Initialize();
    AnalyticsConsent::Set(true);
    _analytics = Service::Get<AnalyticsService>();
    _analytics->EnableAnalytics(true);

    Utils::Operation<> result;
    // The callback fills `result` by reference, which works because the local lives in the
    // coroutine frame until the awaited load is over. Progress is ignored.
    co_await _resourceService->LoadDataFiles([](float) {}, [&result](const Error& error) { result.Resolve(error); });
    if (result.Failed()) {
        result.Error().Log("Load Error :");
        // `SetNextState` refuses a request while a transition runs, so the failure waits until the
        // load screen has been entered. The routine then ends: no panels are built and no events
        // connected.
        co_await Until{[this] { return _state == MobileAppState::Load; }};
        co_return SetNextState(MobileAppState::Failure, TransitionStyle::FadeOver);
    }
    Log::Info("Finished Loading Files");
    co_await NextFrame{};

    CreateTonvoConnect();
    co_await _panelRefs->Backgrounds().Build();
    co_await _panelRefs->CollectionTray().Build();
    Subscribe();
    co_await Until{[this] { return _state != MobileAppState::None; }};

    if (IsFirstRun() && AssetService::IsConnected()) co_await PlayingIntro();
    ShowPopup(true, PopupContent::TonvoConnectionFailed);
}

void MobileApp::Subscribe() {
    _panelRefs->Timeline().Evt_TappedExperience.Add(this, &MobileApp::ButtonEvt_Timeline_Experience);
    _panelRefs->Timeline().Evt_TappedLockedExperience.Add(this, &MobileApp::ButtonEvt_Timeline_ExperienceLocked);
    _panelRefs->CollectionTray().Evt_TappedBTS.Add(this, &MobileApp::ButtonEvt_CollectionTray_Bts);
    // Both panels share the handlers in this loop; a character tap is taken from the 3DoF panel
    // alone.
    for (PanelLoader_Experience* panel : {&_panelRefs->Experience3DoF(), &_panelRefs->Experience6DoF()}) {
        panel->Evt_TimelinePause.Add(this, &MobileApp::ExperienceEvt_Paused);
        panel->Evt_TimelinePlay.Add(this, &MobileApp::ExperienceEvt_Played);
        panel->Evt_TimelineReset.Add(this, &MobileApp::ExperienceEvt_Reset);
        panel->Evt_TimelineComplete.Add(this, &MobileApp::ExperienceEvt_Complete);
        panel->Evt_CollectedBts.Add(this, &MobileApp::ExperienceEvt_CollectedBts);
    }
    _panelRefs->Experience3DoF().Evt_TappedCharacter.Add(this, &MobileApp::ExperienceEvt_TappedCharacter);
}

Routine MobileApp::PlayingIntro() {
    co_await MoviePlayer::Play(Service::Get<LocalizationService>()->Get("intro-video-url"));
    co_await Seconds{PauseAfterIntro};
    SetIsFirstRun(true);
}

// Both limits belong to `Standard`, as the comparisons are strict. A screen of 1080 by 2160 has a
// ratio of 0.5 and is `Tall` only if the lower limit is above 0.5.
void MobileApp::SetAspectRatio() {
    const float ratio = Config::ScreenRatioWbyH();
    if (ratio < Config::MinStandardRatio) return SetAspectRatio(AspectRatio::Tall);
    SetAspectRatio(ratio > Config::MaxStandardRatio ? AspectRatio::Wide : AspectRatio::Standard);
}

void MobileApp::OnStep() {
    if (_tonvoConnect) _tonvoConnectGroup->SetAlpha(_tonvoConnectAlpha);
    if (Input::KeyReleased(Key::Escape) && !MoviePlayer::IsShowing()) HandleBack();
    OnStateUpdate();
    // Kept out of the switch on the state, as the node player can also be opened from the
    // collection tray, away from an experience.
    CheckBtsCompletion();
    RunPermissionReplies();
}

void MobileApp::OnStateUpdate() {
    using enum Native::PermissionTypes;
    // Added before the switch, so that whatever it calls sees a time that includes this frame.
    _timeInState += Clock::FrameTime();
    switch (_state) {
        case MobileAppState::Load:
            return PollDisabledPermission(FineLocation, PopupContent::LocationDisabled, &MobileApp::AccessApp);
        case MobileAppState::Preview6DoF:
            return PollDisabledPermission(Camera, PopupContent::CameraDisabled, &MobileApp::Start6DoF);
        case MobileAppState::Experience3DoF:
        case MobileAppState::Experience6DoF: return CheckExperienceCompletion();
        case MobileAppState::ScanningFloor: return CheckScanTimeout();
        default: return;
    }
}

void MobileApp::HandleExit() {
    Log::Info("Closing Module");
    VantelWrapper::NativeIntegration::CloseModule();
}

void MobileApp::HandleReload() {
    // The bridge's scene stays: without it the module could never close.
    if (const auto module = VantelWrapper::NativeIntegration::ActiveModule()) {
        for (const VantelWrapper::ModuleScene& scene : module->Scenes) Scenes::Reload(scene.Name);
    } else {
        Scenes::Reload(Scenes::ActiveName());
    }
}

} // namespace Pelmar
