/*
 * Checks the general helpers: numbers, colours, bits, arrays, dates, hierarchies, transforms,
 * identifiers, timers, records and dictionaries. Most tests stand alone and compare a result with
 * a value worked out by hand, while those on scenes build a small tree and step the engine to let
 * changes take effect. Where a helper exists in a host and a Venturis copy, the tests also show
 * that the copies share no state or that both write the same stored form.
 */
#include <set>
#include <sstream>

#include "core/twins/Extensions.h"
#include "core/twins/FunctionTimer.h"
#include "core/twins/Records.h"
#include "core/twins/SerializableDictionary.h"
#include "core/twins/Uuid.h"
#include "engine/device/DeviceState.h"
#include "engine/reflect/Records.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;
using namespace Pelmar;
using testing::ElementsAre;
using testing::Pair;
namespace Ext = Pelmar::Extensions;

namespace {

using UtilitiesTest = Testing::EngineTest;
enum class Panel { Home, Timeline, Preview };

TEST_F(UtilitiesTest, NumbersAreComparedAndCycled) {
    // The two numbers differ by 5e-7, which the default tolerance accepts and the explicit 1e-7
    // does not.
    EXPECT_TRUE(Ext::Approximately(1.0, 1.0000005));
    EXPECT_FALSE(Ext::Approximately(1.0, 1.0000005, 0.0000001f));
    EXPECT_FALSE(Ext::Approximately(Vec2{1, 1}, Vec2{1, 1.01f}));
    EXPECT_EQ(Ext::Log({1, 2.5f, -3}), "(1, 2.5, -3)");
    EXPECT_EQ(Ext::CycleValue(Panel::Home), Panel::Timeline);
    // The last declared value wraps round to the first; a value that is not declared has no
    // successor and throws.
    EXPECT_EQ(Ext::CycleValue(Panel::Preview), Panel::Home);
    EXPECT_THROW(Ext::CycleValue(static_cast<Panel>(-1)), std::out_of_range);
}

TEST_F(UtilitiesTest, ColoursAreWrittenAndReadAsHex) {
    // Channels are clamped to 0..1 first, so 2 gives FF and -1 gives 00. Then they are scaled and
    // cut, not rounded: 0.5 * 255 = 127.5 becomes 127, or 7F.
    EXPECT_EQ(Ext::ToRichTextColor("Hi", {2, 0.5f, -1, 1}), "<color=#FF7F00FF>Hi</color>");
    const std::pair<const char*, const char*> cases[] = {
        {"0xff8000", "FF8000FF"}, {"#FF800080", "FF800080"}, {"#FF80001", "FF8000FF"}, {"", "FF00FFFF"}};
    for (const auto& [text, hex] : cases) EXPECT_EQ(Ext::ToHex(Ext::ToColor(text)), hex);
    EXPECT_EQ(TakeLogged(LogLevel::Error, "String is not a Hex Color"), 1);
    for (const char* text : {"#FF800", "FF80G0", "#"}) EXPECT_THROW(Ext::ToColor(text), std::invalid_argument);
}

TEST_F(UtilitiesTest, BitsArePaddedButNeverCut) {
    EXPECT_THAT(Ext::ToBits(0), ElementsAre(0));
    // 6 is 110 in binary. A width of 2 is less than it needs and cuts nothing, a width of 5 pads
    // zeros in front, and the flag turns the padded result round.
    EXPECT_THAT(Ext::ToBits(6, 2), ElementsAre(1, 1, 0));
    EXPECT_THAT(Ext::ToBits(6, 5), ElementsAre(0, 0, 1, 1, 0));
    EXPECT_THAT(Ext::ToBits(6, 5, true), ElementsAre(0, 1, 1, 0, 0));
    // Negative numbers are taken as 64-bit two's complement, so -1 has every bit set.
    EXPECT_EQ(Ext::ToBits(-1), std::vector<bool>(64, true));
}

TEST_F(UtilitiesTest, ArraysAreRearranged) {
    std::vector<int> numbers(3);
    // The descending fill gives 3, 2, 1. The negative size changes nothing, the growth to 4
    // appends a 0, and Concat adds 8 and 9.
    Ext::FillWithIntSequence(numbers, true);
    Ext::Resize(numbers, -1);
    Ext::Resize(numbers, 4);
    numbers = Ext::Concat(numbers, std::vector{8}, std::vector{9});
    EXPECT_THROW(Ext::Reverse(numbers, 0), std::invalid_argument);
    EXPECT_THROW(Ext::Reverse(numbers, 4), std::out_of_range);
    EXPECT_THAT(numbers, ElementsAre(3, 2, 1, 0, 8, 9));

    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        std::vector list{1, 2, 3};
        Ext::Shuffle(list);
        orders.insert(list);
    }
    // Three elements have 3! = 6 orders. A fair shuffle misses one of them in 100 tries with a
    // chance of about 6 * (5/6)^100, or 7 in 100 million.
    EXPECT_EQ(orders.size(), 6u);

