#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"

/// Questions about all canvases together. Positions are screen pixels from the bottom left.
namespace Vantel::Canvases {

/// Applies the layout rules now, for code that needs their result before the end of the frame.
void LayOut();

/// Where the pointer stops.
struct Hit {
    Handle<SceneObject> object; ///< Of the frontmost hit target.
    Handle<Canvas> canvas;
    bool interactable = false;

    explicit operator bool() const { return bool{object}; }
    /// The object that a press here goes to; empty when there is none or it takes none now.
    Handle<SceneObject> PressTarget() const;
};

Hit HitTest(Vec2 pixel);

struct ReachableControl {
    Handle<SceneObject> object;
    Vec2 pixel; ///< A tap here reaches it.
};

/// The objects that a press can reach now, the front canvas first and each in tree order.
std::vector<ReachableControl> ReachableControls();

/// The texts that can be read now, in the same order and without their tags.
std::vector<std::string> VisibleTexts();

} // namespace Vantel::Canvases
