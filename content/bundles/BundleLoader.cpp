/*
 * Brings bundles into memory from files and from the web, one routine handing over to the next. A
 * load first looks for a bundle of the same name, then goes by file or by URL; a URL may need a
 * HEAD request to learn its version before the download starts. The map of downloads in progress
 * is shared by all loads of one loader and keeps a URL from being fetched twice at once. The
 * preload phase runs on the same routines, after the cache is ready and the remembered versions
 * have been read. Callbacks run from within these routines, on success as on failure.
 */
#include "content/bundles/BundleLoader.h"

#include <algorithm>
#include <limits>

#include "content/requests/LastModified.h"
#include "content/requests/StallWatch.h"
#include "content/twins/AssetBundleService.h"
#include "core/records/Config.h"
#include "engine/assets/BundleDownload.h"
#include "engine/assets/BundleFile.h"
#include "engine/device/Storage.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

constexpr std::string_view NoVersion = "Error trying to resolve versioning on assets";
constexpr std::string_view Stalled = "Request Progress Timed Out";

/// A HEAD request gets this share of a download's time.
constexpr int HeadTimeoutDivisor = 4;

std::string ForPlatform(std::string_view path) {
    return Strings::ReplaceAll(path, "{platform}", Config::Platform);
}

template <class Entry>
std::string AbsolutePathOf(const Entry& entry) {
    // `Entry` is a template parameter because each framework copy has its own entry type. Any
    // other location means that the path is complete as it stands.
    switch (entry.Location) {
        case Entry::BundleLocation::PersistentDataPath: return Storage::PersistentFolder() + "/" + entry.Path;
        case Entry::BundleLocation::StreamingAssets: return Storage::StreamingFolder() + "/" + entry.Path;
        default: return entry.Path;
    }
}

/// Whole seconds from 1970 to the header's date in local time; 0 without a date that a version can hold.
int VersionOf(const WebRequest& head) {
    const auto date = ParseLastModified(head.Header(LastModifiedHeader).value_or(""));
    if (head.Failed() || !date) return 0;
    // Midnight at the start of 2 January 1970 gives 86400. An earlier date than 1970 gives a
    // negative number, which `LatestVersionOf` treats like 0.
    const std::int64_t seconds = (date->Ticks - DateTime::EpochTicks) / DateTime::TicksPerSecond;
    // A 32-bit `int` ends in January 2038. A later date counts as no date instead of wrapping
    // round to a wrong version.
    return std::in_range<int>(seconds) ? static_cast<int>(seconds) : 0;
}

Pelmar::Error ErrorOf(const BundleDownload& download, bool stalled) {
    const WebRequest& request = download.Request();
    const std::string place = "at " + request.Url();
    // The order decides which cause is named. Being offline comes first, because it can also show
    // up as a stall or as a failed request.
    if (!Device::IsOnline()) return {ErrorType::NoInternet, place};
    if (stalled) return {ErrorType::ConnectionTimedOut, fmt::format("{} {}", Stalled, place)};
    if (request.IsHttpError()) return {ErrorType::WebRequestFailed, fmt::format("[{}] {}", request.Status(), place)};
    // A request that went through but gave no bundle leaves only the content to blame, hence
    // `BadFile`.
    return {request.Failed() ? ErrorType::WebRequestFailed : ErrorType::BadFile, download.Error() + " " + place};
}

} // namespace

/// Keeps a URL in the in-progress map for as long as it lives, however the routine that holds it ends.
template <class Rules>
class BundleLoader<Rules>::DownloadEntry {
public:
    DownloadEntry(BundleLoader& loader, std::string url, int version) : _loader(&loader), _url(std::move(url)) {
        // `emplace` leaves an entry that exists already as it is, so callers check with
        // `RefuseSecondDownload` beforehand.
        loader._bundleDownloadsInProgress.emplace(_url, version);
    }
    // A copy would erase the URL at its own end, while the first entry still stood for a running
    // download.
    DownloadEntry(const DownloadEntry&) = delete;
    DownloadEntry& operator=(const DownloadEntry&) = delete;
    ~DownloadEntry() {
        if (_loader) _loader->_bundleDownloadsInProgress.erase(_url);
    }

private:
    Handle<BundleLoader> _loader;
    std::string _url;
};

