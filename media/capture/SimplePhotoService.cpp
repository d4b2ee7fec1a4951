/*
 * Takes a photo as a chain of routines. TakePhoto starts Photographing, which awaits Composing for
 * the picture, has it encoded by a worker, passes the bytes to the file service and then calls
 * back. Composing renders the cameras in list order into one texture, with their settings borrowed
 * for that time. The handle of the running routine also serves as the busy flag.
 */
#include "media/capture/SimplePhotoService.h"

#include <list>

#include "core/files/FileService.h"
#include "core/twins/Error.h"
#include "engine/assets/Bundles.h"
#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/image/ImageCodec.h"
#include "engine/routine/OnWorker.h"
#include "engine/runtime/Strings.h"
#include "media/twins/Capture.h"

using namespace Vantel;

VANTEL_TYPE(Pelmar::Services::SimplePhotoService);
VANTEL_TYPE(Pelmar::Venturis::SimplePhotoService);

namespace Pelmar::Common {
namespace {

Bytes Encode(const Pixmap& picture, PhotoExtension extension) {
    switch (extension) {
        case PhotoExtension::Jpeg: return EncodeJpeg(picture);
        case PhotoExtension::Png: return EncodePng(picture);
        case PhotoExtension::Exr: return EncodeExr(picture);
        case PhotoExtension::Tga: return EncodeTga(picture);
    }
    // A value outside the four cases gives no bytes, and Photographing writes nothing when there
    // are none.
    return {};
}

/// Sets a camera up for a photo, and puts it back as it was when it goes.
class BorrowedCamera {
public:
    BorrowedCamera(const Handle<Camera>& camera, ClearMode clearMode)
        : _camera(camera), _target(camera->TargetTexture()), _clearMode(camera->GetClearMode()) {
        // A camera without a target draws to the screen, so it gets a texture that Composing can
        // read. One that has a target keeps it.
        if (!_target) camera->SetTargetTexture(RenderTexture::OfScreenSize({.exact = true}));
        camera->SetClearMode(clearMode);
    }
    ~BorrowedCamera() {
        // The camera may have gone during the frame that Composing waits.
        if (!_camera) return;
        _camera->SetTargetTexture(_target);
        _camera->SetClearMode(_clearMode);
    }
    BorrowedCamera(const BorrowedCamera&) = delete;
    BorrowedCamera& operator=(const BorrowedCamera&) = delete;

private:
    Handle<Camera> _camera;
    Shared<RenderTexture> _target;
    ClearMode _clearMode;
};

} // namespace

template <class Copy>
void SimplePhotoService<Copy>::Describe(Type<SimplePhotoService>& type) {
    type.Field("_blitMaterial", &SimplePhotoService::_blitMaterial);
    type.Field("_recordingCameras", &SimplePhotoService::_recordingCameras);
}

template <class Copy>
std::vector<RequireService<Copy>> SimplePhotoService<Copy>::Requirements() const {
    return {RequireService<Copy>::template Of<FileService<Copy>>()};
}

template <class Copy>
void SimplePhotoService<Copy>::TakePhoto(Callback callback, PhotoExtension extension) {
    // A call during a running photo is dropped, and its callback is not kept.
    if (_recording.IsRunning()) return;
    if (!ParseEnum<PhotoExtension>(EnumName(extension))) throw std::out_of_range("extension");
    _recording = this->StartRoutine(Photographing(std::move(callback), extension));
}

template <class Copy>
Routine SimplePhotoService<Copy>::Photographing(Callback callback, PhotoExtension extension) {
    Shared<RenderTexture> composite = RenderTexture::OfScreenSize({.exact = true});
    co_await Composing(composite);
    co_await NextFrame{};

    // The capture reads the pixels here, before the job is handed over, so the worker deals with
    // pixels and not with the texture.
    const auto encoding = OnWorker([picture = composite->Pixels(), extension] { return Encode(picture, extension); });
    co_await NextFrame{};
    // This reference has to go first, or the texture would still be in use when unused assets are
    // released.
    composite = nullptr;
    Bundles::ReleaseUnusedAssets();
    co_await NextFrame{};

    // The write may outlive this routine.
    const auto written = std::make_shared<Operation<Copy, std::string>>();
    const auto files = this->template Get<FileService<Copy>>();
    // The encoding is awaited even without a file service, because the initializer runs before the
    // condition.
    if (Bytes bytes = co_await encoding; files && !bytes.empty()) {
        co_await files->QuickWrite(Strings::Lower(EnumName(extension)), false, std::move(bytes),
                                   [written](const auto& outcome) { written->Resolve(outcome); });
    }

    _result = MakeShared<SimplePhotoResult>(written->Success(), MediaType::Image, written->Obj());
    // The result is stored and the handle cleared before the callback, so that the callback can
    // read Result and take another photo.
    _recording = {};
    if (callback) callback(_result);
}

template <class Copy>
Routine SimplePhotoService<Copy>::Composing(Shared<RenderTexture> composite) {
    // Cameras added or removed during the wait below do not change this photo.
    const CameraList::Cameras cameras = _cameras.Snapshot();
    const CameraActivation activation{cameras};
    // Newest first, so that a camera which is listed twice ends as it began.
    std::list<BorrowedCamera> borrowed;
    // The second entry of a repeated camera has saved what the first one set, so it must be undone
    // before the first.
    for (const Handle<Camera>& camera : cameras) borrowed.emplace_front(camera, ClearModeFor(*camera));
    co_await NextFrame{};

    Painter& painter = Painter::Get();
    const Painter::Scope restore;
    bool first = true;
    for (const Handle<Camera>& camera : cameras) {
        if (!camera) continue;
        camera->Render();
        // The first camera still there is copied without blending and replaces what the new
        // texture held. The later ones go on top of it.
        if (std::exchange(first, false)) {
            painter.Blit(camera->TargetTexture(), composite);
        } else if (_blitMaterial) {
            painter.Blit(camera->TargetTexture(), composite, *_blitMaterial);
        } else {
            painter.SetTarget(composite);
            painter.Overlay(camera->TargetTexture());
        }
    }
}

// The template's bodies are in this file, so a further copy needs its own line here to link.
template class SimplePhotoService<HostCopy>;
template class SimplePhotoService<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
