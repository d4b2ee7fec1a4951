#pragma once

#include "core/twins/Operation.h"
#include "core/twins/Service.h"
#include "media/capture/ReelcapService.h"
#include "media/capture/Screenshot.h"
#include "media/capture/SimplePhotoService.h"

namespace Pelmar::Venturis {

using ::Screenshot;
using Common::IPhotoResult;
using Common::IVideoResult;
using Common::PhotoExtension;
using Common::ReelcapResult;
using Common::SimplePhotoResult;

using IVideoService = Common::IVideoService<VenturisCopy>;
using IPhotoService = Common::IPhotoService<VenturisCopy>;

class ReelcapService final : public Common::ReelcapService<VenturisCopy> {};

/// Has every camera clear to its background colour, so a camera that is laid over another needs a clear one.
class SimplePhotoService final : public Common::SimplePhotoService<VenturisCopy> {
    Vantel::ClearMode ClearModeFor(const Vantel::Camera&) const override { return Vantel::ClearMode::SolidColor; }
};

} // namespace Pelmar::Venturis