template <class Rules>
void BundleLoader<Rules>::Describe(Type<BundleLoader>& type) {
    type.template Base<BundleLookup<Rules>>();
    type.Field("_preloadBundles", &BundleLoader::_preloadBundles);
    type.Field("_requestTimeout", &BundleLoader::_requestTimeout);
    type.Field("_requestProgressTimeout", &BundleLoader::_requestProgressTimeout);
    type.Field("_unloadBundles", &BundleLoader::_unloadBundles);
}

template <class Rules>
std::string BundleLoader<Rules>::GetPlatformKey() {
    return std::string{Config::Platform};
}

template <class Rules>
std::string BundleLoader<Rules>::GetBundleFromUri(std::string_view url) {
    // Only a URL has a query or a fragment; in a file name "?" and "#" are ordinary characters.
    // The cut comes before the search for the last "/", since a query may hold one too.
    if (Url::IsWeb(url)) url = url.substr(0, url.find_first_of("?#"));
    // "/a/menu.vantel3d?x=1" at the end of a URL gives "menu". Without any "/", `rfind` gives
    // `npos`, and adding 1 wraps to 0, so the whole text is taken.
    return Strings::ReplaceAll(url.substr(url.rfind('/') + 1), BundleFile::Extension, "");
}

template <class Rules>
Routine BundleLoader<Rules>::Load() {
    _status = Status::Loading;
    _progress = 0;
    co_await Until{BundleCache::Ready};
    // This must come before the preloads: `LatestVersionOf` falls back on these versions when the
    // server gives none.
    this->ReadCacheReferences();

    if (!_preloadBundles.empty()) {
        // `PreloadingBundles` counts in entries, so the sum is divided by their number: halfway
        // through the second of four, 1.5 / 4 gives 0.375. The closing message is logged even
        // after an entry has failed.
        co_await PreloadingBundles(
            [] { Log::Info("Preload bundles complete."); },
            [this](float entries) { _progress = entries / static_cast<float>(_preloadBundles.size()); },
            [this](const auto&) { _status = Status::Error; });
    }
    // The error callback may have set this during any entry. Going on would overwrite it with
    // `Complete`.
    if (_status == Status::Error) co_return;
    _progress = 1;
    _status = Status::Complete;
}

template <class Rules>
void BundleLoader<Rules>::Retry() {
    // A bundle that stayed loaded would be found by name in `LoadingBundle` and not be fetched
    // again. This also unloads bundles that others in the process have loaded.
    UnloadAllBundles(false);
    this->Reload();
}

template <class Rules>
void BundleLoader<Rules>::Cleanup() {
    if (_unloadBundles) UnloadAllBundles(true);
}

template <class Rules>
Routine BundleLoader<Rules>::PreloadingBundles(std::function<void()> onComplete, ProgressCallback onProgress,
                                               ErrorCallback onError) {
    for (std::size_t finished = 0; finished < _preloadBundles.size(); ++finished) {
        // `onProgress` is called directly and so must not be empty, unlike `onError`, which goes
        // through `Notify`. The same holds for `onComplete`.
        const auto report = [&](float progress) { onProgress(static_cast<float>(finished) + progress); };
        co_await Preloading(_preloadBundles[finished], report, onError);
    }
    onComplete();
}

template <class Rules>
Routine BundleLoader<Rules>::Preloading(BundleResource<Copy> entry, ProgressCallback onProgress,
                                        ErrorCallback onError) {
    // The map of downloads is keyed by the finished URL, so the platform has to be filled in
    // before the look-up below.
    const std::string path = ForPlatform(AbsolutePathOf(entry));
    bool finished = false;
    const auto complete = [&](const std::string&) { finished = true; };
    const auto fail = [&](const typename Rules::Failure& failure) {
        // A failure ends the loop as well; otherwise a broken entry would be tried for ever.
        finished = true;
        Notify(onError, failure);
    };
    // While someone else downloads the URL, a load is refused without a word. Afterwards it finds the bundle loaded.
    while (!finished) {
        co_await Until{[&] { return !_bundleDownloadsInProgress.contains(path); }};
        co_await LoadingBundle(path, complete, onProgress, fail, entry.Version);
    }
}

