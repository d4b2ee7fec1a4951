/*
 * Registers the widget types of this namespace with the engine's reflection, and adds no
 * behaviour.
 */
#include "ui/twins/Widgets.h"

#include "engine/reflect/Type.h"

namespace Pelmar::Venturis {

VANTEL_TYPE(PelmarText);
VANTEL_TYPE(PelmarImage);
VANTEL_TYPE(PelmarSlider);
VANTEL_TYPE(PelmarToggleGroup);
VANTEL_TYPE(PelmarContentFitter);
VANTEL_TYPE(PelmarTargetAnchor);
VANTEL_TYPE(UICircleModifier);

} // namespace Pelmar::Venturis
