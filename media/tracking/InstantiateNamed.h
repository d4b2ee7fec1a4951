#pragma once

#include "engine/scene/Template.h"

namespace Pelmar {

/// Makes a copy that is called what its template is.
inline Vantel::Handle<Vantel::SceneObject> InstantiateNamed(const Vantel::Template& original,
                                                            Vantel::Transform& parent) {
    const Vantel::Handle<Vantel::SceneObject> copy = original.Instantiate(&parent);
    copy->SetName(original.Name());
    return copy;
}

} // namespace Pelmar
