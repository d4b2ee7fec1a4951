#include "bridge/StoredBundles.h"

#include <filesystem>

#include "core/utils/Uuid.h"
#include "engine/assets/BundleFile.h"
#include "engine/device/Storage.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/StoredSettings.h"

using namespace Vantel;

namespace VantelWrapper::StoredBundles {

std::optional<std::string> Find(const std::string& url) {
    if (!StoredSettings::Has(url)) return std::nullopt;

    std::string file = StoredSettings::GetString(url);
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored)) return file;
    StoredSettings::Delete(url);
    return std::nullopt;
}

std::string NewDownload() {
    std::error_code ignored;
    std::filesystem::create_directories(Storage::PersistentFolder(), ignored);
    return fmt::format("{}/.partial-{}", Storage::PersistentFolder(), Uuid::CreateUuid());
}

bool Keep(const std::string& url, const std::string& download) {
    const std::string file =
        fmt::format("{}/{}{}", Storage::PersistentFolder(), Uuid::CreateUuid(), BundleFile::Extension);
    std::error_code error;
    std::filesystem::rename(download, file, error);
    if (error) {
        Log::Warning("The downloaded bundle could not be stored: {}: {}", file, error.message());
        Discard(download);
        return false;
    }
    StoredSettings::SetString(url, file);
    return true;
}

void Discard(const std::string& download) {
    std::error_code ignored;
    std::filesystem::remove(download, ignored);
}

void Drop(const std::string& url) {
    const std::filesystem::path file = StoredSettings::GetString(url);
    StoredSettings::Delete(url);

    // The setting may have been edited, or copied from another install: a file that lies elsewhere is not ours.
    std::error_code ignored;
    if (file.parent_path() == Storage::PersistentFolder()) std::filesystem::remove(file, ignored);
}

} // namespace VantelWrapper::StoredBundles
