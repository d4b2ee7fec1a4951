/*
 * Builds a row of node buttons for each experience that has nodes, then shows, counts and sizes
 * those rows on demand. `Build` fills the row and button lists, and `UpdateVisibleNodes` only
 * switches what is in them, so the build has to come first. Rows are found by their position,
 * which has to agree with the index that the catalogue gives. A tap leaves the panel as an event
 * that carries the node.
 */
#include "shell/bts/Panel_CollectionTray.h"

#include "engine/reflect/Type.h"
#include "shell/bts/UIAsset_CollectionItem.h"
#include "shell/catalogue/ResourceService.h"
#include "ui/dragging/PelmarScroller.h"

using namespace Vantel;

namespace Pelmar {
namespace {

// In canvas units.
constexpr float RowHeight = 592;
constexpr float FrameHeight = 400;
// Two rows take 2 * 592 + 400 = 1584 and fit; three would take 2176 and are held to this height.
constexpr float MaxHeight = 1811;

} // namespace

void Panel_CollectionTray::PanelComponents::Describe(Type<PanelComponents>& type) {
    type.Field("NodeTemplate", &PanelComponents::NodeTemplate);
    type.Field("RowTemplate", &PanelComponents::RowTemplate);
    type.Field("CollectionTray", &PanelComponents::CollectionTray);
    type.Field("NodeCounterText", &PanelComponents::NodeCounterText);
    type.Field("ParentCanvas", &PanelComponents::ParentCanvas);
    type.Field("TopCloseButton", &PanelComponents::TopCloseButton);
    type.Field("Scroller", &PanelComponents::Scroller);
}

void Panel_CollectionTray::Describe(Type<Panel_CollectionTray>& type) {
    type.Field("_panel", &Panel_CollectionTray::_panel);
}
VANTEL_TYPE(Panel_CollectionTray);

Routine Panel_CollectionTray::Build() {
    const Services::ResourceService& catalogue = ResourceService();
    for (const Shared<ExperienceData>& record : catalogue.GetExperiences()) {
        // The same test by which `GetExperienceDataIdx` counts, so row i belongs to index i.
        // Changing one without the other would show the wrong row.
        if (!record->BtsNodes.empty()) AddRow(*record);
    }
    UpdateNodeCounter(catalogue.GetTotalNodesCollected(), catalogue.GetTotalNodesToCollect());
    co_await NextFrame{};
}

void Panel_CollectionTray::AddRow(const ExperienceData& record) {
    const auto row = _panel.RowTemplate->Instantiate(_panel.CollectionTray)->GetComponent<UIAsset_CollectionItem>();
    if (_panel.NodeTemplate) row->UseNodeTemplate(_panel.NodeTemplate);
    for (const BtsData& data : record.BtsNodes) {
        const Handle<UIAsset_CollectionNode> node = row->AddCollectionItem(record);
        node->Object().SetName(data.Tag);
        node->btsButton->Setup(data);
        // The handler keeps its own copy of the node, as it runs long after this loop.
        node->btsButton->OnUp.Add(this, [this, data](const auto&) { Evt_TappedBTS.Raise(data); });
        // Reads the pictures from the button's data, so it has to follow the button's `Setup`.
        node->SetUp(0);
        _btsButtons.push_back(node->btsButton);
    }
    _nodeCollections.push_back(row);
}

void Panel_CollectionTray::UpdateVisibleNodes(const Shared<ExperienceData>& data) {
    const Services::ResourceService& catalogue = ResourceService();
    _panel.Scroller->ResetScrollerToStart();

    // An experience without nodes has no row, and would get an empty frame that counts none of none: it is shown
    // the whole collection instead, as the timeline is.
    const bool one = data && !data->BtsNodes.empty();
    const int shown = one ? catalogue.GetExperienceDataIdx(data) : -1;
    const int rows = static_cast<int>(_nodeCollections.size());
    // A record that the catalogue does not know has the index -1, which matches no row and hides
    // them all.
    for (int i = 0; i < rows; ++i) _nodeCollections[i]->Object().SetActive(!one || i == shown);
    FitRows(one ? 1 : rows);

    if (one) {
        UpdateNodeCounter(catalogue.GetNodesCollected(data), static_cast<int>(data->BtsNodes.size()));
    } else {
        UpdateNodeCounter(catalogue.GetTotalNodesCollected(), catalogue.GetTotalNodesToCollect());
    }
    // Covers the hidden rows too. Nodes collected since the last call become tappable here and not
    // before.
    for (const auto& button : _btsButtons) button->SetDisabled(!catalogue.IsNodeCollected(button->Data()));
}

void Panel_CollectionTray::FitRows(int rows) {
    const float height = std::min(static_cast<float>(rows) * RowHeight + FrameHeight, MaxHeight);
    GetRectTransform()->SetHeight(height);
    // The button takes what the tray leaves of the canvas, so the two heights add up to the canvas
    // height.
    _panel.TopCloseButton->SetHeight(_panel.ParentCanvas->Height() - height);
}

void Panel_CollectionTray::UpdateNodeCounter(int collected, int total) {
    _panel.NodeCounterText->SetText(NodeCount(collected, total));
}

} // namespace Pelmar
