#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Vantel {

/// The enabled components of an object that implement `Handler`; none for an object that is gone.
template <class Handler>
std::vector<Handle<Handler>> HandlersOn(const Handle<SceneObject>& object) {
    if (!object) return {};
    std::vector<Handle<Handler>> handlers = object->GetComponents<Handler>();
    std::erase_if(handlers,
                  [](const auto& handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

template <class Handler>
Handle<SceneObject> NearestWithHandler(Handle<SceneObject> object) {
    while (object && HandlersOn<Handler>(object).empty()) object = object->ParentObject();
    return object;
}

} // namespace Vantel
