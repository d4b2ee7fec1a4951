#pragma once

#include "core/results/Operation.h"
#include "core/services/Service.h"
#include "media/capture/CaptureResults.h"

namespace Vantel {
class Camera;
}

namespace Pelmar::Common {

template <class Copy>
class IVideoService : public virtual IService<Copy> {
public:
    using OnResult = Completion<Copy, Vantel::Shared<IVideoResult>>;

    virtual float MaxRecordLength() const = 0;
    virtual bool IsRecording() const = 0;
    /// The last recording that was finished; empty before the first.
    virtual Vantel::Shared<IVideoResult> Result() const = 0;

    virtual void AddCamera(Vantel::Handle<Vantel::Camera> camera) = 0;
    virtual void RemoveCamera(Vantel::Handle<Vantel::Camera> camera) = 0;

    /// `onResult` runs once, unless the service is busy, when nothing happens, or goes first. `onTimeProgress` hears
    /// the seconds recorded, every frame. Either may be empty.
    virtual void StartRecord(OnResult onResult, std::function<void(float)> onTimeProgress) = 0;
    /// A recording that is too short is reported as `Canceled`.
    virtual void StopRecord() = 0;
};

template <class Copy>
class IPhotoService : public virtual IService<Copy> {
public:
    using Callback = std::function<void(const Vantel::Shared<IPhotoResult>&)>;

    /// The last photo; empty before the first.
    virtual Vantel::Shared<IPhotoResult> Result() const = 0;

    /// Ignored while a photo is being taken. Throws `std::out_of_range` for an extension that is none of the four.
    virtual void TakePhoto(Callback callback, PhotoExtension extension) = 0;

    virtual void AddCamera(Vantel::Handle<Vantel::Camera> camera) = 0;
    virtual void RemoveCamera(Vantel::Handle<Vantel::Camera> camera) = 0;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

using IVideoService = Common::IVideoService<HostCopy>;
using IPhotoService = Common::IPhotoService<HostCopy>;

} // namespace Pelmar::Services
