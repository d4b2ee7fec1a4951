#include <algorithm>
#include <cmath>
#include <filesystem>

#include "bridge/NativeIntegration.h"
#include "bridge/StoredBundles.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleCheck.h"
#include "engine/assets/Bundles.h"
#include "engine/device/Storage.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace VantelWrapper {
namespace {

/// An entry of "assets" without it is not a bundle.
constexpr std::string_view BundleMark = "vantel3d";

/// Bytes a second, below which a download counts as stalled.
constexpr std::size_t StallRate = 1024;

/// How much of a download's progress each of its stages takes.
constexpr float DownloadShare = 0.7f;
constexpr float OpenedShare = 0.8f;

/// "{app}" lets a descriptor name the bundles that ship beside the application package, wherever that is installed.
std::string LocalFile(const std::string& location) {
    const std::string appFolder = std::filesystem::path{Storage::PackageFile()}.parent_path().string();
    return Strings::ReplaceAll(Strings::ReplaceAll(location, NativeIntegration::FileProtocol, ""), "{app}", appFolder);
}

} // namespace

Routine NativeIntegration::LoadBundles() {
    const std::vector<std::string> entries = Assets();
    _bundlesDone = 0;
    _bundleCount =
        std::ranges::count_if(entries, [](const std::string& entry) { return Strings::Contains(entry, BundleMark); });
    for (const std::string& entry : entries) {
        if (!Strings::Contains(entry, BundleMark)) continue;
        co_await LoadBundle(entry);
        if (_closing || _failed) co_return;
        ++_bundlesDone;
        ReportProgress(0);
    }
    Log::Info("Loaded bundles, current active bundles (first does not include bundle with scenes): {}:{}",
              Bundles::Loaded().size(), _bundles.size());
}

Routine NativeIntegration::LoadBundle(std::string path) {
    path = Strings::ReplaceAll(path, "{platform}", GetPlatformKey());
    if (Url::IsWeb(path)) co_return co_await LoadWebBundle(path);

    // What lies beside the app came with it, and is read an asset at a time.
    path = LocalFile(path);
    Shared<Bundle> bundle;
    std::string reason;
    co_await OpeningFile(path, BundleFile::Reading::Manifest, &bundle, &reason);
    if (!bundle) co_return GiveUp(path, reason);
    KeepBundle(bundle);
}

Routine NativeIntegration::LoadWebBundle(std::string url) {
    Shared<Bundle> bundle;
    std::string reason;
    if (const std::optional<std::string> copy = StoredBundles::Find(url)) {
        // A copy that was whole when it was stored may have been damaged since: then it is fetched again.
        co_await OpeningFile(*copy, BundleFile::Reading::Whole, &bundle, &reason);
        if (bundle) co_return KeepBundle(bundle);
        Log::Warning("The stored copy of [{}] cannot be used, and is downloaded again: {}", url, reason);
        StoredBundles::Drop(url);
    }

    // The body goes straight to a file, so that a long or endless one costs no memory.
    const std::string download = StoredBundles::NewDownload();
    const Shared<WebRequest> request = WebRequest::Get(url);
    request->SetConnectTimeout(_connectTimeout);
    request->SetStallTimeout(_stallTimeout, StallRate);
    request->SetBodyFile(download);
    request->Send();
    // The client's own limit is kept too; this one counts on the app's clock, whatever the client makes of a drip.
    double since = Clock::UnscaledNow();
    std::size_t sinceBytes = 0;
    while (!request->Done()) {
        const std::size_t received = request->Received();
        if (received - sinceBytes >= StallRate * static_cast<std::size_t>(std::max(_stallTimeout, 0))) {
            since = Clock::UnscaledNow();
            sinceBytes = received;
        } else if (_stallTimeout > 0 && Clock::UnscaledNow() - since > _stallTimeout) {
            request->Abort(fmt::format("Less than {} bytes a second arrived for {} seconds", StallRate, _stallTimeout));
        }
        ReportProgress(request->Progress() * DownloadShare);
        co_await NextFrame{};
    }
    if (request->Failed()) {
        StoredBundles::Discard(download);
        co_return GiveUp(url, request->Error());
    }

    // Only what has loaded whole is stored, so that one bad download cannot spoil the launches after it.
    co_await OpeningFile(download, BundleFile::Reading::Whole, &bundle, &reason, DownloadShare, OpenedShare);
    if (bundle) co_await Checking(bundle, &reason, OpenedShare, 1);
    if (!reason.empty()) {
        if (bundle) Bundles::Unload(bundle);
        StoredBundles::Discard(download);
        co_return GiveUp(url, reason);
    }
    KeepBundle(bundle);
    StoredBundles::Keep(url, download);
}

Routine NativeIntegration::OpeningFile(std::string path, BundleFile::Reading reading, Shared<Bundle>* bundle,
                                       std::string* reason, float from, float to) {
    const AsyncResult<Shared<Bundle>> opening = Bundles::LoadFile(path, reading);
    while (!opening.Done()) {
        ReportProgress(std::lerp(from, to, opening.Progress()));
        co_await NextFrame{};
    }
    *bundle = opening.Value();
    *reason = opening.Error();
}

Routine NativeIntegration::Checking(Shared<Bundle> bundle, std::string* reason, float from, float to) {
    BundleCheck check{bundle};
    while (!check.Step()) {
        ReportProgress(std::lerp(from, to, check.Progress()));
        co_await NextFrame{};
    }
    *reason = check.Error();
}

void NativeIntegration::ReportProgress(float share) {
    if (_bundleCount == 0) return;
    _onProgress.Raise((static_cast<float>(_bundlesDone) + share) / static_cast<float>(_bundleCount));
}

void NativeIntegration::KeepBundle(const Shared<Bundle>& bundle) {
    Log::Info("Loaded bundle successfully: {}", bundle->Name());
    _bundles.push_back(bundle);
}

void NativeIntegration::GiveUp(const std::string& location, const std::string& reason) {
    Log::Error("Critical error, unable to resolve bundle at: {}", location);
    Log::Error(reason);
    _failed = true;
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
