/*
 * Loads a theme's file in a routine, applies it, and then answers look-ups from it. `SetTheme`
 * starts `Loading`, which hands the text to `Apply`; that replaces the file and colours, dresses
 * the elements and raises the change event on both sides of the dressing. `_loading` and
 * `_themeLoaded` together tell listeners whether the words they ask for are those of the current
 * theme.
 */
#include "trainer/theme/ThemeController.h"

#include <fmt/format.h>

#include "engine/assets/TextAsset.h"
#include "engine/reflect/Data.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Wait.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"
#include "engine/scene/Scenes.h"
#include "trainer/game/GameManager.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"
#include "trainer/theme/ResourceLoader.h"
#include "trainer/theme/ThemedUI.h"

using namespace Vantel;

namespace KavrenTrainer {

VANTEL_TYPE(ThemeController);

void ThemeController::SetTheme(THEME theme) {
    Log::Info("THEME: {}", EnumName(theme));
    CurrentTheme = theme;
    if (theme != THEME::KAVREN && theme != THEME::DRAVIK && theme != THEME::DROID) return;
    // A load still under way is dropped, so that an earlier request cannot finish late and replace
    // the newer theme.
    StopAllRoutines();
    _loading = true;
    // `DROID` has no file of its own and takes the Kavren one.
    StartRoutine(Loading(theme == THEME::DRAVIK ? "DravikTheme" : "KavrenTheme"));
}

Routine ThemeController::Loading(std::string name) {
    Shared<TextAsset> file;
    co_await ResourceLoader::LoadResourceAsync<TextAsset>(name, [&](Shared<TextAsset> loaded) { file = loaded; });
    // Without a bundle for the name the callback is not run, and `file` is still empty.
    if (!file) {
        // The load may have ended without waiting at all. The extra frame keeps the event from
        // being raised inside `SetTheme`.
        co_await NextFrame{};
        _loading = false;
        OnThemeFailed.Raise(fmt::format("No loaded bundle holds the theme [{}].", name));
        co_return;
    }
    try {
        Apply(file->Text());
    } catch (const DataError& error) {
        // Cleared before the event, because listeners such as the start screen ask `IsReady` in
        // their handlers.
        _loading = false;
        OnThemeFailed.Raise(fmt::format("The theme [{}] is unusable: {}", name, error.what()));
    }
}

void ThemeController::Apply(const std::string& text) {
    Log::Info(text);
    // `Parse` throws before anything is assigned, so a bad file leaves the old one and its colours
    // untouched.
    _file = ThemeFile::Parse(text);
    Log::Info("There are {} images in config", _file->images.size());
    for (const auto& [key, path] : _file->images) Log::Info("Adding image {} at path {}", key, path);
    Primary = _file->primary;
    Secondary = _file->secondary;
    // `_loading` is still true here, so a listener that needs a ready theme waits for the second
    // call.
    alertThemeChanged();

    uiObjects = Scenes::FindAll<ThemedUI>(Inactive::Include);
    for (const Handle<ThemedUI>& element : uiObjects) {
        if (element->Enabled()) element->Init();
    }
    _themeLoaded = true;
    _loading = false;
    alertThemeChanged();
}

std::string ThemeController::GetMessage(THEME_ASSET asset) const {
    std::string key = EnumName(asset);
    Log::Info("Trying to load message {}", key);
    if (!_file) return {};

    if (asset == THEME_ASSET::START_WELCOME) {
        const Shared<DifficultyLevel> level = manager()->difficulty->current();
        key = "START_WELCOME_PHASE_";
        if (!level || level->phase < 1 || level->phase > DifficultyLevel::LastPhase) return key;
        // The welcome depends on the current level: in phase 2 the key becomes
        // "START_WELCOME_PHASE_2".
        key += std::to_string(level->phase);
    }
    const auto found = _file->messages.find(key);
    return found == _file->messages.end() ? std::string{} : Strings::Upper(found->second);
}

Shared<Sprite> ThemeController::GetSpriteAsset(THEME_ASSET asset) const {
    if (!_file) return {};
    Log::Info("Trying to load image {}", EnumName(asset));
    // The look-up has two steps: the asset's name leads to a sprite name in the file, and that to
    // a sprite in the bundles. A miss in either gives an empty result.
    const auto found = _file->images.find(EnumName(asset));
    if (found == _file->images.end()) return {};

    Log::Info(found->second);
    const Shared<Sprite> sprite = ResourceLoader::Load<Sprite>(found->second);
    Log::Info("return sprite: {}", sprite ? sprite->Name() : "");
    return sprite;
}

} // namespace KavrenTrainer
