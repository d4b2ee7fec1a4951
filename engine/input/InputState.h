#pragma once

#include <deque>
#include <map>
#include <variant>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/Subsystem.h"

namespace Vantel {

/// What stands behind `Input` and `InputFeed`: the reports that wait, and this frame's picture of them.
struct InputState : Subsystem {
    struct KeyReport {
        Key key;
        bool down;
    };
    struct KeyState {
        bool down = false;
        bool changed = false; ///< In this frame.
    };
    using Report = std::variant<Touch, KeyReport, std::string>;

    void Run(Phase phase) override;

    std::deque<Report> waiting;
    std::vector<Touch> touches;
    Vec2 pointer;
    std::map<Key, KeyState> keys;
    std::string typed;
    bool multiTouch = true;
    bool keyboardOpen = false;

private:
    void ForgetLastFrame();

    /// Each gives false for a report that must wait, since it would hide another of this frame.
    bool Apply(const Touch& report);
    bool Apply(const KeyReport& report);
    bool Apply(const std::string& text);
};

} // namespace Vantel
