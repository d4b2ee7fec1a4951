#pragma once

#include "media/capture/CameraList.h"
#include "media/capture/ICaptureServices.h"

namespace Pelmar::Common {

/// Lays one frame of its cameras over one another, at the screen's size, and writes it to the persistent data. The work
/// is spread over a few frames.
template <class Copy>
class SimplePhotoService : public Service<Copy>, public IPhotoService<Copy> {
public:
    using typename IPhotoService<Copy>::Callback;

    static void Describe(Vantel::Type<SimplePhotoService>& type);

    Vantel::Shared<IPhotoResult> Result() const override { return _result; }
    void TakePhoto(Callback callback, PhotoExtension extension) override;
    void AddCamera(Vantel::Handle<Vantel::Camera> camera) override { _cameras.Add(camera); }
    void RemoveCamera(Vantel::Handle<Vantel::Camera> camera) override { _cameras.Remove(camera); }

protected:
    void Setup() override { _cameras.Assign(_recordingCameras); }
    void Cleanup() override { _cameras.Assign({}); }
    std::vector<RequireService<Copy>> Requirements() const override;

    /// How a camera clears while the photo is taken.
    virtual Vantel::ClearMode ClearModeFor(const Vantel::Camera& camera) const = 0;

private:
    Vantel::Routine Photographing(Callback callback, PhotoExtension extension);
    Vantel::Routine Composing(Vantel::Shared<Vantel::RenderTexture> composite);

    Vantel::Shared<Vantel::Material> _blitMaterial; ///< Without one, later pictures are blended by their alpha.
    CameraList::Cameras _recordingCameras;
    Vantel::Shared<IPhotoResult> _result;
    CameraList _cameras;
    Vantel::RoutineHandle _recording;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

class SimplePhotoService final : public Common::SimplePhotoService<HostCopy> {
    Vantel::ClearMode ClearModeFor(const Vantel::Camera& camera) const override { return camera.GetClearMode(); }
};

} // namespace Pelmar::Services
