#include <benchmark/benchmark.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/Grid.h"
#include "engine/runtime/Engine.h"

using namespace Vantel;

namespace {

constexpr int Widgets = 200;

/// A frame of a grid of buttons, up to the list that drawing and hit tests read. "layouts" counts how often a frame
/// that list is made again.
void CanvasFrame(benchmark::State& state, bool changing) {
    Engine engine;
    const Handle<RectTransform> root = RectTransform::Create("Canvas", {});
    const Handle<Canvas> canvas = root->Object().AddComponent<Canvas>();
    root->Object().AddComponent<Grid>();
    for (int i = 0; i < Widgets; ++i) {
        const Handle<RectTransform> widget = RectTransform::Create("Widget", root);
        widget->Object().AddComponent<Button>();
        RectTransform::Create("Face", widget)->Object().AddComponent<Image>();
    }
    engine.Step(1.0f / 60);

    SceneObject& first = root->Child(0)->Object();
    const std::uint64_t before = canvas->Tree().Version();
    for (auto _ : state) {
        if (changing) first.SetActive(!first.ActiveSelf());
        engine.Step(1.0f / 60);
        canvas->Tree();
    }
    state.counters["layouts"] = {double(canvas->Tree().Version() - before), benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(CanvasFrame, Unchanged, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CanvasFrame, Changing, true)->Unit(benchmark::kMicrosecond);

} // namespace
