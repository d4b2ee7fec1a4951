#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/canvas/RectTransform.h"
#include "tests/support/CanvasTest.h"

namespace Testing {

/// A `CanvasTest` that can swipe, and that keeps a list of the events it was told to listen to.
class WidgetTest : public CanvasTest {
public:
    /// In pixels, which are the canvas's units.
    static Vantel::Vec2 CentreOf(std::string_view name) {
        const auto rect = Find<Vantel::RectTransform>(name);
        return Vantel::Vec2{rect->ToWorld({rect->LocalRect().Center(), 0})};
    }

    void Swipe(Vantel::Vec2 from, Vantel::Vec2 by, int frames) {
        Press(from);
        for (int i = 1; i <= frames; ++i) Move(from + by * (static_cast<float>(i) / frames));
        Lift();
    }

    template <class... Args>
    void Listen(Vantel::Event<Args...>& event, std::string name) {
        event.Add([this, name](const Args&...) { _heard.push_back(name); });
    }

    void Listen(Vantel::Event<bool>& event, std::string name) {
        event.Add([this, name](bool on) { _heard.push_back(fmt::format("{} {}", name, on)); });
    }

    /// Since it was last asked, with commas between.
    std::string Heard() {
        std::string all;
        for (const std::string& name : std::exchange(_heard, {})) all += (all.empty() ? "" : ", ") + name;
        return all;
    }

protected:
    std::vector<std::string> _heard;
};

} // namespace Testing
