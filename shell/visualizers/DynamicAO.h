#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/Component.h"

namespace Pelmar {

/// Makes the camera beside it draw everything with a depth shader, into a texture that materials may shade with.
class DynamicAO final : public Vantel::Component {
public:
    static constexpr int TextureSize = 1024;

    static void Describe(Vantel::Type<DynamicAO>& type);

    Vantel::Shared<Vantel::Shader> DepthShader;
    /// Empty until it has started.
    Vantel::Shared<Vantel::RenderTexture> DepthTex;

private:
    void OnStart() override;
};

} // namespace Pelmar
