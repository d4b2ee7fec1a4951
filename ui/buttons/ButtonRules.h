#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Pelmar::Common {

/// What the buttons of both framework copies go by.
struct ButtonRules {
    /// A drag of more pixels than this is no longer a click.
    static constexpr float DragDistance = 50;

    // The switches of a button's state graph.
    static constexpr std::string_view AnimatorPressed = "IsPressed";
    static constexpr std::string_view AnimatorVisible = "IsVisible";
    static constexpr std::string_view AnimatorHovered = "IsHovered";
    static constexpr std::string_view AnimatorToggled = "IsToggled";
    static constexpr std::string_view AnimatorDisabled = "IsDisabled";

    /// Hides the images and texts on and below a button for the frame that its graph needs to catch up. Then it
    /// switches all of them on, whatever they were before.
    static Vantel::Routine HidingForAFrame(Vantel::Handle<Vantel::Component> button);
};

} // namespace Pelmar::Common
