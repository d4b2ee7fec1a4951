/*
 * Checks how raw input becomes per-frame state. The feed queues presses, moves, keys and text, and
 * nothing shows until a step hands them to Input. Changes that would hide one another in a single
 * frame are spread over several, in the order in which they came.
 */
#include "engine/input/InputFeed.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;

namespace {

using InputTest = Testing::EngineTest;

TEST_F(InputTest, ATouchGoesThroughItsPhasesAndAddsUpAFramesMoves) {
    InputFeed::Press({10, 20});
    EXPECT_TRUE(Input::Touches().empty());
    Step();
    EXPECT_TRUE(Input::PointerPressed());

    InputFeed::Move({15, 20});
    InputFeed::Move({18, 24});
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    // Both moves fall into one frame and are summed: from (10, 20) to (18, 24) is (8, 4).
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(8, 4));

    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(0, 0));

    InputFeed::Release();
    Step();
    // The touch is still listed in the frame of its release and is gone one step later, while the
    // pointer keeps its last position.
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_FALSE(Input::PointerHeld());
    Step();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Input::PointerPosition(), Vec2(18, 24));
}

TEST_F(InputTest, TapsAndKeyStrokesQuickerThanAFrameAreNotLost) {
    for (int i = 0; i < 2; ++i) {
        InputFeed::Press({1, 1});
        InputFeed::Release();
    }
    InputFeed::PressKey(Key::Escape);
    InputFeed::ReleaseKey(Key::Escape);

    std::string seen;
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        if (Input::PointerPressed()) seen += "down ";
        if (Input::PointerReleased()) seen += "up ";
        if (Input::KeyPressed(Key::Escape)) seen += "key-down ";
        if (Input::KeyReleased(Key::Escape)) seen += "key-up ";
    }
    // Had both taps been merged into one frame, "down" and "up" would appear once each. Eight
    // frames leave room for the six changes one by one.
    EXPECT_EQ(seen, "down up down up key-down key-up ");
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
    Input::SetMultiTouch(false);
    InputFeed::Press({1, 1}, 0);
    InputFeed::Press({2, 2}, 1);
    InputFeed::Move({3, 3}, 1);
    Step();
    // The second finger was ignored when it was pressed; it does not appear later either, when
    // multi-touch is on.
    EXPECT_EQ(Input::Touches().size(), 1u);

    Input::SetMultiTouch(true);
    InputFeed::Press({4, 4}, 2);
    InputFeed::Cancel(0);
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    // The pointer stays with the first finger even in the frame of its cancellation and does not
    // jump to the new one at (4, 4).
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
}

TEST_F(InputTest, TypingNeedsTheKeyboardAndKeepsItsOrderWithTheKeys) {
    // Text typed while the keyboard is closed is dropped, not kept for when it opens.
    InputFeed::Type("lost");
    Step();
    EXPECT_EQ(Input::TypedText(), "");

    Input::SetKeyboardOpen(true);
    InputFeed::Type("a");
    InputFeed::PressKey(Key::Backspace);
    InputFeed::Type("b");
    std::string seen;
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        // Within a frame the key is written before the text, so "a<b" proves that "a" came in an
        // earlier frame than the key.
        seen += (Input::KeyPressed(Key::Backspace) ? "<" : "") + Input::TypedText();
    }
    EXPECT_EQ(seen, "a<b");
}

} // namespace
