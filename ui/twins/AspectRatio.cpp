/*
 * Fits a layout to the screen's shape, either by moving a rect or by switching things on and off.
 * Both components get the ratio from the same function, and `Sync` is also registered as an
 * operation, to be run again after enabling.
 */
#include "ui/twins/AspectRatio.h"

#include "core/records/Config.h"
#include "engine/canvas/Graphic.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void AspectRatioAdapter::Setting::Describe(Type<Setting>& type) {
    type.Field("Max", &Setting::Max);
    type.Field("Min", &Setting::Min);
    type.Field("Position", &Setting::Position);
}

void AspectRatioAdapter::Describe(Type<AspectRatioAdapter>& type) {
    type.Field("_settings", &AspectRatioAdapter::_settings);
    type.Operation("Sync", &AspectRatioAdapter::Sync);
}

float AspectRatioAdapter::GetAspectRatio() {
    return Config::ScreenRatioHbyW();
}

void AspectRatioAdapter::Sync() {
    const float ratio = GetAspectRatio();
    for (const Setting& setting : _settings) {
        // Where ranges overlap, the earlier setting wins; where none fits, the position stays as
        // it is. A 1920 by 1080 screen has the ratio 0.5625.
        if (setting.Min <= ratio && ratio <= setting.Max) return GetRect().SetAnchoredPosition(setting.Position);
    }
}

void AspectRatioToggler::Describe(Type<AspectRatioToggler>& type) {
    type.Field("_max", &AspectRatioToggler::_max);
    type.Field("_min", &AspectRatioToggler::_min);
    type.Operation("Sync", &AspectRatioToggler::Sync);
}

void AspectRatioToggler::Sync() {
    const bool on = _min <= GetAspectRatio() && GetAspectRatio() <= _max;
    // The component's own object stays active and only its graphic is disabled, so a later `Sync`
    // can show everything again. The default range of 0 to 1 hides it on screens taller than wide.
    if (const Handle<Graphic> graphic = GetComponent<Graphic>()) graphic->SetEnabled(on);
    for (const Handle<Transform>& child : GetTransform().Children()) child->Object().SetActive(on);
}

VANTEL_TYPE(AspectRatioAdapter);
VANTEL_TYPE(AspectRatioToggler);

} // namespace Pelmar::Venturis
