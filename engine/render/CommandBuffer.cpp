/*
 * Replays stored target changes and draws through the shared painter, in the order they were
 * added.
 */
#include "engine/render/CommandBuffer.h"

namespace Vantel {

void CommandBuffer::Execute() const {
    Painter& painter = Painter::Get();
    // Named so that it lives until the function returns, even by an exception.
    const Painter::Scope restore;
    for (const Command& command : _commands) {
        if (const auto* draw = std::get_if<DrawCommand>(&command)) {
            painter.DrawMesh(*draw->mesh, draw->localToWorld, *draw->material, draw->part, draw->pass);
        } else {
            painter.SetTarget(std::get<TargetCommand>(command).target);
        }
    }
}

} // namespace Vantel
