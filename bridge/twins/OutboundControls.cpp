#include "bridge/twins/OutboundControls.h"

#include "bridge/NativeIntegration.h"
#include "content/twins/LocalizationService.h"
#include "core/twins/Native.h"
#include "core/twins/Service.h"
#include "engine/device/Device.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Venturis {

VANTEL_TYPE(ExternalLink);
VANTEL_TYPE(InterfaceUtility);

void ExternalLink::Describe(Type<ExternalLink>& type) {
    type.Operation("OpenURL", &ExternalLink::OpenURL);
    type.Operation("OpenLocalizedURL", &ExternalLink::OpenLocalizedURL);
}

void ExternalLink::OpenURL(const std::string& url) {
    Device::OpenUrl(url);
}

void ExternalLink::OpenLocalizedURL(const std::string& id) {
    Service::Invoke<LocalizationService>([&](LocalizationService& localization) {
        const std::string url = localization.Get(id);
        if (url != id) return OpenURL(url);
        Log::Error("Unable to find localization for with id: {} to open URL with.", id);
    });
}

void InterfaceUtility::Describe(Type<InterfaceUtility>& type) {
    type.Operation("OpenApplicationSettings", &InterfaceUtility::OpenApplicationSettings);
    type.Operation("Quit", &InterfaceUtility::Quit);
}

void InterfaceUtility::OpenApplicationSettings() {
    NativeSystem::OpenApplicationSettings();
}

void InterfaceUtility::Quit() {
    VantelWrapper::NativeIntegration::CloseModule();
}

} // namespace Pelmar::Venturis
