#include "core/records/Hosting.h"

#include "core/twins/VenturisCopy.h"
#include "engine/device/Device.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy>
void Hosting<Copy>::Describe(Type<Hosting>& type) {
    type.Field("Develop", &Hosting::Develop);
    type.Field("Production", &Hosting::Production);
}

template <class Copy>
Hosting<Copy>::operator std::string() const {
    return Device::IsDebugBuild() ? Develop : Production;
}

template <class Copy>
void RemoteUpdate<Copy>::Describe(Type<RemoteUpdate>& type) {
    type.Field("Enabled", &RemoteUpdate::Enabled);
    type.Field("Host", &RemoteUpdate::Host);
    type.Field("Timeout", &RemoteUpdate::Timeout);
}

template struct Hosting<HostCopy>;
template struct Hosting<Venturis::VenturisCopy>;
template struct RemoteUpdate<HostCopy>;
template struct RemoteUpdate<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
