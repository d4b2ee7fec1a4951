#pragma once

#include "engine/device/CameraSource.h"

namespace Vantel {

/// The live image of one of the phone's cameras. It lies on its side, as the sensor does: on an upright phone, u runs
/// from the top of the screen to the bottom, and v from the left to the right. Main thread only.
class CameraFeed {
public:
    /// Empty on a device without cameras.
    static std::vector<CameraDevice> Devices();

    explicit CameraFeed(std::string device) : _device(std::move(device)) {}
    ~CameraFeed() { Stop(); }
    CameraFeed(const CameraFeed&) = delete;
    CameraFeed& operator=(const CameraFeed&) = delete;

    /// May be put on a material before the feed plays. Empty when there is no such camera.
    Shared<Texture> Image() const;

    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }

private:
    std::string _device;
    bool _playing = false;
};

} // namespace Vantel
