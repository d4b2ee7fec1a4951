#include "core/services/Service.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/twins/VenturisCopy.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/runtime/Fault.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy>
std::vector<Handle<Service<Copy>>>& Service<Copy>::Services() {
    static std::vector<Handle<Service>> registry;
    return registry;
}

template <class Copy>
void Service<Copy>::Add(Service& service) {
    Services().emplace_back(&service);
}

template <class Copy>
void Service<Copy>::Remove(const Service& service) {
    std::erase_if(Services(), [&](const Handle<Service>& entry) { return !entry || entry.Get() == &service; });
}

template <class Copy>
void Service<Copy>::OnCreate() {
    Add(*this);
    Setup();
}

template <class Copy>
void Service<Copy>::OnStart() {
    StartRoutine(Starting());
}

template <class Copy>
void Service<Copy>::OnDestroy() {
    Contain([this] { Cleanup(); });
    Remove(*this);
    _active = false;
}

template <class Copy>
void Service<Copy>::Reload() {
    StopAllRoutines();
    StartRoutine(Starting());
}

template <class Copy>
Routine Service<Copy>::Starting() {
    co_await Load();
    _active = true;
}

template <class Copy>
Routine Service<Copy>::Load() {
    co_await NextFrame{};
}

template <class Copy>
void Service<Copy>::Check() const {
    const SceneObject* root = &Object();
    while (root->ParentObject()) root = root->ParentObject().Get();
    const auto components = root->GetComponentsInChildren<Component>(Inactive::Include);

    for (const RequireService<Copy>& required : Requirements()) {
        if (std::ranges::none_of(components,
                                 [&](const Handle<Component>& other) { return required.IsMetBy(*other); })) {
            throw DataError(
                fmt::format("{} needs a {} in the same scene", TypeName(typeid(*this)), TypeName(*required.Type)));
        }
    }
}

template class Service<HostCopy>;
template class Service<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
