#include "engine/device/Storage.h"

#include <stdexcept>

#include "engine/device/DeviceState.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Log.h"

namespace Vantel::Storage {
namespace {

std::string DataFolder(const char* name) {
    const std::filesystem::path& root = DeviceState::Current().dataFolder;
    if (root.empty()) throw std::logic_error("The device has no data folder");
    const std::filesystem::path folder = root / name;
    // A folder that cannot be made is reported by whoever comes to write in it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder.string();
}

} // namespace

std::string PersistentFolder() {
    return DataFolder("persistent");
}

std::string CacheFolder() {
    return DataFolder("cache");
}

void SweepLeftovers() {
    // Beside the stored settings only: the data folder may hold what is not ours.
    const int removed = Files::SweepLeftovers(DeviceState::Current().dataFolder, false) +
                        Files::SweepLeftovers(PersistentFolder(), true) + Files::SweepLeftovers(CacheFolder(), true);
    if (removed > 0) Log::Info("Removed [{}] files that were left unfinished", removed);
}

std::string PackageFile() {
    return DeviceState::Current().packageFile.string();
}

std::string StreamingFolder() {
    return "jar:file://" + PackageFile() + "!/assets";
}

} // namespace Vantel::Storage
