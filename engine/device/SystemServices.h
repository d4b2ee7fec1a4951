#pragma once

#include "engine/device/Device.h"

namespace Vantel {

/// The back-end for what `Device` asks the system to do. Without one, nothing happens. Main thread only.
class SystemServices {
public:
    virtual ~SystemServices() = default;

    virtual void Vibrate() = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void CopyToClipboard(std::string_view text) = 0;
    virtual MemoryFigures Memory() const = 0;
};

} // namespace Vantel
