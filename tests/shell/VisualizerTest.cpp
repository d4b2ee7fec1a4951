/*
 * Checks that sound shapes a ring of line points, that a marker travels along a closed curve, and
 * that cameras receive their textures. MakeRing synthesizes a pure tone and builds a ring over a
 * chosen frequency range, and a test then calls Init and steps frames to let the spectrum reach
 * the line. Since the tone falls into one known bin, one known node must bulge and the others can
 * be compared with the resting radius of 1.
 */
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "shell/visualizers/DynamicAO.h"
#include "shell/visualizers/VisualizerManager.h"
#include "shell/visualizers/VisualizerRenderer.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;
using namespace Pelmar;

namespace {

class VisualizerTest : public Testing::EngineTest {
public:
    /// Over a tone of 430 Hz, which is bin 10.
    Handle<VisualizerManager> MakeRing(std::string_view frequencies) {
        // 512 bins share the 22050 Hz below half the sample rate, about 43.07 Hz each, which puts
        // 430 Hz at 9.98.
        constexpr int Rate = 44100;
        const auto ring = Make(fmt::format(R"(
            AudioSource: {{loop: true}}
            LineRenderer: {{}}
            Pelmar.VisualizerManager:
              _audioInfo: {{_audioSource: ., sampleLength: 512}}
              _visualizer:
                - _frequencyRange: {}
                  _curveCreator: {{lineRenderer: ., _minConnectionNodeCount: 3, baseAmplitudeMultiplier: 0.1}}
                  _particleEffctRoot: .
                  _loudnessForParticle: 0.1
            children: [{{name: Sparks, ParticleSystem: {{playOnEnable: false}}}}])",
                                           frequencies));
        // One second holds 430 whole cycles, so the looped clip joins without a break that would
        // spread into other bins.
        std::vector<float> tone(Rate);
        for (int i = 0; i < Rate; ++i) tone[i] = std::sin(2 * Pi * 430 * static_cast<float>(i) / Rate);
        const auto clip = MakeShared<AudioClip>("Tone", tone.size(), 1, Rate);
        clip->WriteSamples(tone);
        Find<AudioSource>()->SetClip(clip);
        line = Find<LineRenderer>();
        return ring->GetComponent<VisualizerManager>();
    }

    // Each node takes 4 points of the line, and this measures its first. The ring lies about the
    // origin, so the length of the point is its radius.
    float RadiusOfNode(int node) const { return glm::length(line->Point(node * 4)); }

    Handle<LineRenderer> line;
};

TEST_F(VisualizerTest, AToneBulgesTheRingAtItsBinUntilItIsCleared) {
    const auto manager = MakeRing("[100, 1000]");
    manager->Init();
    // 100 / 43.07 is 2.3 and 1000 / 43.07 is 23.2, which gives bins 2 to 23, or 22 nodes.
    EXPECT_NEAR(line->PointCount(), 22 * 4, 1) << "bins 2 to 23";
    Step(5);
    EXPECT_FALSE(Find<ParticleSystem>()->IsPlaying());

    Find<AudioSource>()->Play();
    // Pausing before the first frame of sound shows that a paused ring stays flat even while the
    // source plays.
    manager->SetPaused(true);
    Step(20);
    EXPECT_NEAR(RadiusOfNode(8), 1, 0.01);
    manager->SetPaused(false);
    Step(20);
    // Node 8 is bin 10, as the range starts at bin 2. Node 18 is bin 20, far from the tone, and
    // keeps its radius.
    EXPECT_GT(RadiusOfNode(8), 1.5f);
    EXPECT_NEAR(RadiusOfNode(18), 1, 0.01);
    EXPECT_TRUE(Find<ParticleSystem>()->IsPlaying());

    manager->Clear();
    Step();
    EXPECT_EQ(line->PointCount(), 0);
}

TEST_F(VisualizerTest, ARangeThatRunsBackwardsDrawsNothing) {
    // The lower bound is above the upper one and also beyond the highest bin. Init has to cope
    // with this and leave the line empty.
    MakeRing("[90000, 100]")->Init();
    Step(3);
    EXPECT_EQ(line->PointCount(), 0);
}

TEST_F(VisualizerTest, TheMarkerLapsItsCurveAtASteadySpeed) {
    Make(R"(
        AudioVisualizer: {_curve: {Resolution: 16, CloseLoop: true}, _controlPoints: [A, B, C, D], _followerView: Marker}
        children:
          - {name: Marker}
          - {name: A, Transform: {position: [1, 0, 0]}}
          - {name: B, Transform: {position: [0, 0, 1]}}
          - {name: C, Transform: {position: [-1, 0, 0]}}
          - {name: D, Transform: {position: [0, 0, -1]}})");
    Step(2);
    float travelled = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const Vec3 before = Find<Transform>("Marker")->Position();
        Step();
        travelled += glm::distance(before, Find<Transform>("Marker")->Position());
    }
    // 600 frames are 10 seconds, so the speed is 2 units a second. That is about three laps of a
    // circle of radius 1, and a jump where the curve closes would spoil the sum.
    EXPECT_NEAR(travelled, 20, 0.5);
}

TEST_F(VisualizerTest, CamerasAreGivenTheirTexturesAndClearColoursTheirDefaults) {
    // The shader must be known as an asset before the component that refers to it by name is made.
    AddAsset("Depth.shader", "@name Depth\nvec4 shade() { return vec4(gl_FragCoord.z); }");
    Make(R"(
        children:
          - {name: Picture, RectTransform: {}, RawImage: {color: "#FF0000"}}
          - {name: Rings, Camera: {}, Glow: {tint: "#000000"}, VisualizerRenderer: {_rawImage: Picture, _visualizerData: {}}}
          - {name: Depth, Camera: {}, Pelmar.DynamicAO: {DepthShader: Depth}})");
    Step(2);
    // Compares addresses, since the image has to show the very texture that the camera draws into.
    EXPECT_EQ(Find<RawImage>()->GetTexture().Get(), &*Find<Camera>("Rings")->TargetTexture());
    // The black tint is replaced by white, while the image keeps its own red.
    EXPECT_EQ(Find<Glow>()->Tint(), Color::White);
    EXPECT_EQ(Find<RawImage>()->GetColor(), (Color{1, 0, 0}));
    const Handle<DynamicAO> occlusion = Find<DynamicAO>();
    const Handle<Camera> depth = Find<Camera>("Depth");
    EXPECT_EQ(occlusion->DepthTex.Get(), &*depth->TargetTexture());
    EXPECT_EQ(occlusion->DepthTex->Width(), 1024);
    EXPECT_EQ(occlusion->DepthTex->Height(), 1024);
    EXPECT_TRUE(occlusion->DepthTex->Options().depth);
    // Without this check, two null shaders would compare as equal below.
    ASSERT_TRUE(occlusion->DepthShader);
    EXPECT_EQ(depth->ReplacementShader().Get(), occlusion->DepthShader.Get()) << "It draws with the depth shader";
}

} // namespace
