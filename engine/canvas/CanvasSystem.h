#pragma once

#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/pointer/PointerDispatcher.h"
#include "engine/runtime/Subsystem.h"

namespace Vantel {

class LayoutRule;

/// Knows the enabled canvases and layout rules, and gives them their turns in the frame. `Canvases` is its public face.
class CanvasSystem final : public Subsystem {
public:
    static CanvasSystem& Get();

    void Add(Canvas& canvas) { _canvases.emplace_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, Handle{&canvas}); }
    void Add(LayoutRule& rule);
    void Remove(LayoutRule& rule);

    /// Of two of the same rank, the one enabled last comes first.
    std::vector<Handle<Canvas>> FrontToBack() const;
    void LayOut();

    void Run(Phase phase) override;

private:
    std::vector<Handle<Canvas>> _canvases;
    std::vector<Handle<LayoutRule>> _rules;
    PointerDispatcher _pointer;
};

} // namespace Vantel
