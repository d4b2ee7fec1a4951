#pragma once

#include <optional>

#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleCheck.h"
#include "engine/runtime/Shared.h"

namespace Vantel {

class Bundle;
class WebRequest;

/// Brings one version of a bundle into the loaded set: from `BundleCache` if it is there, else from its URL, and then
/// into the cache. Only a download whose every asset loads is cached (`BundleCheck`), and a copy that has been damaged
/// since is downloaded again. Destroying it aborts the transfer.
class BundleDownload {
public:
    /// Starts at once. `timeout` is that of the request.
    BundleDownload(BundleCache::Key key, int timeout);
    ~BundleDownload();
    BundleDownload(const BundleDownload&) = delete;
    BundleDownload& operator=(const BundleDownload&) = delete;

    /// Moves on, and answers whether it has ended. Call it once a frame.
    bool Poll();
    float Progress() const;
    /// Whether it is waiting for the network, rather than for the disk.
    bool Transferring() const { return _stage == Stage::Transferring; }

    /// Empty after a failure.
    const Shared<Bundle>& Result() const { return _opening.Value(); }
    bool CameFromCache() const { return _fromCache; }

    /// It is never sent if the cache has the bundle.
    const WebRequest& Request() const { return *_request; }
    /// Why the request failed, or why what it brought is no bundle.
    std::string Error() const;

private:
    enum class Stage { ReadingCache, Transferring, Opening, Checking, Done };

    Stage Next();
    Stage Transfer();
    void Discard();

    BundleCache::Key _key;
    Shared<WebRequest> _request;
    AsyncResult<Shared<Bundle>> _opening;
    /// The body goes to a file in the cache's folder, which becomes the copy.
    std::filesystem::path _download;
    std::optional<BundleCheck> _check;
    Stage _stage = Stage::ReadingCache;
    bool _fromCache = false;
};

} // namespace Vantel
