#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Event.h"
#include "trainer/game/GameComponent.h"
#include "trainer/theme/Theme.h"
#include "trainer/theme/ThemeFile.h"

namespace Vantel {
class Sprite;
}

namespace KavrenTrainer {

class ThemedUI;

/// Loads the file of the current theme from the bundles, answers for its messages and pictures, and dresses every
/// `ThemedUI`. A file is applied whole or not at all, and the one before it stays in force until then.
class ThemeController final : public GameComponent {
public:
    using ThemeChangedDelegate = Vantel::Event<THEME>::Callback;

    /// Raised twice for each file: before the themed elements are dressed, and after.
    Vantel::Event<THEME> OnThemeChanged;
    /// Raised with the reason when a file is missing or unusable, and never from within `SetTheme`. The file applied
    /// before, if any, stays in force, and the controller is ready again.
    Vantel::Event<std::string> OnThemeFailed;

    THEME CurrentTheme = THEME::NONE;
    Vantel::Color Primary = Vantel::Color::White;
    Vantel::Color Secondary = Vantel::Color::White;

    /// Starts loading the theme's file, if it has one.
    void SetTheme(THEME theme);
    /// Whether any file has been applied; and whether that of the current theme has.
    bool themeLoaded() const { return _themeLoaded; }
    bool IsReady() const { return _themeLoaded && !_loading; }

    /// In upper case; empty when the theme has none.
    std::string GetMessage(THEME_ASSET asset) const;
    Vantel::Shared<Vantel::Sprite> GetSpriteAsset(THEME_ASSET asset) const;
    void alertThemeChanged() { OnThemeChanged.Raise(CurrentTheme); }

private:
    Vantel::Routine Loading(std::string name);
    void Apply(const std::string& text);

    std::optional<ThemeFile> _file;
    std::vector<Vantel::Handle<ThemedUI>> uiObjects;
    bool _themeLoaded = false;
    bool _loading = false;
};

} // namespace KavrenTrainer
