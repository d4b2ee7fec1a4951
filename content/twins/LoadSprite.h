#pragma once

#include "content/fetch/LoadSprite.h"
#include "core/twins/Error.h"

namespace Pelmar::Venturis::Extensions {

/// As the host's, but always through the content fetch service.
inline Vantel::RoutineHandle LoadSprite(const Vantel::Handle<Vantel::Image>& img, const std::string& localPath,
                                        const std::function<void(const Error&)>& onComplete = {},
                                        bool setNativeSize = false, Vantel::Vec4 borders = {}) {
    using Steps = Common::SpriteLoading<VenturisCopy>;
    return Steps::Start(Steps::FromContent(img, localPath, onComplete, setNativeSize, borders), localPath, onComplete);
}

} // namespace Pelmar::Venturis::Extensions
