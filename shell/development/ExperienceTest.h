#pragma once

#include "engine/scene/Component.h"
#include "shell/catalogue/AssetsData.h"

namespace Vantel {
class Camera;
class RawImage;
class Slider;
class Text;
} // namespace Vantel

namespace Pelmar {

class Experience;
class PanelLoader_Experience;

/// Plays one experience without the rest of the hub. The experience that is placed in the scene only says which: it is
/// replaced by the template of the first record whose name holds its own.
class ExperienceTest final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<ExperienceTest>& type);

    /// As in "01:15:250". Minutes wrap at 60.
    static std::string FormatTime(float seconds);

    Vantel::Routine Load();
    const Vantel::Handle<Experience>& CurrentExperience() const { return _currentExperience; }

    // These do nothing until there is an experience.
    void ToggleEvt_TimelineControls_PausePlay(bool paused);
    void ToggleEvt_TimelineControls_Reset();
    void SliderEvt_TimelineControls_StartScrubbing();
    void SliderEvt_TimelineControls_Scrub();
    void SliderEvt_TimelineControls_StopScrubbing();
    void ButtonEvt_TimelineControls_AddFive();

private:
    void OnStart() override { StartRoutine(Load()); }
    void OnStep() override;
    Vantel::Shared<ExperienceData> RecordFor(std::string_view objectName) const;

    Vantel::Shared<AssetsData> _experienceData;
    Vantel::Handle<PanelLoader_Experience> _loader;
    Vantel::Handle<Vantel::Slider> _slider;
    Vantel::Handle<Vantel::Text> _timeText;
    Vantel::Handle<Vantel::Camera> _camera;
    Vantel::Handle<Vantel::RawImage> _rawImage;
    Vantel::Handle<Experience> _currentExperience;
};

} // namespace Pelmar
