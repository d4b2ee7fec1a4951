/*
 * Builds the scrolling list of experiences from the catalogue, one entry for each record, each
 * hung below the one before. Taps on an entry come out as this loader's events, with separate ones
 * for open and locked experiences. The entries, the fitter's list of elements and the scroller's
 * drag references describe the same buttons, so they are built in that order and the first two are
 * emptied together on unloading.
 */
#include "shell/timeline/PanelLoader_Timeline.h"

#include "engine/device/Screen.h"
#include "engine/reflect/Type.h"
#include "shell/catalogue/ResourceService.h"
#include "shell/timeline/PelmarButton_Timeline.h"
#include "shell/timeline/TimelineScroller.h"
#include "ui/graphics/PelmarText.h"
#include "ui/layout/PelmarContentFitter.h"
#include "ui/layout/PelmarTargetAnchor.h"

using namespace Vantel;

namespace Pelmar {

void PanelLoader_Timeline::PanelComponents::Describe(Type<PanelComponents>& type) {
    type.Field("TimelineScroller", &PanelComponents::TimelineScroller);
    type.Field("EntryTemplate", &PanelComponents::EntryTemplate);
    type.Field("NodeCounterText", &PanelComponents::NodeCounterText);
}

void PanelLoader_Timeline::Describe(Type<PanelLoader_Timeline>& type) {
    type.Field("_panel", &PanelLoader_Timeline::_panel);
    type.Field("_canvasSize", &PanelLoader_Timeline::_canvasSize);
}
VANTEL_TYPE(PanelLoader_Timeline);

Routine PanelLoader_Timeline::LoadAssets() {
    UpdateNodeCounter();
    co_await BuildTimeline();
}

void PanelLoader_Timeline::UpdateNodeCounter() {
    const Services::ResourceService& catalogue = ResourceService();
    _panel.NodeCounterText->SetText(NodeCount(catalogue.GetTotalNodesCollected(), catalogue.GetTotalNodesToCollect()));
}

Routine PanelLoader_Timeline::BuildTimeline() {
    // Found before any entry is added, as AddEntry() appends to its elements.
    _contentFitter = _panel.TimelineScroller->ScrollContent->GetComponent<UI::PelmarContentFitter>();
    std::vector<Shared<ExperienceData>> records = ResourceService().GetExperiences();
    // Screens less than twice as high as they are wide lose the last record: 1080 by 1920 drops
    // it, 1080 by 2400 keeps it.
    if (!records.empty() && Screen::Height() < 2 * Screen::Width()) records.pop_back();

    const int collected = ResourceService().GetTotalNodesCollected();
    // Reaching the requirement is enough: with 5 nodes required, 4 collected leave the entry
    // locked and 5 open it.
    for (const Shared<ExperienceData>& record : records) AddEntry(record, collected < record->RequiredNodesToUnlock);
    // Worked out after the loop, because it measures the first entry.
    _contentFitter->VerticalPadding = SnapPadding();
    _panel.TimelineScroller->BuildButtonDragReferences();
    co_await NextFrame{};
}

void PanelLoader_Timeline::AddEntry(const Shared<ExperienceData>& record, bool locked) {
    const Handle<SceneObject> object = _panel.EntryTemplate->Instantiate(_panel.TimelineScroller->ScrollContent);
    object->SetName(record->Name());

    const auto entry = object->GetComponent<UI::PelmarButton_Timeline>();
    entry->Setup(record, locked);
    entry->SetTimelineContent(record->Type);
    // The handlers capture the shared record, which keeps it alive for as long as they exist.
    entry->OnUp.Add(this, [this, record](const auto&) { Evt_TappedExperience.Raise(record); });
    entry->OnDisabledUp.Add(this, [this, record](const auto&) { Evt_TappedLockedExperience.Raise(record); });
    entry->Evt_CheckRect.Add(&*_panel.TimelineScroller, &TimelineScroller::Evt_CheckRectTransform);

    // Must come before the entry joins the list, where the last button is still the one above;
    // afterwards the entry would be anchored to itself.
    PlaceBelowLastEntry(*entry);
    _contentFitter->VerticalContentElements.emplace_back(&entry->GetRect());
    _timelineButtons.push_back(entry);
}

void PanelLoader_Timeline::PlaceBelowLastEntry(UI::PelmarButton_Timeline& entry) const {
    const auto anchor = entry.GetComponent<UI::PelmarTargetAnchor>();
    if (_timelineButtons.empty()) {
        // The first entry has nothing to hang from, so it loses its anchor and is put at height 0,
        // keeping its x.
        anchor->Destroy();
        entry.GetRect().SetLocalPosition({entry.GetRect().LocalPosition().x, 0, 0});
    } else {
        anchor->Padding = PaddingBetweenElements;
        anchor->Target = &_timelineButtons.back()->GetRect();
    }
}

/// What makes the scroll range a whole number of slots.
int PanelLoader_Timeline::SnapPadding() const {
    const float entryHeight = _timelineButtons.empty() ? 0 : _timelineButtons.front()->GetRect().Height();
    // Covers an empty list too, and keeps a height of 0 from reaching the division.
    if (entryHeight <= 0) return 0;
    const float rest = std::fmod(_canvasSize->Height(), entryHeight);
    // Goes to the nearer side, so the padding can be negative. If entries and slots were both 300
    // high, a canvas of 1900 would leave 100 and give 100, while one of 2000 would leave 200 and
    // give -100.
    return RoundToInt(rest < TimelineScroller::SlotHeight / 2 ? rest : rest - TimelineScroller::SlotHeight);
}

void PanelLoader_Timeline::UnloadAssets() {
    // The list is emptied by the exchange, so the next build again treats its first entry as the
    // top one.
    for (const auto& entry : std::exchange(_timelineButtons, {})) {
        entry->Cleanup();
        entry->Object().Destroy();
    }
    // The fitter is unset if the timeline was never built. Its elements point at the rectangles of
    // the entries just destroyed, so they must go too.
    if (_contentFitter) _contentFitter->VerticalContentElements.clear();
}

} // namespace Pelmar
