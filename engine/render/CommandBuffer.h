#pragma once

#include <variant>
#include <vector>

#include "engine/render/Painter.h"

namespace Vantel {

/// Calls of the `Painter`, kept for later. It holds meshes and materials, and draws them as they are by then.
class CommandBuffer {
public:
    struct TargetCommand {
        Shared<RenderTexture> target;
    };
    struct DrawCommand {
        Shared<Mesh> mesh;
        Mat4 localToWorld;
        Shared<Material> material;
        std::size_t part;
        int pass;
    };
    using Command = std::variant<TargetCommand, DrawCommand>;

    void SetTarget(Shared<RenderTexture> target) { _commands.emplace_back(TargetCommand{std::move(target)}); }
    void DrawMesh(Shared<Mesh> mesh, const Mat4& localToWorld, Shared<Material> material, std::size_t part = 0,
                  int pass = Painter::AllPasses) {
        _commands.emplace_back(DrawCommand{std::move(mesh), localToWorld, std::move(material), part, pass});
    }

    const std::vector<Command>& Commands() const { return _commands; }
    void Clear() { _commands.clear(); }

    /// Runs the commands, keeps them, and restores the painter's target.
    void Execute() const;

private:
    std::vector<Command> _commands;
};

} // namespace Vantel
