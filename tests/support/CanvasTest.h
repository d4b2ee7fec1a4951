#pragma once

#include "engine/canvas/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// An `EngineTest` with the shared look and a finger. Each move of the finger takes a frame, and its positions are
/// screen pixels from the bottom left.
class CanvasTest : public EngineTest {
public:
    CanvasTest() { AddModules({"shared"}); }

    /// Makes a screen canvas whose units are pixels, with that YAML list as its children, and runs a frame.
    Vantel::Handle<Vantel::SceneObject> MakeCanvas(std::string_view children);

    void Press(Vantel::Vec2 pixel);
    void Move(Vantel::Vec2 pixel);
    void Lift();
    void Tap(Vantel::Vec2 pixel);
    /// Fails the test unless a control of that name can be hit.
    void Tap(std::string_view name);

    /// The names of the controls that can be hit.
    static std::vector<std::string> Controls();
};

} // namespace Testing
