#pragma once

#include "engine/render/Renderer.h"

namespace Vantel {

/// Shows a mesh where its object stands, by default with the shader "Lit".
class MeshRenderer final : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    const Shared<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(Shared<Mesh> mesh) { _mesh = std::move(mesh); }

    /// Whether its bounds were in the view of any camera in the last frame that was rendered.
    bool IsVisible() const;

    void NoteView(const DrawList& view) override;
    void Collect(DrawList& list) override;

private:
    std::string_view DefaultShader() const override { return "Lit"; }

    Shared<Mesh> _mesh;
    std::optional<std::uint64_t> _lastSeen;
};

} // namespace Vantel
