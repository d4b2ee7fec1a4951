#include <benchmark/benchmark.h>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"

using namespace Vantel;

namespace {

template <bool EveryFrame>
class Busy final : public Component {
    void OnStart() override { StartRoutine(Waiting()); }
    void OnStep() override { _age += Clock::FrameTime(); }

    Routine Waiting() {
        if constexpr (EveryFrame) {
            for (;;) co_await NextFrame{};
        } else {
            co_await Seconds{1e9f};
        }
    }

    float _age = 0;
};

/// One frame with that many stepping components and as many routines, waiting either for a long time or for the next
/// frame.
template <bool EveryFrame>
void Frame(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < state.range(); ++i) SceneObject::Create("Busy")->AddComponent<Busy<EveryFrame>>();
    engine.Step(1.0f / 60);
    for ([[maybe_unused]] auto iteration : state) engine.Step(1.0f / 60);
}
BENCHMARK(Frame<false>)->Name("Frame")->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Frame<true>)->Name("Frame/RoutinesEveryFrame")->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