template <class Rules>
void BundleLoader<Rules>::LoadBundle(std::string absolutePath, NameCallback onComplete, int version) {
    LoadBundle(std::move(absolutePath), std::move(onComplete), {}, {}, version);
}

template <class Rules>
void BundleLoader<Rules>::LoadBundle(std::string absolutePath, NameCallback onComplete, ProgressCallback onProgress,
                                     ErrorCallback onError, int version) {
    this->StartRoutine(LoadingBundle(absolutePath, onComplete, onProgress, onError, version));
}

template <class Rules>
Routine BundleLoader<Rules>::LoadingBundle(std::string absolutePath, NameCallback onComplete,
                                           ProgressCallback onProgress, ErrorCallback onError, int version) {
    const std::string path = ForPlatform(absolutePath);
    // The name alone decides. Neither the version nor the rest of the path is compared, so a
    // bundle of the same name from another place counts as loaded.
    if (const Shared<Bundle> loaded = this->FindBundle(GetBundleFromUri(path))) {
        Log::Write(Rules::AlreadyLoadedLevel, "Aborting bundle load - Already Loaded - " + loaded->Name());
        co_return onComplete(loaded->Name());
    }
    Log::Info("Loading bundle from: {}", path);
    // Only the web branch uses the version; a file is read as it is.
    if (Url::IsWeb(path)) {
        co_await LoadingBundleFromWeb(path, version, onComplete, onProgress, onError);
    } else {
        co_await LoadingBundleFromFile(path, onComplete, onProgress, onError);
    }
}

template <class Rules>
Routine BundleLoader<Rules>::LoadingBundleFromFile(std::string path, NameCallback onComplete,
                                                   ProgressCallback onProgress, ErrorCallback onError) {
    Shared<Bundle> bundle;
    std::string reason;
    if (path.starts_with('/')) {
        const AsyncResult<Shared<Bundle>> opening = Bundles::LoadFile(path);
        // Polling once a frame, instead of awaiting the result, is what lets the progress be
        // reported on the way.
        while (!opening.Done()) {
            Notify(onProgress, opening.Progress());
            co_await NextFrame{};
        }
        bundle = opening.Value();
        reason = opening.Error();
    } else {
        // A file inside the application package is a URL, which only a request can read.
        const Shared<WebRequest> request = WebRequest::Get(path);
        co_await request->Send();
        reason = request->Error();
        // After a failed request there are no bytes worth opening: `bundle` stays empty and
        // `reason` keeps the request's error.
        if (!request->Failed()) {
            const AsyncResult<Shared<Bundle>> opening = Bundles::LoadBytes(request->Body());
            bundle = co_await opening;
            reason = opening.Error();
        }
    }
    // The progress reaches 1 on failure too, so it says nothing about the outcome.
    Notify(onProgress, 1.0f);
    if (bundle) co_return onComplete(bundle->Name());

    const std::string message = Rules::NoBundleMessage(path);
    Log::Error(message);
    Log::Error(reason);
    Notify(onError, Rules::FailureOf({ErrorType::BadFile, message}, message));
}

template <class Rules>
Routine BundleLoader<Rules>::LoadingBundleFromWeb(std::string url, int version, NameCallback onComplete,
                                                  ProgressCallback onProgress, ErrorCallback onError) {
    if (RefuseSecondDownload(url)) co_return;
    // Any negative version asks the server, not just `LatestVersion`. Zero and above go straight
    // to the download.
    if (version < 0) {
        const Shared<WebRequest> head = WebRequest::Head(url);
        // Whole-number division: a timeout of 30 leaves 7 seconds, and the default of -1 gives 0.
        head->SetTimeout(_requestTimeout / HeadTimeoutDivisor);
        co_await head->Send();
        version = LatestVersionOf(url, *head);
        if (version <= 0) {
            Log::Error(NoVersion);
            co_return Notify(onError, Rules::FailureOf({ErrorType::BadFile, NoVersion}, NoVersion));
        }
        // The HEAD request is not entered in the map, so another load may have started on this URL
        // during the wait.
        if (RefuseSecondDownload(url)) co_return;
    }
    co_await Downloading(url, version, onComplete, onProgress, onError);
}

