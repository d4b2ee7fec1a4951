/*
 * Formats a node count and finds two services on first use, keeping their handles for later calls.
 */
#include "shell/panels/Panel.h"

#include <fmt/core.h>

#include "content/localization/LocalizationService.h"
#include "shell/catalogue/ResourceService.h"

namespace Pelmar {

std::string Panel::NodeCount(int collected, int total) {
    return fmt::format("{} / <color=#FFCC00>{}</color>", collected, total);
}

// The result is dereferenced unchecked, so the service has to exist by the first call.
Services::ResourceService& Panel::ResourceService() {
    if (!_resourceService) _resourceService = Services::Service::Get<Services::ResourceService>();
    return *_resourceService;
}

Services::LocalizationService& Panel::LocalizationService() {
    if (!_localizationService) _localizationService = Services::Service::Get<Services::LocalizationService>();
    return *_localizationService;
}

} // namespace Pelmar
