#include "bridge/StoredBundles.h"

#include <filesystem>
#include <regex>
#include <set>

#include "core/utils/Uuid.h"
#include "engine/assets/BundleFile.h"
#include "engine/device/Storage.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/runtime/Workers.h"

using namespace Vantel;

namespace VantelWrapper::StoredBundles {
namespace {

bool TryWrite(const std::string& file, ByteView content) {
    try {
        Files::WriteAtomically(file, content);
        return true;
    } catch (const std::system_error& error) {
        Log::Warning("The downloaded bundle could not be stored: {}", error.what());
        return false;
    }
}

/// Copies whose write has not yet been recorded. Main thread only.
std::set<std::string>& Unrecorded() {
    static std::set<std::string> files;
    return files;
}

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
        if (!std::regex_match(name, copyName) || named.contains(name) || Unrecorded().contains(file)) continue;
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

AsyncResult<bool> Store(std::string url, Bytes content) {
    const std::string file =
        fmt::format("{}/{}{}", Storage::PersistentFolder(), Uuid::CreateUuid(), BundleFile::Extension);
    const AsyncResult<bool> result;
    Unrecorded().insert(file);
    Workers::Start([url = std::move(url), content = std::move(content), file, result] {
        Workers::PostToMainThread([url, file, result, written = TryWrite(file, content)] {
            Unrecorded().erase(file);
            if (written) {
                StoredSettings::SetString(url, file);
                RemoveStrays();
            }
            result.Finish(written);
        });
    });
    return result;
}

void Drop(const std::string& url) {
    const std::filesystem::path file = StoredSettings::GetString(url);
    StoredSettings::Delete(url);

    // The setting may have been edited, or copied from another install: a file that lies elsewhere is not ours.
    std::error_code ignored;
    if (file.parent_path() == Storage::PersistentFolder()) std::filesystem::remove(file, ignored);
}

} // namespace VantelWrapper::StoredBundles
