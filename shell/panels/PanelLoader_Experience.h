#pragma once

#include "engine/scene/Event.h"
#include "shell/catalogue/ExperienceData.h"
#include "shell/panels/PanelLoader.h"

namespace Vantel {
class Slider;
class Template;
} // namespace Vantel

namespace Pelmar {

class Experience;
class Node_Bts;
class Node_Character;
class User;

namespace UI {
class PelmarButton;
class PelmarTargetAnchor;
class PelmarText;
} // namespace UI

/// The screen of a playing experience. It makes the experience under the AR container, passes its events on, and keeps
/// the playback controls in step with it. It forgets its record on unloading, so each entry needs one assigned.
class PanelLoader_Experience final : public PanelLoader {
public:
    struct PanelComponents {
        static void Describe(Vantel::Type<PanelComponents>& type);

        Vantel::Handle<UI::PelmarButton> TimelinePausePlayToggle; ///< On while the experience is paused.
        Vantel::Handle<Vantel::Slider> TimelineSlider;
        Vantel::Handle<User> _user;
        // The rest may be left out.
        Vantel::Handle<UI::PelmarText> NodeCounterText;
        /// The menu's entry, and this screen's entry that it is to follow.
        Vantel::Handle<UI::PelmarTargetAnchor> InstructionsButton;
        Vantel::Handle<Vantel::RectTransform> Anchor;
    };

    static void Describe(Vantel::Type<PanelLoader_Experience>& type);

    void AssignData(Vantel::Shared<ExperienceData> data) { Data = std::move(data); }
    /// Throws when the experience cannot be loaded or set up, and leaves nothing of it behind.
    Vantel::Routine LoadAssets() override;
    void UnloadAssets() override;
    void UpdateNodeCounter();

    Vantel::Shared<ExperienceData> Data;
    Vantel::Handle<Pelmar::Experience> Experience;

    Vantel::Event<Vantel::Handle<Pelmar::Experience>> Evt_TimelinePause;
    Vantel::Event<Vantel::Handle<Pelmar::Experience>> Evt_TimelinePlay;
    Vantel::Event<Vantel::Handle<Pelmar::Experience>> Evt_TimelineReset;
    Vantel::Event<Vantel::Handle<Pelmar::Experience>> Evt_TimelineComplete;
    Vantel::Event<Vantel::Handle<Node_Character>, bool> Evt_TappedCharacter;
    Vantel::Event<Vantel::Handle<Node_Bts>, bool> Evt_CollectedBts;

private:
    void OnStep() override;
    void Stage(const Vantel::Template& source);
    void RelayEvents();

    PanelComponents _panel;
};

} // namespace Pelmar
