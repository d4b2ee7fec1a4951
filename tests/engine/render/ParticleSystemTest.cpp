/*
 * Runs particle systems built from YAML for set times and compares their particle counts with the
 * settings.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;

namespace {

using ParticleSystemTest = Testing::EngineTest;

TEST_F(ParticleSystemTest, ARunEmitsItsBurstAndItsRateThenDiesOut) {
    Make("ParticleSystem: {loop: false, duration: 1, burst: 5, rate: 20, lifetime: [1.5, 2]}");
    const Handle<ParticleSystem> particles = Find<ParticleSystem>();
    RunFor(0.5f);
    particles->Play();
    RunFor(0.75f);
    // Play does not restart a run: 0.5 + 0.75 s is past the duration of 1 s. One burst of 5 and 20
    // from the rate remain, as none is older than 1.5 s.
    EXPECT_NEAR(particles->ParticleCount(), 25, 1);
    EXPECT_FALSE(particles->IsPlaying());
    RunFor(particles->StartLifetime());
    EXPECT_EQ(particles->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ATrailFollowsTheDistanceAndTheCountIsBounded) {
    Make("ParticleSystem: {perMetre: 10, worldSpace: true}");
    const Handle<ParticleSystem> particles = Find<ParticleSystem>();
    Step(2);
    particles->GetTransform().SetPosition({3, 0, 0});
    Step(2);
    // 3 m at 10 per metre.
    EXPECT_EQ(particles->ParticleCount(), 30);
    particles->Emit(INT_MAX);
    EXPECT_EQ(particles->ParticleCount(), ParticleSystem::MaxParticles);
}

} // namespace
