#pragma once

#include "content/Callbacks.h"
#include "core/results/Error.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

namespace Vantel {
class Image;
class Sprite;
} // namespace Vantel

namespace Pelmar::Common {

/// The steps of `LoadSprite` that the framework copies share.
template <class Copy>
struct SpriteLoading {
    using ErrorCallback = std::function<void(const typename Copy::Error&)>;

    /// What becomes of a sprite that was asked for, or of its error.
    static Receiver<Copy, Vantel::Shared<Vantel::Sprite>> Onto(Vantel::Handle<Vantel::Image> img, std::string localPath,
                                                               ErrorCallback onComplete, bool setNativeSize);

    static Vantel::Routine FromContent(Vantel::Handle<Vantel::Image> img, std::string localPath,
                                       ErrorCallback onComplete, bool setNativeSize, Vantel::Vec4 borders);

    /// Starts it on the content fetch service. Without one it reports `MissingDependency`.
    static Vantel::RoutineHandle Start(Vantel::Routine loading, const std::string& localPath,
                                       const ErrorCallback& onComplete);

    static void ReportMissing(std::string_view service, const std::string& localPath, const ErrorCallback& onComplete);
};

} // namespace Pelmar::Common

namespace Pelmar::Extensions {

/// Puts a picture on the image: from the content fetch service, where a failure gives the placeholder, or from the
/// loaded bundles, where it clears the image and `borders` is not used. An error is logged with the path.
///
/// It runs on the content fetch service either way. If the image is gone by the end, `onComplete` is not called.
Vantel::RoutineHandle LoadSprite(Vantel::Handle<Vantel::Image> img, std::string localPath,
                                 std::function<void(const Error&)> onComplete = {}, bool setNativeSize = false,
                                 Vantel::Vec4 borders = {}, bool useAssetService = true);
Vantel::Routine LoadSprite_Co(Vantel::Handle<Vantel::Image> img, std::string localPath,
                              std::function<void(const Error&)> onComplete = {}, bool setNativeSize = false,
                              Vantel::Vec4 borders = {}, bool useAssetService = true);

} // namespace Pelmar::Extensions
