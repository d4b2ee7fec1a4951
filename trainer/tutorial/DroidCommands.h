#pragma once

#include "engine/math/Vector.h"
#include "trainer/droid/DroidIndicators.h"
#include "trainer/player/Sides.h"
#include "trainer/tutorial/TutorialCommand.h"

namespace KavrenTrainer {

/// Calls the droid to a point of the view: shares of the screen, and metres ahead.
class DroidCenterCommand final : public TutorialCommandBase {
public:
    /// A little above the middle, which leaves room for the prompt.
    static constexpr float UsualHeight = 0.618f;
    static constexpr float UsualDepth = 2.5f;

    explicit DroidCenterCommand(float x = 0.5f, float y = UsualHeight, float z = UsualDepth) : _place(x, y, z) {}

private:
    Vantel::Routine Performing() override;

    Vantel::Vec3 _place;
};

/// Sends the droid that many pixels to the right of its usual place in the view.
class DroidMoveCommand final : public TutorialCommandBase {
public:
    DroidMoveCommand(float before, float pixels) : preDelay(before), horizontalTranslation(pixels) {}

private:
    Vantel::Routine Performing() override;

    float preDelay;
    float horizontalTranslation;
};

/// Turns the droid's front to the player.
class DroidRotateTowardsCommand final : public TutorialCommandBase {
    Vantel::Routine Performing() override;
};

/// Gives one warning, with its light and its sound. It takes about as long in a level that leaves the light off.
class DroidIndicatorCommand final : public TutorialCommandBase {
public:
    DroidIndicatorCommand(INDICATOR type, SHOT_POSITION side, float before, float after)
        : indicatorType(type), indicatorPosition(side), preDelay(before), postDelay(after) {}

private:
    Vantel::Routine Performing() override;

    INDICATOR indicatorType;
    SHOT_POSITION indicatorPosition;
    float preDelay;
    float postDelay;
};

/// Fires one shot and counts it, unless it never arrives. Without `manual` it is blocked whatever the player does.
class DroidShotCommand final : public TutorialCommandBase {
public:
    DroidShotCommand(SHOT_POSITION side, bool warn, bool manual, float before, float after);

private:
    Vantel::Routine Performing() override;
    Vantel::Routine Firing();
    void Count(bool blocked, Vantel::Vec3 place);

    SHOT_POSITION shotPosition;
    bool showIndicator;
    bool manualBlockRequired;
    float preDelay;
    float postDelay;
    DroidIndicatorCommand _warning;
};

} // namespace KavrenTrainer
