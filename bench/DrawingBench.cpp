#include <benchmark/benchmark.h>

#include "backends/gles/GlesDevice.h"
#include "backends/gles/HeadlessSurface.h"
#include "engine/assets/Bundles.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/Glow.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "tools/packer/Project.h"

using namespace Vantel;

namespace {

constexpr float FrameTime = 1.0f / 60;

/// Has every frame drawn, and waits until it is finished.
class WatchedSurface final : public HeadlessSurface {
public:
    using HeadlessSurface::HeadlessSurface;
    bool IsWatched() const override { return true; }
};

struct Load {
    std::string_view stage = "Stage";
    int widgets = 0;
    bool smooth = true;
    bool glow = false;
};

Packer::Containers Cook() {
    const std::filesystem::path source = SOURCE_FOLDER;
    Packer::Project project;
    project.AddModule(source / "assets/shared");
    project.AddModule(source / "bench/drawing");
    return project.Cook(Packer::Kitchen{{}});
}

/// A whole frame at 540 x 1080: buttons with text over a lit scene of 20,000 triangles. The target is 16 ms.
void DrawFrame(benchmark::State& state, Load load) {
    WatchedSurface surface{{540, 1080}};
    GlesDevice device{surface};
    Engine engine;
    engine.Attach<RenderDevice>(device);
    static const Packer::Containers cooked = Cook();
    Bundles::SetPackage(Packer::MakeBundle(Packer::Package, cooked.at(Packer::Package)));

    const Handle<SceneObject> stage = Bundles::Package().Load<Template>(load.stage)->Instantiate();
    stage->GetComponentInChildren<Camera>()->SetAntialiasing(load.smooth);
    if (const Handle<Glow> glow = stage->GetComponentInChildren<Glow>()) glow->SetEnabled(load.glow);
    for (int i = 0; i < load.widgets; ++i) {
        Bundles::Package().Load<Template>("Widget")->Instantiate(stage->GetTransform().Find("Widgets"));
    }
    // The first frames compile the shaders and fill the glyph atlas.
    for (int i = 0; i < 3; ++i) engine.Step(FrameTime);

    for (auto _ : state) engine.Step(FrameTime);
}

void InWallTime(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}
BENCHMARK_CAPTURE(DrawFrame, RoughScene, Load{.smooth = false})->Apply(InWallTime);
BENCHMARK_CAPTURE(DrawFrame, Scene, Load{})->Apply(InWallTime);
BENCHMARK_CAPTURE(DrawFrame, GlowingScene, Load{.glow = true})->Apply(InWallTime);
BENCHMARK_CAPTURE(DrawFrame, WidgetsOverRoughScene, Load{.widgets = 200, .smooth = false})->Apply(InWallTime);
BENCHMARK_CAPTURE(DrawFrame, WidgetsOverScene, Load{.widgets = 200})->Apply(InWallTime);
// With smooth edges the software rasteriser shades what lies hidden behind what it has drawn already, and without
// them it does not: the three hidden walls cost nothing only in the rough frame.
BENCHMARK_CAPTURE(DrawFrame, RoughHiddenWalls, Load{.stage = "Layers", .smooth = false})->Apply(InWallTime);
BENCHMARK_CAPTURE(DrawFrame, HiddenWalls, Load{.stage = "Layers"})->Apply(InWallTime);

} // namespace
