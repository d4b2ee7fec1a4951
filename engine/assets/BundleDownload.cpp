/*
 * Runs a state machine that `Poll` moves on by at most one stage a call. A good cached copy goes
 * from reading straight to done; a download passes through transfer, opening and checking.
 * `_opening` holds the bundle on both ways, and `_download` names the temporary file until the
 * cache takes it over or it is discarded.
 */
#include "engine/assets/BundleDownload.h"

#include "engine/assets/Bundles.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Log.h"

namespace Vantel {

// The request reads `_key` and not `key`, which has been moved from by then; this needs `_key` to
// be declared first.
BundleDownload::BundleDownload(BundleCache::Key key, int timeout)
    : _key(std::move(key)), _request(WebRequest::Get(_key.url)) {
    _request->SetTimeout(timeout);
    if (const auto copy = BundleCache::Find(_key)) {
        _opening = Bundles::LoadFile(*copy);
    } else {
        _stage = Transfer();
    }
}

bool BundleDownload::Poll() {
    _stage = Next();
    return _stage == Stage::Done;
}

float BundleDownload::Progress() const {
    // A bundle from the cache has no check, and its request was never sent, so the request cannot
    // tell its progress.
    return Result() && !_check ? 1 : _request->Progress();
}

std::string BundleDownload::Error() const {
    if (_request->Failed()) return _request->Error();
    return _check && !_check->Passed() ? _check->Error() : _opening.Error();
}

BundleDownload::~BundleDownload() {
    // A transfer that is under way removes its own file.
    if (_request->Done()) Discard();
}

void BundleDownload::Discard() {
    std::error_code ignored;
    if (!_download.empty()) std::filesystem::remove(std::exchange(_download, {}), ignored);
}

BundleDownload::Stage BundleDownload::Transfer() {
    _opening = {};
    _download = BundleCache::NewDownload();
    _request->SetBodyFile(_download.string());
    _request->Send();
    return Stage::Transferring;
}

BundleDownload::Stage BundleDownload::Next() {
    switch (_stage) {
        case Stage::ReadingCache:
            if (!_opening.Done()) break;
            _fromCache = static_cast<bool>(Result());
            if (_fromCache) return Stage::Done;
            // The copy did not open, so it goes before a new one is fetched.
            BundleCache::Remove(_key);
            return Transfer();
        case Stage::Transferring:
            if (!_request->Done()) break;
            if (_request->Failed()) return Stage::Done;
            _opening = Bundles::LoadFile(_download.string());
            return Stage::Opening;
        case Stage::Opening:
            if (!_opening.Done()) break;
            if (!Result()) return Stage::Done;
            _check.emplace(Result());
            return Stage::Checking;
        case Stage::Checking:
            if (!_check->Step()) break;
            if (!_check->Passed()) {
                // Loading has already put the bundle in the loaded set, so a refused one must be
                // taken out. Its file is left to the destructor.
                Bundles::Unload(Result());
                _opening = {};
                return Stage::Done;
            }
            // The bundle reads its open file, whatever its name becomes.
            if (!BundleCache::Keep(_key, Result()->Name(), std::exchange(_download, {}))) {
                Log::Warning("The bundle from [{}] was not cached", _key.url);
            }
            return Stage::Done;
        case Stage::Done: break;
    }
    return _stage;
}

} // namespace Vantel
