/*
 * Checks the two kinds of curve and the followers that travel along them. A curve turns its
 * control points into a table of curve points and is then asked for places by distance along it,
 * which is why the tests compare arc lengths. A follower is given a curve first and then the
 * running time and a speed, and it writes a position and a rotation. Control points can be plain
 * places or scene transforms, and transforms moved later are picked up when a frame runs.
 */
#include "tests/support/EngineTest.h"
#include "ui/curves/Bezier.h"
#include "ui/curves/CatmullRom.h"
#include "ui/curves/CurveFollower.h"

namespace {
using namespace Pelmar::Curves;
using namespace Vantel;

// The gaps are 1, about 5.5 and about 7.1 long, so stepping evenly from point to point would give
// clearly uneven distances.
const std::vector<Vec3> Uneven{{0, 0, 0}, {1, 0, 0}, {6, 1, 2}, {7, 0, 9}};

class Curves : public Testing::EngineTest {
public:
    static Transforms At(const std::vector<Vec3>& places) {
        Transforms all;
        for (const Vec3& place : places) {
            all.push_back(&SceneObject::Create("Point")->GetTransform());
            all.back()->SetPosition(place);
        }
        return all;
    }

    /// 10 long, along x.
    static Shared<Bezier> Straight() {
        // The places go in pairs, a point and then its handle. The curve runs from 0 to 10, while
        // 3 and 13 shape it without lying at its ends.
        return MakeShared<Bezier>(50, At({{0, 0, 0}, {3, 0, 0}, {10, 0, 0}, {13, 0, 0}}));
    }
};

TEST_F(Curves, EvenDistancesGiveEvenlySpacedPoints) {
    CatmullRom spline{50, Uneven, false};
    Bezier bezier{100, At({{0, 0, 0}, {0, 0, 1}, {5, 0, 5}, {9, 0, 5}, {12, 2, 0}, {12, 2, -1}})};
    for (Curve* curve : std::initializer_list<Curve*>{&spline, &bezier}) {
        constexpr int Pieces = 20;
        const float piece = curve->Length / Pieces;
        for (int i = 0; i < Pieces; ++i) {
            // In quarters, since one chord would cut the tightest bend short.
            const auto at = [&](int quarter) { return curve->Evaluate((i + quarter / 4.0f) * piece); };
            float arc = 0;
            for (int quarter = 0; quarter < 4; ++quarter) arc += glm::distance(at(quarter), at(quarter + 1));
            EXPECT_NEAR(arc, piece, piece * 0.03f);
        }
        // Distances outside the curve are held to its ends: the start exactly, the far end within
        // a small tolerance.
        EXPECT_EQ(curve->Evaluate(-5), Vec3{0});
        EXPECT_LT(glm::distance(curve->Evaluate(1e9f), curve->ControlPoints.back().Place()), 0.03f);
    }
}

TEST_F(Curves, ASplinePassesThroughItsPointsOpenOrClosed) {
    const CatmullRom open{10, At(Uneven), false};
    CatmullRom closed{10, Uneven, true};
    // Three gaps of 10 steps and the first point make 31. Closing the curve adds a fourth gap,
    // which makes 41.
    EXPECT_EQ(open.CurvePoints.size(), 31u);
    EXPECT_EQ(closed.CurvePoints.size(), 41u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(open.CurvePoints[i * 10].Position, Uneven[i]);
    EXPECT_EQ(closed.CurvePoints.back().Position, Uneven[0]);
    EXPECT_EQ(closed.CPDists.at(4), closed.Length);

    // A single place goes to the first of the four points. The curve is closed, so its last curve
    // point is that same place and has to move too.
    closed.UpdateControlPoints({{0, 5, 0}});
    EXPECT_EQ(closed.CurvePoints.back().Position, (Vec3{0, 5, 0}));
}

TEST_F(Curves, DegenerateCurvesAreRefusedOrStayFinite) {
    EXPECT_THROW((CatmullRom{0, Uneven, false}), std::invalid_argument);
    EXPECT_THROW((CatmullRom{4, std::vector{Vec3{1}}, true}), std::invalid_argument);
    EXPECT_THROW((Bezier{1, At(Uneven)}), std::invalid_argument);
    EXPECT_THROW((Bezier{8, At({Vec3{0}, Vec3{1}, Vec3{2}})}), std::invalid_argument);

    // Two points in one place make a curve of length 0. It may be built and evaluated, but a
    // follower refuses it.
    const auto dot = MakeShared<CatmullRom>(4, std::vector{Vec3{1}, Vec3{1}}, false);
    EXPECT_EQ(dot->Evaluate(1), Vec3{1});
    EXPECT_THROW(CatmullRomFollower{}.StartMoving(dot), std::invalid_argument);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((Bezier{4, At({Vec3{1}, Vec3{1}, Vec3{1}, Vec3{1}})}.CurvePoints.at(0).Bank), 0);
}

TEST_F(Curves, AFollowerReportsTheEndAndDropsItsOvershoot) {
    BezierFollower follower;
    follower.StartMoving(Straight());
    float ended = 0;
    follower.Evt_ReachedEnd.Add([&](float time) { ended = time; });

    Transform& view = *At({Vec3{0}}).front();
    // The first number is the running time, not a step. Between 4.9 and 5.2 the follower would go
    // from 9.8 to 10.4, past the end at 10, so it reports 5.0 and leaves the view at 9.8. The
    // clock then starts again: at 0.3 the place is 0.2, not the 0.6 which 0.3 seconds at speed 2
    // would give, because the overshoot is dropped.
    for (const auto& [clock, x] : {std::pair{4.9f, 9.8f}, {5.2f, 9.8f}, {0.3f, 0.2f}}) {
        follower.MoveAlongCurve(clock, 2, view);
        EXPECT_NEAR(view.Position().x, x, 0.01f);
        EXPECT_NEAR(view.Forward().x, 1, 1e-4f);
    }
    EXPECT_NEAR(ended, 5, 1e-4f);

    // The place is already past the end and the speed is 0, so the time of arrival can't be worked
    // out from the overshoot. The current time is reported instead.
    follower.PositionAlongCurve = 11;
    follower.MoveAlongCurve(1, 0, view);
    EXPECT_EQ(ended, 1) << "at speed 0";
}

TEST_F(Curves, AFollowerLooksAheadAndBanksAsItsPointsAreRolled) {
    const Transforms points = At({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
    const auto spline = MakeShared<CatmullRom>(20, points, false);
    // The roll is set after the spline was built, and the frame lets the spline take it over.
    // Halfway to this point a bank of 15 is expected, half of 30, so 210 degrees count as 210 -
    // 180.
    points[1]->SetEulerAngles({0, 0, 210});
    Step();

    CatmullRomFollower follower;
    Vec3 position;
    Quat rotation;
    follower.StartMoving(spline, 0, position, rotation, 0.5f, 45, 0.001f);
    follower.MoveAlongCurve(1.25f, 2, position, rotation);
    EXPECT_NEAR(position.z, 2.5f, 0.05f);
    EXPECT_NEAR(EulerAngles(rotation).z, 15, 0.1f);

    // At 4.8 seconds the follower is at 9.6. Looking 0.5 ahead gives 10.1, which wraps to 0.1, so
    // it faces backwards.
    follower.MoveAlongCurve(4.8f, 2, position, rotation);
    EXPECT_NEAR((rotation * Axis::Forward).z, -1, 1e-3f) << "the point ahead has wrapped round to the start";
}

} // namespace
