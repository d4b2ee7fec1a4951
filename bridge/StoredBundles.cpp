#include "bridge/StoredBundles.h"

#include <filesystem>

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
    Workers::Start([url = std::move(url), content = std::move(content), file, result] {
        Workers::PostToMainThread([url, file, result, written = TryWrite(file, content)] {
            if (written) StoredSettings::SetString(url, file);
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
