/*
 * Runs the maze from intro to exit as a chain of routines that wait on the animator's "Active"
 * flag. `Initializing` prepares the elements, plays the intro and hands over to the player; from
 * then on the elements' events drive the game through `OnInteraction`. Reaching the goal with
 * everything collected starts `Finishing`, which waits for the exit animation and then reports the
 * win through `OnFinished`. `Deinitialize` may come at any of these waits, and stops the routines.
 */
#include "venturis/games/maze/MazeGameSystem.h"

#include "engine/animation/Animator.h"
#include "engine/device/Device.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "venturis/effects/Flicker.h"
#include "venturis/games/maze/MazeCollectibleElement.h"
#include "venturis/games/maze/MazePlayer.h"
#include "venturis/helpers/MirrorTarget.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

constexpr std::string_view ContentTag = "Content";

} // namespace

void MazeGameSystem::MazeSoundSettings::Describe(Type<MazeSoundSettings>& type) {
    type.Field("Collectible", &MazeSoundSettings::Collectible);
    type.Field("HitWall", &MazeSoundSettings::HitWall);
}

void MazeGameSystem::Describe(Type<MazeGameSystem>& type) {
    type.Field("_start", &MazeGameSystem::_start);
    type.Field("_player", &MazeGameSystem::_player);
    type.Field("_collectibleUi", &MazeGameSystem::_collectibleUi);
    type.Field("_camera", &MazeGameSystem::_camera);
    type.Field("_scene", &MazeGameSystem::_scene);
    type.Field("_trapDamage", &MazeGameSystem::_trapDamage);
    type.Field("_endDelay", &MazeGameSystem::_endDelay);
    type.Field("_audioSettings", &MazeGameSystem::_audioSettings);
    type.Field("_hintDelay", &MazeGameSystem::_hintDelay);
}

bool MazeGameSystem::Active() const {
    return GetAnimator()->GetBool("Active");
}

void MazeGameSystem::SetActive(bool active) {
    GetAnimator()->SetBool("Active", active);
}

bool MazeGameSystem::Complete() const {
    return GetAnimator()->GetBool("Complete");
}

void MazeGameSystem::SetComplete(bool complete) {
    GetAnimator()->SetBool("Complete", complete);
}

bool MazeGameSystem::ShowHint() const {
    return GetAnimator()->GetBool("ShowHint");
}

void MazeGameSystem::SetShowHint(bool showHint) {
    GetAnimator()->SetBool("ShowHint", showHint);
}

void MazeGameSystem::Intro() {
    GetAnimator()->SetTrigger("Intro");
}

void MazeGameSystem::Exit() {
    GetAnimator()->SetTrigger("Exit");
}

void MazeGameSystem::Initialize() {
    const Handle<Camera> mainCamera = Camera::Main();
    // The intro is then not started, so "Active" isn't awaited and no result is reported.
    if (!mainCamera) return Log::Error("Main camera does not exist to assign to.");

    // Stays off until the elements are ready; `Initializing` turns it on again just before the
    // intro. The target is set and synced meanwhile, so it starts from the main camera's place.
    _camera->Object().SetActive(false);
    _camera->Target = &mainCamera->GetTransform();
    _camera->Sync();
    if (const Handle<SceneObject> content = Scenes::FindTagged(ContentTag)) _scene->Target = &content->GetTransform();
    StartRoutine(Initializing());
}

void MazeGameSystem::Deinitialize() {
    if (_player) _player->Cleanup();
    // The list is emptied before the elements are cleaned up. Handles may have lost their object
    // by now, hence the test.
    for (const Handle<IMazeElement>& element : std::exchange(_elements, {})) {
        if (!element) continue;
        element->OnInteraction.Remove(this);
        element->Cleanup();
    }
    StopAllRoutines();
}

Routine MazeGameSystem::Initializing() {
    // Inactive children are included, so a collectible that is still hidden counts towards the
    // total.
    _elements = Object().GetComponentsInChildren<IMazeElement>(Inactive::Include);
    // Loops over a copy, because `Deinitialize` can empty `_elements` while this routine waits in
    // the loop, which would invalidate the iteration.
    for (const Handle<IMazeElement>& element : std::vector{_elements}) {
        if (element.As<MazeCollectibleElement>()) ++_totalCollectibles;
        co_await element->Setup();
        element->OnInteraction.Add(this, &MazeGameSystem::OnInteraction);
    }
    _camera->Object().SetActive(true);
    Intro();
    co_await Until{[this] { return Active(); }};
    // The player is set up only after the intro has made the game active, and before `Hinting`
    // asks whether it has moved.
    _player->Setup(_start);
    StartRoutine(Hinting());
}

Routine MazeGameSystem::Hinting() {
    co_await Seconds{_hintDelay};
    SetShowHint(true);
    co_await Until{[this] { return _player->HasMoved(); }};
    SetShowHint(false);
}

Routine MazeGameSystem::Finishing() {
    // "Active" stays set during the delay and the exit, so this flag is what makes `OnInteraction`
    // ignore traps, walls and pickups after the win.
    _ending = true;
    co_await Seconds{_endDelay};
    Exit();
    // The result waits for the animator to clear "Active", so the exit has played before the owner
    // hears of the win.
    co_await Until{[this] { return !Active(); }};
    OnFinished(true);
}

void MazeGameSystem::OnInteraction(MazeElementType type, int index) {
    // Drops contacts made during the intro, when elements already have their listener but the
    // player isn't set up yet.
    if (!Active() || _ending) return;
    switch (type) {
        case MazeElementType::Collectible: Collect(index); break;
        case MazeElementType::Trap:
            _player->Hit(_trapDamage);
            Device::Vibrate();
            break;
        case MazeElementType::Goal:
            // The goal may be entered again before the end, and the running routine keeps a second
            // one from starting. In a maze without collectibles 0 >= 0 holds, so the goal wins at
            // once.
            if (HasCollectedAll() && !_finishGame.IsRunning()) _finishGame = StartRoutine(Finishing());
            break;
        case MazeElementType::Wall:
            for (const MazeSound& sound : _audioSettings.HitWall) sound.Play();
            Device::Vibrate();
            break;
    }
}

void MazeGameSystem::Collect(int index) {
    // Every index used by a collectible needs an entry here, as the symbol is used without a test.
    const Handle<Flicker> symbol = _collectibleUi.at(index);
    ++_currentCollectibles;
    StartRoutine(symbol->RenderTo(1));
    for (const CollectibleMazeSound& sound : _audioSettings.Collectible) {
        // Compares with the number picked up so far, not with the index: a sound set to 2 plays at
        // the second pickup, whichever collectible that is.
        if (sound.Collectible == _currentCollectibles || sound.Collectible == CollectibleMazeSound::EveryPickup)
            sound.Play();
    }
    // Written at each pickup: with three collectibles it is false after the first two and true
    // after the third.
    SetComplete(HasCollectedAll());
}

VANTEL_TYPE(MazeGameSystem);

} // namespace Pelmar::Venturis
