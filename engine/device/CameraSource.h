#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Shared.h"

namespace Vantel {

class Texture;

struct CameraDevice {
    std::string name;
    bool frontFacing = false;
};

/// The back-end behind `CameraFeed`: the phone's cameras. Main thread only.
class CameraSource {
public:
    virtual ~CameraSource() = default;

    virtual std::vector<CameraDevice> Devices() const = 0;

    /// The texture that shows a camera's image while it runs; empty for an unknown name.
    virtual Shared<Texture> Image(const std::string& device) = 0;

    /// A camera runs until it has been stopped as often as it was started.
    virtual void Start(const std::string& device) = 0;
    virtual void Stop(const std::string& device) = 0;
};

} // namespace Vantel
