/*
 * Gives tests a finger on a canvas: each press, move or lift is fed to the input and followed by a
 * frame so that the engine sees it, which makes a tap two frames long.
 */
#include "tests/support/CanvasTest.h"

#include "engine/canvas/Canvases.h"
#include "engine/input/InputFeed.h"

using namespace Vantel;

namespace Testing {

// The children are pasted below the `children:` key, so they must be written as YAML list items.
Handle<SceneObject> CanvasTest::MakeCanvas(std::string_view children) {
    const Handle<SceneObject> canvas =
        Make(fmt::format("name: Canvas\nRectTransform:\nCanvas:\nchildren:\n{}", children));
    Step();
    return canvas;
}

void CanvasTest::Press(Vec2 pixel) {
    InputFeed::Press(pixel);
    Step();
}

void CanvasTest::Move(Vec2 pixel) {
    InputFeed::Move(pixel);
    Step();
}

void CanvasTest::Lift() {
    InputFeed::Release();
    Step();
}

void CanvasTest::Tap(Vec2 pixel) {
    Press(pixel);
    Lift();
}

// Where several reachable controls share the name, the first is tapped.
void CanvasTest::Tap(std::string_view name) {
    for (const auto& [object, pixel] : Canvases::ReachableControls()) {
        if (object->Name() == name) return Tap(pixel);
    }
    ADD_FAILURE() << name << " cannot be hit, only " << ::testing::PrintToString(Controls());
}

std::vector<std::string> CanvasTest::Controls() {
    std::vector<std::string> names;
    for (const Canvases::ReachableControl& control : Canvases::ReachableControls())
        names.push_back(control.object->Name());
    return names;
}

} // namespace Testing
