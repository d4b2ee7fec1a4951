#pragma once

#include "core/records/SerializableDictionary.h"
#include "shell/app/ShellEnums.h"
#include "shell/panels/Panel.h"

namespace Pelmar {

namespace UI {
class PelmarContentFitter;
class PelmarText;
} // namespace UI

/// Writes the text of the banner that is about to be shown, from the values that it was last given.
class Panel_Banners final : public Panel {
public:
    struct BannerElements {
        static void Describe(Vantel::Type<BannerElements>& type);

        Vantel::Handle<Vantel::RectTransform> RectTransform;
        Vantel::Handle<UI::PelmarText> Body;
    };

    using BannerDict = SerializableDictionary<BannerContent, BannerElements>;

    struct PanelComponents {
        static void Describe(Vantel::Type<PanelComponents>& type);

        /// Its first vertical element is the banner that is shown.
        Vantel::Handle<UI::PelmarContentFitter> ContentFitter;
        BannerDict Banners;
    };

    static void Describe(Vantel::Type<Panel_Banners>& type);

    /// Both throw for a content that the scene does not map.
    void LoadBanner(BannerContent banner);
    const BannerElements& GetBanner(BannerContent banner) const;

    void SetSelectedCharacter(std::string key) { _selectedcharacter = std::move(key); }
    void SetUnlockedExperience(std::string key) { _unlockedExperience = std::move(key); }
    void SetCompletedExperience(std::string key) { _completedExperience = std::move(key); }
    void SetUnlockRequirement(int number) { _unlockRequirement = number; }

private:
    PanelComponents _panel;
    // Localisation keys.
    std::string _selectedcharacter;
    std::string _unlockedExperience;
    std::string _completedExperience;
    int _unlockRequirement = 0;
};

} // namespace Pelmar
