#pragma once

#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "shell/bts/UIAsset_CollectionNode.h"

/// One row of the collection tray: an experience's title over its nodes.
class UIAsset_CollectionItem final : public Pelmar::UI::PelmarUIAsset {
public:
    static void Describe(Vantel::Type<UIAsset_CollectionItem>& type);

    /// Adds a node that is not set up yet, and gives the row the record's title.
    Vantel::Handle<Pelmar::UIAsset_CollectionNode> AddCollectionItem(const Pelmar::ExperienceData& data);
    void SetHeader(std::string text) { Header->SetText(std::move(text)); }
    /// In place of the row's own, for the nodes added from now on.
    void UseNodeTemplate(Vantel::Shared<Vantel::Template> node) { _nodeTemplate = std::move(node); }

    Vantel::Handle<Vantel::Text> Header;

private:
    Vantel::Handle<Vantel::RectTransform> _horizontalContent;
    Vantel::Shared<Vantel::Template> _nodeTemplate;
};
