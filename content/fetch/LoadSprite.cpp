/*
 * Loads a sprite from the content service or from the loaded bundles and puts it on an image.
 * `Start` runs the routine on the content service, the routine picks the source, and the receiver
 * from `Onto` ends both ways alike: it logs, sets the sprite and notifies. Where a needed service
 * is missing, `ReportMissing` logs and notifies instead, and the image is left as it was.
 */
#include "content/fetch/LoadSprite.h"

#include "content/bundles/AssetBundleService.h"
#include "content/fetch/AssetService.h"
#include "core/twins/Error.h"
#include "core/utils/extensions/Visuals.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy>
Receiver<Copy, Shared<Sprite>> SpriteLoading<Copy>::Onto(Handle<Image> img, std::string localPath,
                                                         ErrorCallback onComplete, bool setNativeSize) {
    // Captures by value, since the receiver runs after `Onto` has returned. The log comes before
    // the image check, so an error is recorded even when the image is gone.
    return [=](const Shared<Sprite>& sprite, const typename Copy::Error& error) {
        error.Log({}, localPath);
        if (!img) return;
        img->SetSprite(sprite);
        if (setNativeSize) Extensions::SetNativeSizeWithCurrentAnchors(*img);
        Notify(onComplete, error);
    };
}

template <class Copy>
Routine SpriteLoading<Copy>::FromContent(Handle<Image> img, std::string localPath, ErrorCallback onComplete,
                                         bool setNativeSize, Vec4 borders) {
    const auto content = Service<Copy>::template Get<AssetService<Copy>>();
    if (!content) co_return ReportMissing("AssetService", localPath, onComplete);
    co_await content->GetSprite_Co(localPath, Onto(img, localPath, onComplete, setNativeSize), {}, {}, borders);
}

template <class Copy>
RoutineHandle SpriteLoading<Copy>::Start(Routine loading, const std::string& localPath,
                                         const ErrorCallback& onComplete) {
    const auto content = Service<Copy>::template Get<AssetService<Copy>>();
    // Without the service `loading` is dropped, and the caller gets an empty handle.
    if (content) return content->StartRoutine(std::move(loading));
    ReportMissing("AssetService", localPath, onComplete);
    return {};
}

template <class Copy>
void SpriteLoading<Copy>::ReportMissing(std::string_view service, const std::string& localPath,
                                        const ErrorCallback& onComplete) {
    const typename Copy::Error error(Copy::ErrorType::MissingDependency, service);
    error.Log({}, localPath);
    Notify(onComplete, error);
}

// The members are defined here and not in the header, so a further framework copy needs its own
// line.
template struct SpriteLoading<HostCopy>;
template struct SpriteLoading<Venturis::VenturisCopy>;

} // namespace Pelmar::Common

namespace Pelmar::Extensions {
namespace {
using Steps = Common::SpriteLoading<HostCopy>;
}

RoutineHandle LoadSprite(Handle<Image> img, std::string localPath, Steps::ErrorCallback onComplete, bool setNativeSize,
                         Vec4 borders, bool useAssetService) {
    // The path and the callback are used twice, by the routine and by the report in `Start`, so
    // neither may be moved into the first call.
    return Steps::Start(LoadSprite_Co(img, localPath, onComplete, setNativeSize, borders, useAssetService), localPath,
                        onComplete);
}

Routine LoadSprite_Co(Handle<Image> img, std::string localPath, Steps::ErrorCallback onComplete, bool setNativeSize,
                      Vec4 borders, bool useAssetService) {
    if (useAssetService) {
        co_await Steps::FromContent(img, localPath, onComplete, setNativeSize, borders);
    } else if (const auto bundles = Services::Service::Get<Services::AssetBundleService>()) {
        co_await bundles->LoadingAsset<Sprite>(localPath, Steps::Onto(img, localPath, onComplete, setNativeSize));
    } else {
        Steps::ReportMissing("AssetBundleService", localPath, onComplete);
    }
}

} // namespace Pelmar::Extensions
