#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "host/phone/PhonePermissions.h"

namespace Halcyra {

/// The Java plug-ins behind the framework's wrappers: sharing, system, network, analytics and permissions.
class PhonePlugins {
public:
    PhonePlugins(const std::filesystem::path& data, HostJava& java);

    PhonePermissions& Permissions() { return _permissions; }
    /// Until this is called, the phone has as much room as the disk that holds its data.
    void SetFreeSpace(std::int64_t bytes) { _freeSpace = bytes; }

private:
    void DefineShare(HostJava& java);
    bool HasRoomFor(std::int64_t bytes) const;
    bool SaveToGallery(const std::filesystem::path& file) const;

    std::filesystem::path _gallery;
    std::optional<std::int64_t> _freeSpace;
    PhonePermissions _permissions;
};

} // namespace Halcyra
