/*
 * Describes the panel handles that `PanelRefs` keeps private, pairing a name with a member
 * pointer, and registers the type. A handle added to the class needs its own entry here to be part
 * of that description.
 */
#include "shell/app/PanelRefs.h"

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar {

void PanelRefs::Describe(Type<PanelRefs>& type) {
    type.Field("_backgrounds", &PanelRefs::_backgrounds);
    type.Field("_banners", &PanelRefs::_banners);
    type.Field("_collectionTray", &PanelRefs::_collectionTray);
    type.Field("_bts", &PanelRefs::_bts);
    type.Field("_home", &PanelRefs::_home);
    type.Field("_timeline", &PanelRefs::_timeline);
    type.Field("_preview3DoF", &PanelRefs::_preview3DoF);
    type.Field("_preview6DoF", &PanelRefs::_preview6DoF);
    type.Field("_experience3DoF", &PanelRefs::_experience3DoF);
    type.Field("_experience6DoF", &PanelRefs::_experience6DoF);
    type.Field("_scanningFloor", &PanelRefs::_scanningFloor);
}
VANTEL_TYPE(PanelRefs);

} // namespace Pelmar
