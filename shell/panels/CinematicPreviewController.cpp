/*
 * Loads a set of pictures and clips side by side, then starts the picture, the fade and the sound
 * together. `LoadVideo` calls off earlier work and fills both lists through `LoadInto`, and
 * `PlayingOnceLoaded` waits for every load before it sets `_isLoaded`. That flag is what lets
 * `OnStep` turn the pictures. `StopLoading` is shared by a new load and by unloading, and has to
 * come before the lists are touched.
 */
#include "shell/panels/CinematicPreviewController.h"

#include <algorithm>

#include "content/bundles/AssetBundleService.h"
#include "core/jobs/JobQueue.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Clock.h"
#include "media/audio/AudioService.h"

using namespace Vantel;
using namespace Pelmar::Services;

namespace Pelmar {
namespace {

template <class T>
bool IsComplete(const std::vector<Shared<T>>& assets) {
    // A null slot is an asset that did not arrive. An empty list counts as incomplete too, so
    // `front()` and the wrap of `_index` have at least one picture to work on.
    return !assets.empty() && std::ranges::count(assets, Shared<T>{}) == 0;
}

} // namespace

void CinematicPreviewController::Describe(Type<CinematicPreviewController>& type) {
    type.Field("_videoImage", &CinematicPreviewController::_videoImage);
}
VANTEL_TYPE(CinematicPreviewController);

void CinematicPreviewController::LoadVideo(const std::vector<std::string>& images,
                                           const std::vector<std::string>& audioClips) {
    if (!_audioService) _audioService = Service::Get<AudioService>();
    StopLoading();
    _videoImage->SetColor(Color::Black);
    LoadInto(_videoSequence, images);
    LoadInto(_audioClips, audioClips);
    // Has to follow both `LoadInto` calls, since with no loads listed yet the wait would be over
    // at once.
    _waiting = Utils::JobQueue::Run(PlayingOnceLoaded());
}

template <class T>
void CinematicPreviewController::LoadInto(std::vector<Shared<T>>& assets, const std::vector<std::string>& paths) {
    // All slots exist before the first load starts, so each result lands at its own index, in
    // whatever order the loads finish.
    assets.assign(paths.size(), {});
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto store = WhileAlive([&assets, i, path = paths[i]](const Shared<T>& asset, const Error& error) {
            error.Log({}, path);
            assets.at(i) = asset;
        });
        _loads.push_back(Utils::JobQueue::Run(Service::Get<AssetBundleService>()->LoadingAsset<T>(paths[i], store)));
    }
}

Routine CinematicPreviewController::PlayingOnceLoaded() {
    co_await Until{[this] { return std::ranges::none_of(_loads, &RoutineHandle::IsRunning); }};
    if (!IsComplete(_videoSequence) || !IsComplete(_audioClips)) co_return;

    _isLoaded = true;
    _videoImage->SetSprite(_videoSequence.front());
    _fading = _audioService->StartRoutine(FadeIn());
    for (std::size_t i = 0; i < _audioClips.size(); ++i) {
        _audioService->Play(_audioClips[i], i == 0 ? SFXType::Looping : SFXType::SoundEffect, SFXChannel::Cinematic);
    }
}

Routine CinematicPreviewController::FadeIn() {
    for (float t = 0; t < 1;) {
        co_await NextFrame{};
        // A frame of 0.02 seconds adds 0.04.
        t += Clock::FrameTime() / FadeDuration;
        _videoImage->SetColor(Lerp(Color::Black, Color::White, t));
    }
}

void CinematicPreviewController::OnStep() {
    if (!_isLoaded) return;
    if (_time <= ImageTime) {
        _time += Clock::FrameTime();
        return;
    }
    _videoImage->SetSprite(_videoSequence.at(_index));
    // Wraps to the start: with 12 pictures, 11 is followed by 0.
    _index = (_index + 1) % _videoSequence.size();
    _time -= ImageTime;
}

void CinematicPreviewController::UnloadAssets() {
    // The service is still unset if nothing was ever loaded.
    if (_audioService) _audioService->StopChannel(SFXChannel::Cinematic);
    // Before the lists are cleared, or a late load would write to a slot that is gone and `OnStep`
    // would pick from an empty list.
    StopLoading();
    _videoSequence.clear();
    _audioClips.clear();
    _videoImage->SetSprite({});
}

void CinematicPreviewController::StopLoading() {
    // The waiting goes first: it takes loads that no longer run for finished ones, and could
    // otherwise go on to play.
    _waiting.Stop();
    _fading.Stop();
    for (const RoutineHandle& load : std::exchange(_loads, {})) load.Stop();
    _isLoaded = false;
    _index = 0;
}

} // namespace Pelmar
