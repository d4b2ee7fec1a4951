#include "content/fetch/DownloadManager.h"

#include <stdexcept>

#include "core/HostCopy.h"
#include "core/twins/VenturisCopy.h"

namespace Pelmar::Common {

template <class Copy>
void DownloadManager<Copy>::StartedLoadingFile(const std::string& path) {
    if (!_filesLoading.try_emplace(path).second) throw std::logic_error("Loading for this file was already started!");
}

template <class Copy>
void DownloadManager<Copy>::AddFileLoadListeners(const std::string& path, std::function<void(const Result&)> onComplete,
                                                 ProgressCallback onProgress) {
    ListenersOf(path).push_back({std::move(onComplete), std::move(onProgress)});
}

template <class Copy>
void DownloadManager<Copy>::OnFileLoadingProgress(const std::string& path, float progress) {
    const std::vector<ListenerActions> snapshot = ListenersOf(path);
    for (const ListenerActions& listener : snapshot) Notify(listener.OnProgress, progress);
}

template <class Copy>
void DownloadManager<Copy>::OnFileFinishedLoading(const std::string& path, const Result& fileRequest) {
    const std::vector<ListenerActions> snapshot = ListenersOf(path);
    for (const ListenerActions& listener : snapshot) Notify(listener.OnComplete, fileRequest);
    _filesLoading.erase(path);
}

template <class Copy>
auto DownloadManager<Copy>::ListenersOf(const std::string& path) -> std::vector<ListenerActions>& {
    if (!IsFileLoading(path)) throw std::logic_error("This File wasn't loading or was already loaded!");
    return _filesLoading.at(path);
}

template class DownloadManager<HostCopy>;
template class DownloadManager<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
