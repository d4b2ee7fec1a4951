/*
 * Shows one of a node's pictures as its thumbnail, taking the paths from the data that its button
 * holds.
 */
#include "shell/bts/UIAsset_CollectionNode.h"

#include "content/fetch/LoadSprite.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar {

VANTEL_TYPE(UI::PelmarButton_Bts);

void UIAsset_CollectionNode::Describe(Type<UIAsset_CollectionNode>& type) {
    type.Field("_collectionImage", &UIAsset_CollectionNode::_collectionImage);
    type.Field("btsButton", &UIAsset_CollectionNode::btsButton);
}
VANTEL_TYPE(UIAsset_CollectionNode);

void UIAsset_CollectionNode::SetUp(int index) {
    const std::vector<std::string>& pictures = btsButton->Data().Content;
    // A node without pictures passes here with index 0 and keeps the image it was made with.
    if (index < 0 || index >= std::ssize(pictures)) return;
    Extensions::LoadSprite(_collectionImage, pictures.at(index), {}, /*setNativeSize=*/false, {},
                           /*useAssetService=*/false);
}

} // namespace Pelmar
