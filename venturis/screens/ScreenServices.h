#pragma once

#include <functional>
#include <vector>

#include "core/twins/NativePermission.h"
#include "core/twins/Service.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/runtime/Log.h"
#include "media/twins/Audio.h"

// What several screens ask of the module's services.

namespace Pelmar::Venturis {

class ARObject;

/// The service, or else an empty handle and an error in the log.
template <class T>
Vantel::Handle<T> ExpectService() {
    const Vantel::Handle<T> service = Service::Get<T>();
    if (!service) Vantel::Log::Error("Skipping a step, as there is no service [{}]", Vantel::TypeName(typeid(T)));
    return service;
}

/// The first tracking service's AR object, or else an empty handle and an error in the log.
Vantel::Handle<ARObject> ExpectArObject();

/// Calls `action` with the AR object of each tracking service that has one.
void ForEachArObject(const std::function<void(ARObject&)>& action);
void SetArMovementEnabled(bool enabled);

void PlaySoundEffect(SFXType sound);

/// True for an empty list.
bool AllGranted(const std::vector<PermissionTypes>& permissions);

} // namespace Pelmar::Venturis