template <class Rules>
int BundleLoader<Rules>::LatestVersionOf(const std::string& url, const WebRequest& head) const {
    if (const int version = VersionOf(head); version > 0) return version;
    Log::Warning("Issue obtaining latest headers: {}", head.Error());
    // The load can thus go on without a usable date, provided that this bundle's version was
    // remembered earlier.
    return this->GetCachedVersion(GetBundleFromUri(url));
}

template <class Rules>
bool BundleLoader<Rules>::RefuseSecondDownload(const std::string& url) const {
    if (!_bundleDownloadsInProgress.contains(url)) return false;
    Log::Warning("Bundle download is already in progress {}", url);
    return true;
}

template <class Rules>
Routine BundleLoader<Rules>::Downloading(std::string url, int version, NameCallback onComplete,
                                         ProgressCallback onProgress, ErrorCallback onError) {
    // The cast loses nothing, because `LoadingBundleFromWeb` passes on no negative version.
    BundleDownload download{{url, static_cast<std::uint32_t>(version)}, _requestTimeout};
    bool stalled = false;
    {
        // The inner block ends this entry before any final callback runs. A callback may therefore
        // load the same URL again without being refused.
        const DownloadEntry entry{*this, url, version};
        // With a timeout of 50 the step is 0.02: by default, 2% of the length within every 30
        // seconds.
        const float step =
            _requestTimeout == 0 ? std::numeric_limits<float>::infinity() : 1 / static_cast<float>(_requestTimeout);
        StallWatch watch{step, static_cast<float>(_requestProgressTimeout)};
        while (!stalled && !download.Poll()) {
            // The watch is asked only while data is being transferred, so waiting before that does
            // not count as a stall.
            stalled = download.Transferring() && watch.Stalled(download.Progress());
            if (!stalled) Notify(onProgress, download.Progress());
            co_await NextFrame{};
        }
    }

    if (const Shared<Bundle> bundle = download.Result()) {
        Notify(onProgress, 1.0f);
        Log::Info(download.CameFromCache() ? "Loaded asset bundle successfully from cache [" + url + "]"
                                           : "Downloaded asset bundle successfully from: " + url);
        // Stored under the bundle's own name but looked up by the name in the URL, so a remembered
        // version is found only if the two agree.
        this->SetCacheReference(bundle->Name(), version, true);
        co_return onComplete(bundle->Name());
    }
    const std::string text = stalled ? std::string{Stalled} : download.Error();
    Log::Error("Error when loading bundle from web at: {} [{}]", url, version);
    Log::Error(text);
    Notify(onError, Rules::FailureOf(ErrorOf(download, stalled), text));
}

template <class Rules>
bool BundleLoader<Rules>::GetBundleDownloadsInProgress(Downloads& bundles) const {
    bundles = _bundleDownloadsInProgress;
    return !bundles.empty();
}

template <class Rules>
bool BundleLoader<Rules>::IsBundleDownloadInProgress(std::string_view bundleName) const {
    // This is a search within the whole URL, folders included: "ui" also matches one that holds
    // "build".
    return std::ranges::any_of(_bundleDownloadsInProgress,
                               [&](const auto& download) { return Strings::Contains(download.first, bundleName); });
}

template <class Rules>
bool BundleLoader<Rules>::UnloadBundle(std::string_view bundle, bool /*unloadLoadedObjects*/) {
    // The class name in front is needed because the base class depends on `Rules`; a static method
    // has no `this` to reach it through.
    const Shared<Bundle> found = BundleLoader::FindBundle(bundle);
    if (found) Bundles::Unload(found);
    CleanupUnused();
    return static_cast<bool>(found);
}

template <class Rules>
void BundleLoader<Rules>::UnloadAllBundles(bool /*unloadLoadedObjects*/) {
    // The list is a snapshot, so unloading does not disturb the loop. The clean-up follows once,
    // after the last bundle.
    for (const Shared<Bundle>& bundle : BundleLoader::LoadedBundles()) Bundles::Unload(bundle);
    CleanupUnused();
}

template <class Rules>
void BundleLoader<Rules>::CleanupUnused() {
    Bundles::ReleaseUnusedAssets();
}

// The method bodies are visible only here, so a further set of rules needs its own line, or the
// program will not link.
template class BundleLoader<Services::BundleRules>;
template class BundleLoader<Venturis::BundleRules>;

} // namespace Pelmar::Common
