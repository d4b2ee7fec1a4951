#pragma once

#include "content/localization/LocalizationService.h"
#include "content/twins/ILoadableService.h"
#include "content/twins/Language.h"

namespace Pelmar::Venturis {

/// Unlike the host's, it takes an empty language code, and its `Progress` follows a download rather than a bundle.
class LocalizationService final : public Common::LocalizationService<VenturisCopy> {
public:
    Vantel::Routine LoadLanguage() override;

private:
    std::string_view FallbackWarning() const override { return "Switching to fallback language: "; }
    Vantel::Routine LoadingFromBundle(std::string path) override;
};

} // namespace Pelmar::Venturis
