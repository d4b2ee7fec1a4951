#pragma once

#include "core/native/NativeNetwork.h"
#include "core/native/NativeShare.h"
#include "core/native/NativeSystem.h"
#include "engine/device/Device.h"

namespace Pelmar::Venturis {

using Common::MediaType;

class NativeShare : public Common::NativeShare {
public:
    /// The share sheet bears the product's name.
    static void ShareMedia(std::string_view path, MediaType, std::string_view subject, std::string_view body) {
        Share(path, Vantel::Device::ProductName, subject, body);
    }
};

class NativeSystem : public Common::NativeSystem {};

class NativeNetwork : public Native::NativeNetwork {};

} // namespace Pelmar::Venturis
