#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "shell/catalogue/ExperienceData.h"
#include "shell/panels/PanelLoader.h"

namespace Pelmar {

class TimelineScroller;

namespace UI {
class PelmarButton_Timeline;
class PelmarContentFitter;
class PelmarText;
} // namespace UI

/// The timeline screen: a column with an entry for each record of the catalogue. It is built afresh on every visit, so
/// that its locks are up to date. The last record is a filler, which only a screen twice as high as wide shows.
class PanelLoader_Timeline final : public PanelLoader {
public:
    struct PanelComponents {
        static void Describe(Vantel::Type<PanelComponents>& type);

        Vantel::Handle<Pelmar::TimelineScroller> TimelineScroller;
        Vantel::Shared<Vantel::Template> EntryTemplate;
        Vantel::Handle<UI::PelmarText> NodeCounterText;
    };

    static constexpr float PaddingBetweenElements = 0;

    static void Describe(Vantel::Type<PanelLoader_Timeline>& type);

    Vantel::Routine LoadAssets() override;
    void UnloadAssets() override;
    Vantel::Routine BuildTimeline();
    void UpdateNodeCounter();

    Vantel::Event<Vantel::Shared<ExperienceData>> Evt_TappedExperience;
    Vantel::Event<Vantel::Shared<ExperienceData>> Evt_TappedLockedExperience;

private:
    void AddEntry(const Vantel::Shared<ExperienceData>& record, bool locked);
    void PlaceBelowLastEntry(UI::PelmarButton_Timeline& entry) const;
    int SnapPadding() const;

    PanelComponents _panel;
    Vantel::Handle<Vantel::RectTransform> _canvasSize; ///< As high as the scroller's view.
    Vantel::Handle<UI::PelmarContentFitter> _contentFitter;
    std::vector<Vantel::Handle<UI::PelmarButton_Timeline>> _timelineButtons;
};

} // namespace Pelmar