    std::map<std::string, std::any> parameters{{"a", std::string("1")}, {"b", {}}};
    // Each entry becomes its key followed by its value. A std::any that holds nothing gives an
    // empty text, but one holding another type, like the int added next, is an error.
    EXPECT_THAT(Ext::ToArray<std::string>(parameters), ElementsAre("a", "1", "b", ""));
    parameters["c"] = 3;
    EXPECT_THROW(Ext::ToArray<std::string>(parameters), std::bad_any_cast);

    std::istringstream input(std::string(40'000, 'x'));
    std::ostringstream output;
    Ext::CopyTo(input, output);
    EXPECT_EQ(output.str().size(), 40'000u);
}

TEST_F(UtilitiesTest, DatesAreReadAndCountedFromTheEpoch) {
    // POSIX counts zones westwards, so -2 means two hours ahead of UTC. The C library takes the
    // new value over with tzset, and the sums below depend on it.
    setenv("TZ", "EAST-2", 1);
    tzset();
    // A text without a zone is counted as it stands; one with a zone is first turned into local
    // time. Midnight at -01:30 is 01:30 UTC and 03:30 here, so 3.5 * 3600 = 12600.
    const std::pair<const char*, double> cases[] = {
        {"1970-01-02", 86400},
        {"1969-12-31 23:59:59", -1},
        {"1970-01-01T00:00:10.25", 10.25},
        {"1970-01-01T00:00Z", 7200},
        {"1970-01-01T00:00-01:30", 12600},
        {"Thu, 29 Feb 2024 12:00:00 GMT", 1709208000 + 7200},
    };
    for (const auto& [text, seconds] : cases) EXPECT_EQ(Ext::EpochTimestamp(Ext::ToDateTime(text)), seconds) << text;
    // Unreadable texts give a default DateTime and no exception. 2023 had no 29 February, hour 24
    // is out of range, and Foo is no month.
    for (const char* text : {"", "2023-02-29", "2023-01-01T24:00", "Thu, 29 Foo 2024", "soon"}) {
        EXPECT_EQ(Ext::ToDateTime(text), DateTime{}) << text;
    }
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "] "), 4);

    // 3725.4996 s is 1 h 2 min 5.4996 s, and the fraction is rounded to 500 ms.
    const DateTime duration = Ext::ToDuration(3725.4996);
    EXPECT_EQ(std::tuple(duration.Minute(), duration.Second(), duration.Millisecond()), std::tuple(2, 5, 500));
    EXPECT_THROW(Ext::ToDuration(-1), std::invalid_argument);
    // One hour ahead of UTC is still an hour behind the local clock set above, and that clock is
    // what the time is compared with.
    EXPECT_FALSE(Ext::IsInTheFuture({DateTime::UtcNow().Ticks + 3600 * DateTime::TicksPerSecond}));
}

TEST_F(UtilitiesTest, TheHierarchyIsWalkedChildrenFirst) {
    const auto top =
        Make("{Camera: {}, children: [{name: A, children: [{name: A1}]}, {name: B, active: false, Camera: {}}]}");
    std::string names;
    // A1 comes before its parent A, and the inactive B is included.
    for (const auto& child : Ext::GetChildren(*top)) names += child->Name() + ' ';
    EXPECT_EQ(names, "A1 A B ");
    // The top object carries a Camera too, but the expected list holds only the one on the
    // inactive B.
    EXPECT_THAT(Ext::FindObjectsOfTypeIncludingInactive<Camera>(), ElementsAre(Find<Camera>("B")));

    Ext::SetLayer(*top, "Game", true);
    EXPECT_EQ(Find<SceneObject>("A1")->GetLayer(), Layer::Game);
    // The children are gone only after a step, so the count is taken behind it.
    Ext::DestroyChildren(top->GetTransform());
    Step();
    EXPECT_EQ(Ext::GetChildCountRecursive(*top), 0);
}

TEST_F(UtilitiesTest, TransformsArePlacedAndTurned) {
    Transform& transform = SceneObject::Create("placed")->GetTransform();
    const Quat turn = FromEuler({10, 350, 30});
    // A matrix does not tell which axis was mirrored; the second scale requires the negative sign
    // to come back on x.
    for (const Vec3& scale : {Vec3{2, 3, 4}, Vec3{-2, 3, 4}}) {
        Ext::FromMatrix(transform, Compose({1, 0, 0}, turn, scale));
        EXPECT_TRUE(Ext::Approximately(transform.LocalScale(), scale, 1e-4f));
        EXPECT_LT(Angle(transform.Rotation(), turn), 0.1f);
    }

    // A quarter turn about the upward axis takes right to backward, so (1, 0, 0) lands on (0, 0,
    // -1).
    Ext::RotateAround(transform, {}, AngleAxis(90, Axis::Up));
    EXPECT_TRUE(Ext::Approximately(transform.Position(), Vec3{0, 0, -1}, 1e-4f));

    // After twice the smoothing time of a spring from rest, 5 e^-4 of the way is left.
    Step();
    // x is already at its target, and z has no smoothing time and arrives at once. y goes the
    // short way of 20 degrees from 350 to 10, of which 5 e^-4 = 0.092 or 1.8 degrees are left, so
    // it stands near 8.2.
    Ext::SetRotationWithSmoothing(transform, Vec3{10, 10, 0}, Vec3{1, FrameTime / 2, 0});
    EXPECT_LT(Angle(transform.Rotation(), FromEuler({10, 10 - 20 * 5 * std::exp(-4.0f), 0})), 0.1f);
}

TEST_F(UtilitiesTest, UuidsAreWellFormedAndDoNotRepeat) {
    std::set<std::string> ids;
    for (int i = 0; i < 200; ++i) ids.insert(Venturis::Uuid::CreateUuid());
    EXPECT_EQ(ids.size(), 200u);
    // The fixed 4 is the version digit of a random UUID, and 8, 9, a or b is its variant digit.
    EXPECT_THAT(ids, testing::Each(
                         testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
}

TEST_F(UtilitiesTest, EachCopyHasItsOwnTimers) {
    FunctionTimer::START_FUNCTION_TIMER("f");
    // The timer is started but not yet stopped, so there are no iterations to average and the
    // result is NaN.
    FunctionTimer::DISPLAY_FUNCTION_TIMER_AVERAGE("f");
    EXPECT_EQ(TakeLogged("[NaN] f() - Average Time = NaNms Over 0 iterations."), 1);
    // The host's running "f" is unknown to the Venturis copy, which therefore has nothing to stop.
    Venturis::FunctionTimer::STOP_FUNCTION_TIMER("f");
    EXPECT_EQ(TakeLogged("Cannot stop timing [f]"), 1);

    FunctionTimer::STOP_FUNCTION_TIMER("f");
    FunctionTimer::DISPLAY_FUNCTION_TIMER_AVERAGE("f");
    EXPECT_EQ(TakeLogged("ms Over 1 iterations."), 1);
    FunctionTimer::RESET();
    FunctionTimer::DISPLAY_FUNCTION_TIMER_AVERAGE("f");
    EXPECT_EQ(TakeLogged("Unknown function Name! [f]"), 1);
}

TEST_F(UtilitiesTest, RecordsKeepTheirStoredForm) {
    // The version is the largest unsigned 32-bit number, which a signed field would not bring back
    // unchanged.
    const char* stored = R"({"References":[{"Name":"a","Version":4294967295}]})";
    EXPECT_EQ(Records::ToJson(Records::FromJson<Services::CacheReferences>(stored)), stored);
    EXPECT_EQ(Records::ToJson(Venturis::CacheReferences{}), R"({"References":[]})");

    const Hosting hosting("develop", "production");
    EXPECT_EQ(std::string(hosting), "production");
    // The choice is made at each conversion and not in the constructor, since the same constant
    // object now gives the other name.
    DeviceState::Current().debugBuild = true;
    EXPECT_EQ(std::string(hosting), "develop");
}

TEST_F(UtilitiesTest, ADictionaryIsReadFromAMapOrFromItsArrays) {
    struct Panels : Venturis::SerializableDictionary<Panel, int> {};
    using Names = SerializableDictionary<int, std::string>;
    // Entries keep the order in which they were read: Preview stays ahead of Home although its
    // value is higher.
    EXPECT_THAT(ReadAs<Panels>(Data::FromJson(R"({"Preview":1,"Home":2})")),
                ElementsAre(Pair(Panel::Preview, 1), Pair(Panel::Home, 2)));
    EXPECT_EQ(ReadAs<Names>(Data::FromJson(R"({"-4":"a"})")).at(-4), "a");

    // A repeated key keeps its first place and takes its last value, so 1 maps to "c" and still
    // stands before 2. The arrays are given up once they have been read.
    Names names = ReadAs<Names>(Data::FromJson(R"({"m_keys":[1,2,1],"m_values":["a","b","c"]})"));
    EXPECT_FALSE(names.m_keys);
    EXPECT_EQ(Records::ToJson(names), R"({"m_keys":[1,2],"m_values":["c","b"]})");
    EXPECT_THROW(names.at(3), std::out_of_range);

    // Two keys and one value do not pair up, so the entries read before stay as they are.
    names.m_keys = {7, 8};
    names.m_values = {"x"};
    names.OnAfterDeserialize();
    EXPECT_THAT(names, ElementsAre(Pair(1, "c"), Pair(2, "b")));
}

} // namespace
