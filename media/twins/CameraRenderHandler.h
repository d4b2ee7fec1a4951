#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/scene/Component.h"

namespace Pelmar::Venturis {

/// Turns the stages of its camera's rendering into events of the scene.
class CameraRenderHandler final : public Vantel::Component, public Vantel::ImageEffect {
public:
    using Picture = Vantel::Shared<Vantel::RenderTexture>;
    /// With the source and the destination, which its listeners must write. Without any, the picture is copied.
    using OnRenderImageEvt = Vantel::Event<Picture, Picture>;

    static void Describe(Vantel::Type<CameraRenderHandler>& type);

    void OnRenderImage(const Picture& source, const Picture& destination) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vantel::Event<> _onPreRenderEvt;
    Vantel::Event<> _onPostRenderEvt;
    OnRenderImageEvt _onRenderImageEvt;
};

} // namespace Pelmar::Venturis
