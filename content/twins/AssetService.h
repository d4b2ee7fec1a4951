#pragma once

#include "content/fetch/AssetService.h"
#include "core/twins/Operation.h"
#include "core/twins/Records.h"

namespace Pelmar::Venturis {

/// It tries a download once, logs none of its steps, and has no `GetFilePath`.
class AssetService final : public Common::AssetService<VenturisCopy> {
public:
    /// The last two callbacks are not called.
    static Vantel::Routine GetJsonFromStr_Co(std::string jsonStr, OnComplete<Json> onComplete,
                                             Common::DownloadCallback = {}, Common::ProgressCallback = {}) {
        return Common::AssetService<VenturisCopy>::GetJsonFromStr_Co(std::move(jsonStr), std::move(onComplete));
    }

private:
    std::string_view FrameCacheClass() const override { return "Pelmar.Venturis.Flipreel+UncompressedGIF"; }
};

} // namespace Pelmar::Venturis
