/*
 * Looks up what the scene sets for a screen and treats two kinds of gap differently. A missing
 * panel or background object throws, while a screen without a background or header is normal and
 * yields `None`. `MobileApp` relies on the throw to give up a move before the graph is told of it.
 */
#include "shell/app/TransitionController.h"

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar {
namespace {

template <class Key, class Value>
Value ValueOrNone(const SerializableDictionary<Key, Value>& map, Key key) {
    // `Value{}` is an empty handle for the rectangles, and `None` for the enums because it is
    // their first enumerator, with value 0.
    return map.contains(key) ? map.at(key) : Value{};
}

} // namespace

void TransitionController::Describe(Type<TransitionController>& type) {
    type.Field("ScreenCanvas", &TransitionController::ScreenCanvas);
    type.Field("CurrentPanel", &TransitionController::CurrentPanel);
    type.Field("NextPanel", &TransitionController::NextPanel);
    type.Field("BackgroundPanel", &TransitionController::BackgroundPanel);
    type.Field("CurrentBackground", &TransitionController::CurrentBackground);
    type.Field("NextBackground", &TransitionController::NextBackground);
    type.Field("_backgrounds", &TransitionController::_backgrounds);
    type.Field("_stateBackgrounds", &TransitionController::_stateBackgrounds);
    type.Field("_headers", &TransitionController::_headers);
    type.Field("_panels", &TransitionController::_panels);
}
VANTEL_TYPE(TransitionController);

TransitionController::Rectangle TransitionController::GetStatePanel(MobileAppState state) const {
    // An empty handle counts as missing too, so a screen that is listed without a panel also
    // throws.
    if (const Rectangle panel = ValueOrNone(_panels, state)) return panel;
    throw std::runtime_error("Can't GetStatePanel(), no result for [" + EnumName(state) + "]");
}

TransitionController::Rectangle TransitionController::GetBackground(Background background) const {
    if (const Rectangle object = ValueOrNone(_backgrounds, background)) return object;
    throw std::runtime_error("Can't GetBackground(), no result for [" + EnumName(background) + "]");
}

Background TransitionController::GetBackground(MobileAppState state) const {
    return ValueOrNone(_stateBackgrounds, state);
}

HeaderContent TransitionController::GetHeader(MobileAppState state) const {
    return ValueOrNone(_headers, state);
}

} // namespace Pelmar
