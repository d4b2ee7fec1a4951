#pragma once

#include <typeinfo>

#include "core/HostCopy.h"
#include "engine/scene/Component.h"

namespace Pelmar::Common {

/// Declares that a service needs another, or an interface, in the same scene. The packer holds every scene to it;
/// nothing reads it at run time.
template <class Copy>
struct RequireService {
    template <class T>
    static RequireService Of() {
        return {&typeid(T), [](const Vantel::Component& other) { return dynamic_cast<const T*>(&other) != nullptr; }};
    }

    const std::type_info* Type;
    bool (*IsMetBy)(const Vantel::Component&);
};

} // namespace Pelmar::Common

namespace Pelmar::Services::Editor {

using RequireService = Common::RequireService<HostCopy>;

} // namespace Pelmar::Services::Editor
