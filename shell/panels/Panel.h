#pragma once

#include <string>

#include "ui/PelmarUIAsset.h"

namespace Pelmar {

namespace Services {
class LocalizationService;
class ResourceService;
} // namespace Services

/// The base of the hub's screens and overlays. A panel is used while its object is inactive, even before it was ever
/// created, so it finds its services when it first needs them.
class Panel : public UI::PelmarUIAsset {
protected:
    /// As in "2 / 8", with the total in amber.
    static std::string NodeCount(int collected, int total);

    Services::ResourceService& ResourceService();
    Services::LocalizationService& LocalizationService();

private:
    Vantel::Handle<Services::ResourceService> _resourceService;
    Vantel::Handle<Services::LocalizationService> _localizationService;
};

} // namespace Pelmar
