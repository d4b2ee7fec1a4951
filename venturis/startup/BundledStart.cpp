#include "venturis/startup/BundledStart.h"

#include "content/requests/IRequestServices.h"
#include "core/files/FileService.h"
#include "core/records/Config.h"
#include "core/results/Error.h"
#include "core/twins/Error.h"
#include "core/twins/VenturisCopy.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/Bundles.h"
#include "engine/reflect/Type.h"
#include "engine/routine/OnWorker.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"
#include "engine/scene/Scenes.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

constexpr std::string_view BundleMark = "vantel3d";

} // namespace

template <class Copy>
void BundledStart<Copy>::Describe(Type<BundledStart>& type) {
    type.Field("_url", &BundledStart::_url);
    type.Field("_files", &BundledStart::_files);
    type.Field("_scenesToLoad", &BundledStart::_scenesToLoad);
}

template <class Copy>
Routine BundledStart<Copy>::LoadingFiles() {
    for (int index = 0; index < std::ssize(_files); ++index) {
        const std::string subPath = Strings::ReplaceAll(_files[index], "{0}", Config::Platform);
        for (bool loaded = false; !loaded;) {
            std::string fullPath;
            co_await Finding(subPath, &fullPath);
            if (fullPath.empty()) co_await Downloading(index, subPath, &fullPath);
            if (fullPath.empty()) {
                co_await Seconds{RetryDelay};
                continue;
            }
            UpdateProgress(index, 1);
            loaded = !Strings::Contains(subPath, BundleMark);
            if (!loaded) co_await LoadingBundle(subPath, fullPath, &loaded);
        }
    }
}

template <class Copy>
Routine BundledStart<Copy>::LoadingBundle(std::string subPath, std::string fullPath, bool* loaded) {
    const AsyncResult<Shared<Bundle>> opening = Bundles::LoadFile(fullPath);
    co_await opening;
    *loaded = static_cast<bool>(opening.Value());
    if (*loaded) co_return;

    // A stored copy that was damaged since it was written would otherwise be used, and fail, at every start.
    Log::Warning("The stored bundle [{}] cannot be loaded, and is fetched again: {}", subPath, opening.Error());
    FileService<Copy>::Delete(fullPath);
}

template <class Copy>
Routine BundledStart<Copy>::Finding(std::string subPath, std::string* fullPath) {
    co_await Service<Copy>::template Get<FileService<Copy>>()->FindingFile(subPath, [&](const auto& found) {
        if (found.Failed()) return Log::Info("Downloading asset as it does not exist: {}", subPath);
        Log::Info("Using cached asset: {}", subPath);
        *fullPath = found.Obj();
    });
}

template <class Copy>
Routine BundledStart<Copy>::Downloading(int index, std::string subPath, std::string* fullPath) {
    co_await BeforeDownload();

    // The services' routines outlive this one if the loader is stopped, so their callbacks own what they touch.
    const AsyncResult<Shared<IFileRequestResult<Copy>>> download;
    const auto progress = [self = Handle<BundledStart>{this}, index](float share) {
        if (self) self->UpdateProgress(index, share);
    };
    Service<Copy>::template Get<IFileRequestService<Copy>>()->Download(
        _url + "/" + subPath, [download](const auto& result) { download.Finish(result); }, progress);
    const Shared<IFileRequestResult<Copy>> result = co_await download;
    if (!result->Success()) co_return OnDownloadFailed(result->Error());
    if (Strings::Contains(subPath, BundleMark)) {
        // Only a whole bundle is stored, so that damage in transit cannot spoil every later start.
        const AsyncResult<bool> whole =
            OnWorker([data = result->Data()] { return static_cast<bool>(BundleFile::Open(data)); });
        co_await whole;
        if (!whole.Value()) {
            co_return Log::Warning("The bundle downloaded for [{}] is not whole, and is fetched again: {}", subPath,
                                   whole.Error());
        }
    }

    const AsyncResult<std::string> written;
    Service<Copy>::template Get<FileService<Copy>>()->WriteWithLocalPath(
        subPath, false, true, result->Data(),
        [written](const auto& write) { written.Finish(write.Success() ? write.Obj() : ""); });
    *fullPath = co_await written;
}

template <class Copy>
Routine BundledStart<Copy>::HandingOver() {
    const std::string startScene = Scenes::ActiveName();
    // The first becomes the active scene, which is what the module reloads to start again: with the start scene gone
    // the bridge's own would be active, and a reload would leave nothing.
    for (const std::string& scene : _scenesToLoad) {
        co_await Scenes::Load(scene, scene == _scenesToLoad.front() ? Scenes::Role::Active : Scenes::Role::Additional);
    }

    // Both at once: this routine would not outlive a wait for its own scene's end.
    Scenes::Unload(startScene);
    for (const Shared<Bundle>& bundle : Bundles::Loaded()) Bundles::Unload(bundle);
}

template class BundledStart<HostCopy>;
template class BundledStart<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
