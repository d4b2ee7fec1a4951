/*
 * Tests device state and calls into Java without a device. The device tests change the simulated
 * state and read it back through the public interface. The Java tests put a recording runtime
 * behind the engine, which notes calls and gives prepared answers or failures.
 */
#include "engine/device/DeviceState.h"
#include "engine/device/Gyroscope.h"
#include "engine/java/Java.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingJava.h"

using namespace Vantel;
using namespace testing;

namespace {

using DeviceTest = Testing::EngineTest;

auto AttitudeIs(float x, float y, float z, float w) {
    const auto parts = [](Quat q) { return std::vector{q.x, q.y, q.z, q.w}; };
    // Compares the components, so a quaternion and its negative count as different although they
    // are the same rotation.
    return ResultOf(parts, Pointwise(FloatNear(1e-4f), {x, y, z, w}));
}

TEST_F(DeviceTest, TheGyroscopeReportsHowThePhoneIsHeldWhileItIsOn) {
    EXPECT_THAT(Gyroscope::Attitude(), AttitudeIs(0, 0, 0, 1));
    Gyroscope::SetEnabled(true);
    // The phone's default pose is a quarter turn about x: sin 45° = cos 45° = 0.7071.
    EXPECT_THAT(Gyroscope::Attitude(), AttitudeIs(0.7071f, 0, 0, 0.7071f));

    const Quat rolledLeft = FromEuler({0, 0, 45});
    // Makes sure that a positive turn about z leans the top to the left before the next result
    // relies on it.
    ASSERT_LT((rolledLeft * Axis::Up).x, 0);
    DeviceState::Current().Hold(rolledLeft);
    EXPECT_THAT(Gyroscope::Attitude(), AttitudeIs(0.6533f, -0.2706f, 0.2706f, 0.6533f));
}

TEST_F(DeviceTest, EveryChangeOfFocusIsRaisedInTheNextFrame) {
    std::vector<bool> heard;
    Device::OnFocusChanged().Add([&](bool focus) { heard.push_back(focus); });
    for (const bool focus : {true, false, false, true}) DeviceState::Current().SetFocus(focus);
    EXPECT_THAT(heard, IsEmpty());
    Step();
    // Focus is on at first, so the first true and the second false change nothing. The other two
    // are both delivered, though together they cancel out.
    EXPECT_THAT(heard, ElementsAre(false, true));
}

class JavaTest : public Testing::EngineTest {
protected:
    JavaTest() { engine->Attach<JavaRuntime>(java); }
    // The engine refers to java, and members are destroyed before the base class, so it has to
    // stop here.
    ~JavaTest() override { StopEngine(); }

    Testing::RecordingJava java;
};

TEST_F(JavaTest, ArgumentsAndResultsKeepTheirTypes) {
    java.Answer("a.B.ask", true);
    EXPECT_TRUE(JavaClass("a.B").Call<bool>("ask", "text", 3, false, std::vector<std::string>{"x", "y"}));
    EXPECT_THAT(java.Log(), ElementsAre("ask(text, 3, false, [x, y])"));

    EXPECT_EQ(JavaObject("a.B").Call<std::string>("givesNull"), "");
    // The prepared answer is still a bool; asking for it as a string throws instead of converting.
    EXPECT_THROW(JavaClass("a.B").Call<std::string>("ask"), JavaException);
}

TEST_F(JavaTest, AnExceptionReachesTheCallerWithTheClassReleased) {
    java.Fail("a.B.act");
    EXPECT_THROW(JavaClass("a.B").Call("act"), JavaException);
    EXPECT_EQ(java.OpenHandles(), 0);

    // The runtime was attached only in the constructor. After the restart it is not attached
    // again, and even naming a class throws.
    RestartEngine();
    EXPECT_THROW(JavaClass{"a.B"}, JavaException);
}

} // namespace
