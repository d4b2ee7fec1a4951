/*
 * Plays an audio clip over a stack of slides while holding the running experience paused. `Show`
 * pauses the experience and builds the content, `Play` starts the clip and a timer for its end,
 * `OnStep` turns the slides, and `Hide` resumes the experience and clears the content after the
 * fade. `_contentId` rises with each `Clear`, so that a routine which has waited can tell whether
 * its content is still the current one. `Play` needs a finished build, since it reads the clip's
 * length.
 */
#include "shell/bts/Panel_Bts.h"

#include "content/bundles/AssetBundleService.h"
#include "content/fetch/AssetService.h"
#include "content/fetch/LoadSprite.h"
#include "content/localization/LocalizationService.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"
#include "shell/bts/UIAsset_BTSVisualizer.h"
#include "shell/experience/Experience.h"
#include "shell/visualizers/VisualizerManager.h"

using namespace Vantel;
using namespace Pelmar::Services;

namespace Pelmar {
namespace {

// In seconds.
constexpr float SilenceAfterClip = 0.5f;
constexpr float FadeOutTime = 1.0f / 3;

} // namespace

void Panel_Bts::PanelComponents::Describe(Type<PanelComponents>& type) {
    type.Field("SlideTemplate", &PanelComponents::SlideTemplate);
    type.Field("ImageContentHolder", &PanelComponents::ImageContentHolder);
    type.Field("BTSTitle", &PanelComponents::BTSTitle);
    type.Field("BTSDescription", &PanelComponents::BTSDescription);
    type.Field("_visualizerManagers", &PanelComponents::_visualizerManagers);
}

void Panel_Bts::Describe(Type<Panel_Bts>& type) {
    type.Field("_panel", &Panel_Bts::_panel);
    type.Field("_btsAudioSource", &Panel_Bts::_btsAudioSource);
    type.Field("_progress", &Panel_Bts::_progress);
    type.Field("_durationBetweenContent", &Panel_Bts::_durationBetweenContent);
}
VANTEL_TYPE(Panel_Bts);

Routine Panel_Bts::Show(BtsData data, Handle<Experience> experience, std::function<void()> onBuilt) {
    // If this player holds the experience already, the pause is its own.
    if (experience && experience != _experience) _wasPaused = experience->Paused();
    _experience = experience;
    if (_experience) _experience->Pause(false);

    co_await Build(std::move(data), std::move(onBuilt));
    // `Data` is empty after a failed load, and the experience would otherwise stay paused. If a
    // newer `Show` took over during the wait, `Data` is that one's and the experience stays held.
    if (!Data) ReleaseExperience();
}

Routine Panel_Bts::Build(BtsData data, std::function<void()> onComplete) {
    if (Data) Clear();
    // Read after `Clear`, which raises the counter. If it differs after the waits below, the
    // content was replaced or cleared, and this build must not touch what is there now.
    const int contentId = _contentId;
    Data = data;
    _panel.BTSTitle->SetText(LocalizationService().Get(data.Title));
    _panel.BTSDescription->SetText(LocalizationService().Get(data.Byline));

    std::vector<RoutineHandle> pictures;
    // The pictures start loading before the clip is awaited, so the loads overlap.
    for (const std::string& path : data.Content) pictures.push_back(AddSlide(path));
    Utils::Operation<Shared<AudioClip>> clip;
    co_await Service::Get<AssetBundleService>()->LoadingAsset<AudioClip>(
        data.AudioClip, [&clip](const Shared<AudioClip>& loaded, const Error& error) { clip.Resolve(loaded, error); });
    for (const RoutineHandle& picture : pictures) co_await picture;
    if (contentId != _contentId) co_return;

    if (clip.Failed()) {
        clip.Error().Log("Could not load the clip of node [" + data.Tag + "]");
        // Resets `Data`, from which `Show` learns of the failure.
        co_return Clear();
    }
    _btsClip = clip.Obj();
    ShowOnlyTopSlide();
    if (onComplete) onComplete();
}

RoutineHandle Panel_Bts::AddSlide(const std::string& path) {
    const Handle<SceneObject> object = _panel.SlideTemplate->Instantiate(_panel.ImageContentHolder);
    // Each slide goes in at the bottom, so the first path ends up on top. For A, B, C the stack
    // from the top is A, B, C, which agrees with `_index` starting at 0.
    object->GetTransform().SetSiblingIndex(0);
    const auto slide = _visualizers.emplace_back(object->GetComponent<UIAsset_BTSVisualizer>());
    return Extensions::LoadSprite(slide->Image(), path, {}, /*setNativeSize=*/false, {}, /*useAssetService=*/false);
}

void Panel_Bts::Play(std::function<void()> onClipEnded) {
    // `ShowOnlyTopSlide` left the lower slides transparent. They must show again, or a fading top
    // slide would reveal nothing.
    for (const auto& slide : _visualizers) slide->Image()->SetColor(Color::White);
    _btsAudioSource->SetClip(_btsClip);
    for (const auto& manager : _panel._visualizerManagers) manager->Init();
    _btsAudioSource->Play();
    _isPlaying = true;

    _closeTimer.Stop();
    // For a clip of 10 seconds the callback comes after 10.5.
    _closeTimer = CallAfter(_btsClip->Length() + SilenceAfterClip, std::move(onClipEnded));
}

void Panel_Bts::OnStep() {
    if (_progress) _progress->SetFill(Time01());
    if (!_isPlaying || _visualizers.size() < 2) return;
    if (_timer < _durationBetweenContent) {
        _timer += Clock::FrameTime();
    } else if (!_turning.IsRunning()) {
        // Subtracting keeps the overshoot: with 5 seconds between slides, 5.02 becomes 0.02. The
        // timer also runs during a turn, but waits at the limit if the turn takes longer.
        _timer -= _durationBetweenContent;
        _turning = StartRoutine(TurningSlide());
    }
}

/// The top slide fades to show the next, and comes back at the bottom of the stack.
Routine Panel_Bts::TurningSlide() {
    const Handle<UIAsset_BTSVisualizer> slide = _visualizers.at(_index);
    co_await slide->FadeImage(false);
    slide->GetTransform().SetSiblingIndex(0);
    // With three slides the index goes 0, 1, 2, 0, in step with the stack. The local `slide` still
    // holds the one that now fades in at the bottom.
    _index = (_index + 1) % _visualizers.size();
    co_await slide->FadeImage(true);
}

float Panel_Bts::Time01() const {
    // A length of 0 would divide by zero. At 5 seconds into a clip of 20 the result is 0.25.
    if (!_isPlaying || !_btsAudioSource || !_btsClip || _btsClip->Length() <= 0) return 0;
    return _btsAudioSource->Time() / _btsClip->Length();
}

Routine Panel_Bts::Hide() {
    ReleaseExperience();
    Stop();
    const int contentId = _contentId;
    co_await Seconds{FadeOutTime};
    // If a new `Show` replaced the content during the fade, the counter has moved on and the new
    // content is left alone.
    if (contentId == _contentId && Data) Clear();
}

void Panel_Bts::ReleaseExperience() {
    // Both members are emptied here, so a second call does nothing. An experience that was paused
    // before `Show` stays paused.
    const Handle<Experience> experience = std::exchange(_experience, {});
    if (!std::exchange(_wasPaused, false) && experience) experience->Play(-1, false, false);
}

void Panel_Bts::Stop() {
    _isPlaying = false;
    _closeTimer.Stop();
    _turning.Stop();
    _btsAudioSource->Stop();
    ShowOnlyTopSlide();
}

/// While the whole player fades, the slides below would show through.
void Panel_Bts::ShowOnlyTopSlide() {
    for (std::size_t i = 0; i < _visualizers.size(); ++i) _visualizers[i]->Image()->SetAlpha(i == _index ? 1 : 0);
}

void Panel_Bts::Clear() {
    // Comes first because the turning routine and `ShowOnlyTopSlide` work on the slides destroyed
    // below.
    Stop();
    for (const auto& manager : _panel._visualizerManagers) manager->Clear();
    for (const auto& slide : std::exchange(_visualizers, {})) slide->Object().Destroy();
    _btsAudioSource->SetClip({});
    _btsClip = {};
    _index = 0;
    _timer = 0;
    ++_contentId;
    Data.reset();
    AssetService::CleanUpResources();
}

} // namespace Pelmar
