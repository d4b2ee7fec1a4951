/*
 * Sends a camera's picture through a list of materials and, if set to, into a texture of its own
 * that raw images show. Creation sets that texture on the camera and the images together, and
 * destruction takes it from both. Between the two, `OnRenderImage` draws the materials.
 */
#include "media/camera/CameraPostProcessHandler.h"

#include "engine/canvas/RawImage.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "media/twins/CameraPostProcessHandler.h"

using namespace Vantel;

namespace Pelmar::Common {

void CameraPostPass::Describe(Type<CameraPostPass>& type) {
    type.Field("_initializeRenderTexture", &CameraPostPass::_initializeRenderTexture);
    type.Field("_pass", &CameraPostPass::_pass);
    type.Field("_rawImages", &CameraPostPass::_rawImages);
    type.Field("_materialsToBlit", &CameraPostPass::_materialsToBlit);
}
VANTEL_TYPE(::CameraPostProcessHandler);
VANTEL_TYPE(Venturis::CameraPostProcessHandler);

void CameraPostPass::OnCreate() {
    _cam = GetComponent<Camera>();
    if (_initializeRenderTexture) SetTarget(RenderTexture::OfScreenSize());
}

void CameraPostPass::OnDestroy() {
    if (_initializeRenderTexture) SetTarget({});
}

void CameraPostPass::SetTarget(const Shared<RenderTexture>& target) const {
    // At destruction the camera or an image may be gone already, so each handle is tested.
    if (_cam) _cam->SetTargetTexture(target);
    for (const Handle<RawImage>& image : _rawImages) {
        if (image) image->SetTexture(target);
    }
}

void CameraPostPass::AddRawImage(Handle<RawImage> rawImage) {
    // This needs the camera that `OnCreate` finds, and takes whatever target it has now.
    rawImage->SetTexture(_cam->TargetTexture());
    // Removing the image first keeps it from being listed twice, and drops those that no longer
    // exist.
    std::erase_if(_rawImages, [&](const Handle<RawImage>& image) { return !image || image == rawImage; });
    _rawImages.push_back(rawImage);
}

void CameraPostPass::OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) {
    Painter& painter = Painter::Get();
    if (_materialsToBlit.empty()) return painter.Blit(source, destination);

    painter.SetTarget(destination);
    // The materials draw over one another, so what the target held before must go first.
    painter.Clear(Color::Clear);
    for (const Shared<Material>& material : _materialsToBlit) painter.Blit(source, destination, *material, _pass);
}

} // namespace Pelmar::Common
