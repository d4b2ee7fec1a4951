#include "engine/canvas/CanvasSystem.h"

#include <algorithm>

#include "engine/canvas/layout/LayoutRule.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Fault.h"

namespace Vantel {
namespace {
/// Widths travel down a tree of rules and heights back up, so they settle in a few rounds, unless two contradict.
constexpr int MostLayoutRounds = 8;
} // namespace

CanvasSystem& CanvasSystem::Get() {
    return Engine::Get<CanvasSystem>();
}

void CanvasSystem::Add(LayoutRule& rule) {
    _rules.emplace_back(&rule);
}

void CanvasSystem::Remove(LayoutRule& rule) {
    std::erase(_rules, Handle{&rule});
}

std::vector<Handle<Canvas>> CanvasSystem::FrontToBack() const {
    std::vector<Handle<Canvas>> canvases(_canvases.rbegin(), _canvases.rend());
    std::ranges::stable_sort(canvases, std::greater{}, [](const Handle<Canvas>& canvas) { return canvas->Rank(); });
    return canvases;
}

void CanvasSystem::LayOut() {
    for (const Handle<Canvas>& canvas : _canvases) canvas->FitToScreen();
    bool changed = true;
    for (int round = 0; changed && round < MostLayoutRounds; ++round) {
        changed = false;
        // Parents are enabled first, so going backwards sizes most children before they are lined up.
        for (auto rule = _rules.rbegin(); rule != _rules.rend(); ++rule)
            Contain([&] { changed |= (*rule)->Refresh(); });
    }
}

void CanvasSystem::Run(Phase phase) {
    if (phase == Phase::Pointer) _pointer.Step();
    if (phase == Phase::Layout) LayOut();
}

} // namespace Vantel
