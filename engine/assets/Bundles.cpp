/*
 * Keeps the loaded bundles and the application package in one engine subsystem, and opens bundles
 * away from the main thread. A load runs on a worker and posts its outcome back, where the bundle
 * joins the set before the result finishes, so whoever sees the result finds the bundle loaded.
 * The set has no lock, so these functions belong on the main thread.
 */
#include "engine/assets/Bundles.h"

#include <utility>

#include "engine/assets/BundleFile.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Workers.h"

namespace Vantel::Bundles {
namespace {

struct BundleSet final : Subsystem {
    ~BundleSet() override {
        for (const Shared<Bundle>& bundle : loaded) bundle->Close();
        package->Close();
    }

    // Starts as an empty bundle and not as null, since `Package` dereferences it unasked.
    Shared<Bundle> package = MakeShared<Bundle>("package", std::vector<Bundle::Entry>{});
    std::vector<Shared<Bundle>> loaded;
};

BundleSet& TheSet() {
    return Engine::Get<BundleSet>();
}

AsyncResult<Shared<Bundle>> LoadOnWorker(std::function<Shared<Bundle>(const Files::Progress&)> open) {
    AsyncResult<Shared<Bundle>> result;
    Workers::Start([result, open = std::move(open)] {
        try {
            // The capture calls `open` here, on the worker; only the body runs on the main thread.
            // If `open` throws, nothing has been posted yet, and the handler posts the failure
            // instead.
            Workers::PostToMainThread([result, bundle = open([&](float share) { result.Report(share); })] {
                Add(bundle);
                result.Finish(bundle);
            });
        } catch (const std::exception& error) {
            Workers::PostToMainThread([result, reason = std::string{error.what()}] { result.Fail(reason); });
        }
    });
    return result;
}

} // namespace

AsyncResult<Shared<Bundle>> LoadFile(std::string path, BundleFile::Reading reading) {
    return LoadOnWorker([path = std::move(path), reading](const Files::Progress& onProgress) {
        return BundleFile::OpenFile(path, reading, onProgress);
    });
}

AsyncResult<Shared<Bundle>> LoadBytes(Bytes file) {
    // The bytes are moved out and not copied, so this opener can run only once.
    return LoadOnWorker([file = std::move(file)](const Files::Progress& onProgress) mutable {
        return BundleFile::Open(std::move(file), BundleFile::Reading::Whole, onProgress);
    });
}

void Add(Shared<Bundle> bundle) {
    TheSet().loaded.push_back(std::move(bundle));
}

void Unload(const Shared<Bundle>& bundle) {
    bundle->Close();
    std::erase(TheSet().loaded, bundle);
}

std::vector<Shared<Bundle>> Loaded() {
    return TheSet().loaded;
}

Bundle& Package() {
    return *TheSet().package;
}

void SetPackage(Shared<Bundle> package) {
    // The new package is in place before the old one closes. It must not be null.
    std::exchange(TheSet().package, std::move(package))->Close();
}

void ReleaseUnusedAssets() {
    // Freeing one asset can leave another unused.
    for (bool released = true; released;) {
        released = Package().ReleaseUnused();
        // `|=` still calls `ReleaseUnused` when `released` is true, so no bundle is skipped. If a
        // bundle's asset holds one of the package's, the first pass frees the holder and the
        // second the other.
        for (const Shared<Bundle>& bundle : Loaded()) released |= bundle->ReleaseUnused();
    }
}

} // namespace Vantel::Bundles

namespace Vantel::Resources {

std::vector<Shared<Asset>> LoadAll(std::type_index type, std::string_view folder) {
    std::vector<Shared<Asset>> assets;
    for (const std::string& path : Bundles::Package().PathsOf(type, "Resources/" + std::string{folder})) {
        // An asset that does not load is left out, so the list may be shorter than the folder.
        if (const Shared<Asset> asset = Bundles::Package().Load(path)) assets.push_back(asset);
    }
    return assets;
}

} // namespace Vantel::Resources
