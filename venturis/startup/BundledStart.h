#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace Pelmar::Common {

/// What both development loaders do to start a module without the native host: they bring its files into local
/// storage, load those that are bundles, and replace the active scene with the module's scenes.
///
/// A file that cannot be fetched or stored is tried again, without limit, and so is a bundle that does not load whole,
/// whether it arrived so or was damaged since it was stored.
template <class Copy>
class BundledStart {
public:
    /// In seconds.
    static constexpr float RetryDelay = 1;

    static void Describe(Vantel::Type<BundledStart>& type);

protected:
    ~BundledStart() = default;

    Vantel::Routine LoadingFiles();
    /// Ends by unloading the scene that was active, and with it, as a rule, the loader.
    Vantel::Routine HandingOver();

    std::size_t FileCount() const { return _files.size(); }

    // Where the loaders differ.
    virtual Vantel::Routine BeforeDownload() { return {}; }
    virtual void UpdateProgress(int /*elementIdx*/, float /*progress*/) {}
    virtual void OnDownloadFailed(const typename Copy::Error& /*error*/) {}

private:
    /// These leave `fullPath` empty unless the file is in local storage afterwards.
    Vantel::Routine Finding(std::string subPath, std::string* fullPath);
    Vantel::Routine Downloading(int index, std::string subPath, std::string* fullPath);
    /// Removes a stored copy that does not load, so that it is fetched again.
    Vantel::Routine LoadingBundle(std::string subPath, std::string fullPath, bool* loaded);

    std::string _url;
    /// Paths below `_url`, in which "{0}" stands for the platform.
    std::vector<std::string> _files;
    std::vector<std::string> _scenesToLoad;
};

} // namespace Pelmar::Common
