/*
 * Fills a tray row: each added node is made from the row's current template under its content
 * holder.
 */
#include "shell/bts/UIAsset_CollectionItem.h"

#include "content/localization/LocalizationService.h"
#include "engine/reflect/Type.h"

using namespace Vantel;
using namespace Pelmar;

void UIAsset_CollectionItem::Describe(Type<UIAsset_CollectionItem>& type) {
    type.Field("Header", &UIAsset_CollectionItem::Header);
    type.Field("_horizontalContent", &UIAsset_CollectionItem::_horizontalContent);
    type.Field("_nodeTemplate", &UIAsset_CollectionItem::_nodeTemplate);
}
VANTEL_TYPE(UIAsset_CollectionItem);

Handle<UIAsset_CollectionNode> UIAsset_CollectionItem::AddCollectionItem(const ExperienceData& data) {
    // Set again with each node, to the same title while all come from one record. A row that gets
    // no node keeps the template's header.
    SetHeader(Services::Service::Get<Services::LocalizationService>()->Get(data.BtsCollectionTrayTitle));
    return _nodeTemplate->Instantiate(_horizontalContent)->GetComponent<UIAsset_CollectionNode>();
}
