/*
 * Checks ray casts and the capsule mover against small scenes whose distances can be worked out by
 * hand. The first test runs a table of rays over one set of colliders. The second drives a mover
 * along a wall in two legs, stepping the engine after each, and collects the enter events on the
 * way.
 */
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Raycast.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;

namespace {

using PhysicsTest = Testing::EngineTest;

TEST_F(PhysicsTest, ARayHitsTheNearestColliderOnItsLayers) {
    Make(R"(
children:
  - {name: Ball, Transform: {position: [0, 0, 10], scale: 2}, SphereCollider: {radius: 1, solid: false}}
  - {name: Box, layer: Game, Transform: {position: [0, 0, 5], rotation: [0, 45, 0]}, BoxCollider: {size: 2}}
  - {name: Post, Transform: {position: [4, 0, 0]}, CapsuleCollider: {radius: 0.5, height: 3}}
  - {name: Floor, Transform: {position: [0, -2, 0]}, BoxCollider: {size: [100, 0, 100]}}
)");
    const struct {
        Ray ray;
        float reach;
        LayerMask layers;
        std::string name;
        float distance;
    } cases[] = {
        {{{}, Axis::Forward}, 100, {}, "Box", 5 - std::sqrt(2.0f)},
        {{{}, Axis::Forward}, 100, LayerMask::Of(Layer::Default), "Ball", 8},
        {{{}, Axis::Forward}, 3, {}, "", 0},
        {{{0, 1, 0}, Axis::Right}, 100, {}, "Post", 3.5f},
        {{{0, 1.6f, 0}, Axis::Right}, 100, {}, "", 0},
        {{{0, 1, 0}, {0, -0.6f, -0.8f}}, 100, {}, "Floor", 5},
    };
    for (const auto& [ray, reach, layers, name, distance] : cases) {
        const std::optional<RayHit> hit = Raycast(ray, reach, layers);
        EXPECT_EQ(hit ? hit->collider->Name() : "", name);
        EXPECT_NEAR(hit ? hit->distance : 0, distance, 1e-3) << name;
    }
}

TEST_F(PhysicsTest, AMoverSlidesAlongAWallAndEntersEachVolumeOnce) {
    Make(R"(
children:
  - {name: Player, CapsuleMover: {radius: 0.5, height: 2}}
  - {name: Wall, Transform: {position: [0, 0, 2]}, BoxCollider: {size: [40, 4, 0.1]}}
  - {name: Goal, Transform: {position: [10, 0, 1]}, SphereCollider: {radius: 1, solid: false}}
)");
    std::vector<std::string> entered;
    for (const std::string name : {"Wall", "Goal"}) {
        Find<Collider>(name)->OnEnter.Add(
            [&, name](const Handle<Collider>& mover) { entered.push_back(mover->Name() + name); });
    }
    for (int leg = 0; leg < 2; ++leg) {
        Find<CapsuleMover>()->Move({5, 0, 5});
        Step(10);
    }
    // The wall's near face is at 2 - 0.05 = 1.95, which stops a radius of 0.5 at z = 1.45. The
    // movement along x is kept in full, 5 per leg.
    EXPECT_NEAR(glm::distance(Find<Transform>("Player")->Position(), {10, 0, 1.45f}), 0, 1e-3);
    EXPECT_THAT(entered, testing::ElementsAre("PlayerWall", "PlayerGoal"));
}

} // namespace
