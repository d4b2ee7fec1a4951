/*
 * Builds a file name from a URL, a version and a bundle name, and finds copies again by matching
 * the start or the end of that name, with no index beside the files. URL and version make the
 * prefix and the bundle name the suffix, so a lookup by key needs no bundle name and a removal by
 * bundle name needs no URL. A copy arrives either from memory, written by a worker and tracked
 * until done, or by renaming a download that already lies in the folder.
 */
#include "engine/assets/BundleCache.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "engine/assets/BundleFile.h"
#include "engine/device/Storage.h"
#include "engine/routine/OnWorker.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Files.h"

// A copy is the file "<URL>-<version>-<bundle name>.vantel3d", with the URL and the name hashed: neither can be
// trusted as a file name.

namespace Vantel::BundleCache {
namespace fs = std::filesystem;

namespace {

// Finished writes stay listed until the next `Ready` drops them.
struct Writes : Subsystem {
    std::vector<AsyncResult<bool>> started;
};

fs::path Folder() {
    return fs::path{Storage::CacheFolder()} / "bundles";
}

/// FNV-1a, which unlike `std::hash` is the same in every build.
std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const std::uint8_t byte : AsBytes(text)) hash = (hash ^ byte) * 0x100000001B3;
    return hash;
}

// Version 3 gives 16 hex digits and "-3-". The closing dash keeps version 1 from matching version
// 12.
std::string Prefix(const Key& key) {
    return fmt::format("{:016x}-{}-", Hash(key.url), key.version);
}

std::string Suffix(std::string_view bundleName) {
    return fmt::format("{:016x}{}", Hash(bundleName), BundleFile::Extension);
}

// An error ends the listing, so a folder that does not exist yet gives no copies.
std::vector<fs::path> Copies(std::string_view prefix, std::string_view suffix) {
    std::vector<fs::path> copies;
    std::error_code error;
    for (fs::directory_iterator file{Folder(), error}; !error && file != end(file); file.increment(error)) {
        const std::string name = file->path().filename();
        if (name.starts_with(prefix) && name.ends_with(suffix)) copies.push_back(file->path());
    }
    return copies;
}

void RemoveAll(const std::vector<fs::path>& copies) {
    std::error_code ignored;
    for (const fs::path& copy : copies) fs::remove(copy, ignored);
}

} // namespace

bool Ready() {
    auto& writes = Engine::Get<Writes>().started;
    std::erase_if(writes, [](const AsyncResult<bool>& write) { return write.Done(); });
    return writes.empty();
}

std::optional<fs::path> Find(const Key& key) {
    // The key does not tell the bundle's name, so only the extension is asked for at the end. A
    // ".partial-" download has none and is not found.
    const std::vector<fs::path> copies = Copies(Prefix(key), BundleFile::Extension);
    return copies.empty() ? std::nullopt : std::optional{copies.front()};
}

AsyncResult<bool> Store(const Key& key, std::string_view bundleName, Bytes file) {
    // Worked out before the worker starts, which then needs neither the key nor the name's
    // characters.
    const fs::path target = Folder() / (Prefix(key) + Suffix(bundleName));
    return Engine::Get<Writes>().started.emplace_back(OnWorker([target, file = std::move(file)] {
        Files::WriteAtomically(target, file);
        return true;
    }));
}

fs::path NewDownload() {
    std::error_code ignored;
    fs::create_directories(Folder(), ignored);
    std::random_device random;
    return Folder() / fmt::format(".partial-{:08x}{:08x}", random(), random());
}

bool Keep(const Key& key, std::string_view bundleName, const fs::path& download) {
    std::error_code error;
    fs::rename(download, Folder() / (Prefix(key) + Suffix(bundleName)), error);
    if (error) fs::remove(download, error);
    return !error;
}

void Remove(const Key& key) {
    RemoveAll(Copies(Prefix(key), BundleFile::Extension));
}

void RemoveAllVersions(std::string_view bundleName) {
    // An empty prefix matches whatever URL and version a copy has.
    RemoveAll(Copies("", Suffix(bundleName)));
}

bool Clear() {
    std::error_code error;
    fs::remove_all(Folder(), error);
    // A write still under way makes the answer false even when the folder is gone.
    return !error && Ready();
}

} // namespace Vantel::BundleCache
