/*
 * Describes the screen as data for the program behind the script: the texts that can be seen, and
 * the controls that can be hit with a pixel for each.
 */
#include "host/script/ScreenReport.h"

#include "engine/canvas/Canvases.h"
#include "engine/device/Screen.h"

using namespace Vantel;

namespace Halcyra {

Data DescribeScreen() {
    Data texts = Data::List();
    for (std::string& text : Canvases::VisibleTexts()) texts.Items().emplace_back(std::move(text));

    Data controls = Data::List();
    for (const auto& [object, pixel] : Canvases::ReachableControls()) {
        Data& control = controls.Items().emplace_back();
        control.Set("name", object->Name());
        control.Set("x", RoundToInt(pixel.x));
        // Turned to count from the top, as finger commands do, so a reported point can be given to
        // `tap` unchanged.
        control.Set("y", Screen::Height() - RoundToInt(pixel.y));
    }

    Data screen;
    screen.Set("texts", std::move(texts));
    screen.Set("controls", std::move(controls));
    return screen;
}

} // namespace Halcyra
