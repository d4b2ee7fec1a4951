#include "bridge/StoredBundles.h"

#include <filesystem>
#include <regex>
#include <set>

#include "core/utils/Uuid.h"
#include "engine/assets/BundleFile.h"
#include "engine/device/Storage.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/StoredSettings.h"

using namespace Vantel;

namespace VantelWrapper::StoredBundles {
namespace {

/// Removes the copies that no stored setting names, as when the settings could not be read and were set aside: their
/// URLs are downloaded again, and the old copies would lie there for good.
void RemoveStrays() {
    std::set<std::string> named;
    for (const std::string& key : StoredSettings::Keys())
        named.insert(std::filesystem::path{StoredSettings::GetString(key)}.filename());

    static const std::regex copyName{"[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.vantel3d"};
    std::error_code error;
    for (std::filesystem::directory_iterator entry{Storage::PersistentFolder(), error}, end; !error && entry != end;
         entry.increment(error)) {
        const std::string file = entry->path().string(), name = entry->path().filename();
        if (!std::regex_match(name, copyName) || named.contains(name)) continue;
        std::error_code ignored;
        if (std::filesystem::remove(file, ignored)) Log::Info("Removed a stored bundle that nothing names: {}", file);
    }
}

} // namespace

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
    RemoveStrays();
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
