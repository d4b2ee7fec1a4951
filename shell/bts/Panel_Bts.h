#pragma once

#include <optional>

#include "engine/scene/Template.h"
#include "shell/catalogue/ExperienceData.h"
#include "shell/panels/Panel.h"

namespace Vantel {
class AudioClip;
class AudioSource;
class Image;
class Text;
} // namespace Vantel

namespace Pelmar {

class Experience;
class UIAsset_BTSVisualizer;
class VisualizerManager;

/// The player of a behind-the-scenes node: a slideshow to its spoken clip, while the experience waits. Nothing that one
/// opening started reaches the next. Its own object stays active, since it runs the timers.
class Panel_Bts final : public Panel {
public:
    struct PanelComponents {
        static void Describe(Vantel::Type<PanelComponents>& type);

        Vantel::Shared<Vantel::Template> SlideTemplate;
        Vantel::Handle<Vantel::RectTransform> ImageContentHolder;
        Vantel::Handle<Vantel::Text> BTSTitle;
        Vantel::Handle<Vantel::Text> BTSDescription;
        std::vector<Vantel::Handle<VisualizerManager>> _visualizerManagers;
    };

    static void Describe(Vantel::Type<Panel_Bts>& type);

    /// Pauses the experience, which may be empty, and builds. If that fails, the experience goes on as it did.
    Vantel::Routine Show(BtsData data, Vantel::Handle<Experience> experience, std::function<void()> onBuilt);
    /// A clip that does not load is logged; the player is then empty, and `onComplete` is not called.
    Vantel::Routine Build(BtsData data, std::function<void()> onComplete);
    /// `onClipEnded` comes half a second after the clip's end, unless the player was stopped.
    void Play(std::function<void()> onClipEnded);
    /// Lets the experience go on, and clears the player once it has had the time to fade out.
    Vantel::Routine Hide();
    void Stop();
    void Clear();
    /// The share of the clip that has been played; 0 unless it is playing.
    float Time01() const;

    std::optional<BtsData> Data;

private:
    void OnStep() override;
    void ReleaseExperience();
    Vantel::RoutineHandle AddSlide(const std::string& path);
    void ShowOnlyTopSlide();
    Vantel::Routine TurningSlide();

    PanelComponents _panel;
    Vantel::Handle<Vantel::AudioSource> _btsAudioSource;
    Vantel::Handle<Vantel::Image> _progress; ///< May be empty; else filled as far as the clip has played.
    float _durationBetweenContent = 5;       ///< How long a slide stays, in seconds.

    Vantel::Handle<Experience> _experience;
    bool _wasPaused = false;
    Vantel::Shared<Vantel::AudioClip> _btsClip;
    std::vector<Vantel::Handle<UIAsset_BTSVisualizer>> _visualizers; ///< The slides.
    std::size_t _index = 0;                                          ///< Of the slide on top.
    bool _isPlaying = false;
    float _timer = 0;
    Vantel::RoutineHandle _closeTimer;
    Vantel::RoutineHandle _turning;
    int _contentId = 0; ///< Moves on with each clearing, which tells a routine that waited that it is too late.
};

} // namespace Pelmar
