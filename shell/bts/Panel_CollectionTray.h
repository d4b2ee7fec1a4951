#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "shell/catalogue/ExperienceData.h"
#include "shell/panels/Panel.h"

class UIAsset_CollectionItem;

namespace Vantel {
class Text;
}

namespace Pelmar {

namespace UI {
class PelmarButton_Bts;
class PelmarScroller;
} // namespace UI

/// Lists the behind-the-scenes nodes, a row for each experience that has any. Only a collected one can be tapped.
class Panel_CollectionTray final : public Panel {
public:
    struct PanelComponents {
        static void Describe(Vantel::Type<PanelComponents>& type);

        /// Of a `UIAsset_CollectionNode`. Every row makes its nodes of it; without one, of the row's own.
        Vantel::Shared<Vantel::Template> NodeTemplate;
        Vantel::Shared<Vantel::Template> RowTemplate;
        Vantel::Handle<Vantel::RectTransform> CollectionTray; ///< Holds the rows.
        Vantel::Handle<Vantel::Text> NodeCounterText;
        Vantel::Handle<Vantel::RectTransform> ParentCanvas;
        Vantel::Handle<Vantel::RectTransform> TopCloseButton; ///< Covers the screen above the tray.
        Vantel::Handle<UI::PelmarScroller> Scroller;
    };

    static void Describe(Vantel::Type<Panel_CollectionTray>& type);

    /// Once, after the catalogue has loaded.
    Vantel::Routine Build();
    /// Shows that experience's row or, without one or for one without nodes, every row, and sizes its own rectangle
    /// to them.
    void UpdateVisibleNodes(const Vantel::Shared<ExperienceData>& data);
    void UpdateNodeCounter(int collected, int total);

    Vantel::Event<BtsData> Evt_TappedBTS;

private:
    void AddRow(const ExperienceData& record);
    void FitRows(int rows);

    PanelComponents _panel;
    std::vector<Vantel::Handle<UIAsset_CollectionItem>> _nodeCollections;
    std::vector<Vantel::Handle<UI::PelmarButton_Bts>> _btsButtons;
};

} // namespace Pelmar
