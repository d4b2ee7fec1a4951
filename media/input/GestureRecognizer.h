#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Pelmar::Common {

/// Reports quick swipes in the directions that it is set to catch. All fingers share one swipe, and a diagonal counts
/// as vertical.
class GestureRecognizer : public Vantel::Component {
public:
    static constexpr float MinSwipeDist = 50;       ///< Pixels.
    static constexpr float MaxSwipeDuration = 0.5f; ///< Seconds.

    static void Describe(Vantel::Type<GestureRecognizer>& type);

    bool CatchSwipeDown = false;
    bool CatchSwipeLeft = false;
    bool CatchSwipeRight = false;
    bool CatchSwipeUp = false;
    Vantel::Event<> Evt_SwipedDown;
    Vantel::Event<> Evt_SwipedLeft;
    Vantel::Event<> Evt_SwipedRight;
    Vantel::Event<> Evt_SwipedUp;

    /// Whether the finger has gone far enough in time, and is still down.
    bool IsSwiping() const { return _swiping && _lastSwipeMagnitude > MinSwipeDist; }
    void AbortSwipe() { _swiping = false; }

private:
    void OnStep() override;
    void Follow(const Vantel::Touch& touch);
    void Report(Vantel::Vec2 travel);

    float _lastSwipeMagnitude = 0;
    Vantel::Vec2 _swipeStartPos;
    double _swipeStartTime = 0;
    bool _swiping = false;
};

} // namespace Pelmar::Common

namespace Pelmar::Utils {

class GestureRecognizer final : public Common::GestureRecognizer {};

} // namespace Pelmar::Utils
