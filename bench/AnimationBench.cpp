/*
 * Times engine steps over a thousand instances of one animated button template. Parsing and
 * instantiating happen before the timed loop, so only Engine::Step is measured. The bool that each
 * capture passes goes into IsLit and is the sole difference between the two runs.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/reflect/ReadContext.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "tools/packer/Yaml.h"

using namespace Vantel;

namespace {

constexpr int Buttons = 1000;
constexpr std::string_view Button = R"(
Animator:
  graph:
    parameters: {IsPressed: false, IsLit: false}
    layers:
      look:
        fade: 0.1
        states:
          pressed: {when: IsPressed, tracks: {scale: 0.9}}
          lit: {when: IsLit, loop: true, tracks: {scale: {0: 1, 1: 1.1, 2: 1}, position.y: {0: 0, 1: 4, 2: 0}}}
          normal: {when: true, tracks: {scale: 1}}
)";

/// A frame of a thousand buttons that all rest, or all pulse.
void AnimatorFrame(benchmark::State& state, bool lit) {
    Engine engine;
    Template button;
    ReadContext context;
    button.Load({"Template", Packer::ParseYaml(Button, "Button.yaml")}, context);
    // IsPressed is left at the false given in the YAML, so IsLit alone decides between the looping
    // tracks and the constant scale.
    for (int i = 0; i < Buttons; ++i) button.Instantiate()->GetComponent<Animator>()->SetBool("IsLit", lit);
    for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK_CAPTURE(AnimatorFrame, Resting, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AnimatorFrame, Moving, true)->Unit(benchmark::kMicrosecond);

} // namespace
