#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/Callbacks.h"

namespace Pelmar::Common {

template <class Copy>
class IFileRequestResult;

/// The paths that are being loaded, each with the callbacks of everyone who waits for it. Starting a path twice, or
/// using one that is not started, throws `std::logic_error`. Main thread only.
template <class Copy>
class DownloadManager {
public:
    using Result = Vantel::Shared<IFileRequestResult<Copy>>;

    /// Either may be empty.
    struct ListenerActions {
        std::function<void(const Result&)> OnComplete;
        ProgressCallback OnProgress;
    };

    bool IsFileLoading(const std::string& path) const { return _filesLoading.contains(path); }
    void StartedLoadingFile(const std::string& path);
    void AddFileLoadListeners(const std::string& path, std::function<void(const Result&)> onComplete,
                              ProgressCallback onProgress);
    void OnFileLoadingProgress(const std::string& path, float progress);
    /// Forgets the path once every listener has heard; if one throws, it stays.
    void OnFileFinishedLoading(const std::string& path, const Result& fileRequest);

private:
    std::vector<ListenerActions>& ListenersOf(const std::string& path);

    std::map<std::string, std::vector<ListenerActions>> _filesLoading;
};

} // namespace Pelmar::Common
