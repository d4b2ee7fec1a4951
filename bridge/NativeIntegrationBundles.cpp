#include <filesystem>

#include "bridge/NativeIntegration.h"
#include "bridge/StoredBundles.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/Bundles.h"
#include "engine/device/Storage.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace VantelWrapper {
namespace {

/// An entry of "assets" without it is not a bundle.
constexpr std::string_view BundleMark = "vantel3d";

/// "{app}" lets a descriptor name the bundles that ship beside the application package, wherever that is installed.
std::string LocalFile(const std::string& location) {
    const std::string appFolder = std::filesystem::path{Storage::PackageFile()}.parent_path().string();
    return Strings::ReplaceAll(Strings::ReplaceAll(location, NativeIntegration::FileProtocol, ""), "{app}", appFolder);
}

} // namespace

Routine NativeIntegration::LoadBundles() {
    for (const std::string& entry : Assets()) {
        if (Strings::Contains(entry, BundleMark)) co_await LoadBundle(entry);
        if (_closing) co_return;
    }
    Log::Info("Loaded bundles, current active bundles (first does not include bundle with scenes): {}:{}",
              Bundles::Loaded().size(), _bundles.size());
}

Routine NativeIntegration::LoadBundle(std::string path) {
    path = Strings::ReplaceAll(path, "{platform}", GetPlatformKey());
    if (Url::IsWeb(path)) co_return co_await LoadWebBundle(path);

    path = LocalFile(path);
    const Shared<Bundle> bundle = co_await Bundles::LoadFile(path);
    if (!bundle) co_return GiveUp(path);
    KeepBundle(bundle);
}

Routine NativeIntegration::LoadWebBundle(std::string url) {
    if (const std::optional<std::string> copy = StoredBundles::Find(url)) {
        if (const Shared<Bundle> stored = co_await Bundles::LoadFile(*copy)) co_return KeepBundle(stored);
        StoredBundles::Drop(url);
    }

    const Shared<WebRequest> request = WebRequest::Get(url);
    co_await request->Send();
    if (request->Failed()) co_return GiveUp(url);

    // Only what has loaded is stored, so that one bad download cannot spoil the launches after it.
    const Shared<Bundle> bundle = co_await Bundles::LoadBytes(request->Body());
    if (!bundle) co_return GiveUp(url);
    KeepBundle(bundle);
    co_await StoredBundles::Store(url, request->Body());
}

void NativeIntegration::KeepBundle(const Shared<Bundle>& bundle) {
    Log::Info("Loaded bundle successfully: {}", bundle->Name());
    _bundles.push_back(bundle);
}

void NativeIntegration::GiveUp(const std::string& location) {
    Log::Error("Critical error, unable to resolve bundle at: {}", location);
    Close();
}

Routine NativeIntegration::UnloadBundles() {
    for (const Shared<Bundle>& bundle : std::exchange(_bundles, {})) {
        Log::Info("Unloaded bundle: {}", bundle->Name());
        Bundles::Unload(bundle);
    }
    if (!BundleCache::Clear()) Log::Warning("Cache was not successfully cleared.");
    Bundles::ReleaseUnusedAssets();
    Log::Info("Unloaded bundles, current active bundles: {}:{}", Bundles::Loaded().size(), _bundles.size());
    co_return;
}

} // namespace VantelWrapper
