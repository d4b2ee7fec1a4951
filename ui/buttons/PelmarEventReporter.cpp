/*
 * Publishes the seven pointer events by name and registers two types, the reporter and the ray
 * catcher that it extends.
 */
#include "ui/buttons/PelmarEventReporter.h"

#include "engine/reflect/Type.h"

namespace Pelmar::UI {

void PelmarEventReporter::Describe(Vantel::Type<PelmarEventReporter>& type) {
    // PelmarButton names this type as its base in the same way, and lists only what it adds.
    type.Base<PelmarRayCatcher>();
    type.Event("OnUp", &PelmarEventReporter::OnUp);
    type.Event("OnDown", &PelmarEventReporter::OnDown);
    type.Event("OnDragBegin", &PelmarEventReporter::OnDragBegin);
    type.Event("OnDragging", &PelmarEventReporter::OnDragging);
    type.Event("OnDragEnd", &PelmarEventReporter::OnDragEnd);
    type.Event("OnHoverEnter", &PelmarEventReporter::OnHoverEnter);
    type.Event("OnHoverExit", &PelmarEventReporter::OnHoverExit);
}

VANTEL_TYPE(PelmarRayCatcher);
VANTEL_TYPE(PelmarEventReporter);

} // namespace Pelmar::UI
