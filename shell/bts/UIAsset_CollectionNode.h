#pragma once

#include "engine/canvas/Image.h"
#include "shell/bts/PelmarButton_Bts.h"
#include "ui/PelmarUIAsset.h"

namespace Pelmar {

/// One node of the collection tray, with its thumbnail.
class UIAsset_CollectionNode final : public UI::PelmarUIAsset {
public:
    static void Describe(Vantel::Type<UIAsset_CollectionNode>& type);

    /// Loads that picture of the button's node as the thumbnail, if the node has it.
    void SetUp(int index);

    Vantel::Handle<UI::PelmarButton_Bts> btsButton;

private:
    Vantel::Handle<Vantel::Image> _collectionImage;
};

} // namespace Pelmar
