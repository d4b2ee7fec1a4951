/*
 * Passes a camera's render callbacks on to events that the scene can bind. The callbacks before
 * and after rendering are hooked only while the component is enabled, and OnRenderImage either
 * copies the picture or leaves it to the listeners.
 */
#include "media/twins/CameraRenderHandler.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void CameraRenderHandler::Describe(Type<CameraRenderHandler>& type) {
    type.Event("_onPreRenderEvt", &CameraRenderHandler::_onPreRenderEvt);
    type.Event("_onPostRenderEvt", &CameraRenderHandler::_onPostRenderEvt);
    type.Event("_onRenderImageEvt", &CameraRenderHandler::_onRenderImageEvt);
}
VANTEL_TYPE(CameraRenderHandler);

void CameraRenderHandler::OnEnable() {
    const Handle<Camera> camera = GetComponent<Camera>();
    // Both are added under `this`, the key by which OnDisable takes them off; without that,
    // enabling again would add them a second time.
    camera->OnPreRender.Add(this, [this] { _onPreRenderEvt.Raise(); });
    camera->OnPostRender.Add(this, [this] { _onPostRenderEvt.Raise(); });
}

void CameraRenderHandler::OnDisable() {
    const Handle<Camera> camera = GetComponent<Camera>();
    // The camera may already be gone when the object is torn down.
    if (!camera) return;
    camera->OnPreRender.Remove(this);
    camera->OnPostRender.Remove(this);
}

void CameraRenderHandler::OnRenderImage(const Picture& source, const Picture& destination) {
    if (!_onRenderImageEvt.HasListeners()) return Painter::Get().Blit(source, destination);
    _onRenderImageEvt.Raise(source, destination);
}

} // namespace Pelmar::Venturis
