/*
 * Fills an image that has no sprite when it is enabled: the key is looked up as a path, and the
 * loading of that path is started. An image that already has a sprite, or has no key or service,
 * is left alone.
 */
#include "ui/graphics/PelmarImage.h"

#include <fmt/core.h>

#include "content/fetch/LoadSprite.h"
#include "content/localization/LocalizationService.h"
#include "content/twins/Language.h"
#include "core/results/Error.h"
#include "core/twins/Error.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy>
void LocalizedImage<Copy>::Describe(Type<LocalizedImage>& type) {
    type.template Base<Image>();
    type.Field("LocalizationKey", &LocalizedImage::LocalizationKey);
}

template <class Copy>
void LocalizedImage<Copy>::OnEnable() {
    Image::OnEnable();
    if (LocalizationKey.empty() || GetSprite()) return;
    const auto localization = Service<Copy>::template Get<LocalizationService<Copy>>();
    if (!localization) return;

    const std::string path = localization->Get(LocalizationKey);
    // Holds its own copy of the key and not the image, so it can still run once the image is gone.
    // The language is read when the error is reported.
    const auto report = [key = LocalizationKey](const typename Copy::Error& error) {
        error.Log(fmt::format("Could not find [{}] sprite for {}", Language<Copy>::Current(), key));
    };
    using Loading = SpriteLoading<Copy>;
    Loading::Start(Loading::FromContent(this, path, report, /*setNativeSize=*/true, /*borders=*/{}), path, report);
}

template class LocalizedImage<HostCopy>;
template class LocalizedImage<Venturis::VenturisCopy>;

} // namespace Pelmar::Common

VANTEL_TYPE(Pelmar::UI::PelmarImage);
