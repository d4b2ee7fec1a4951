#pragma once

#include <optional>

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace Vantel {

/// A described field of one object or component. It follows its owner to any parent.
struct FieldAddress {
    Handle<Tracked> owner;
    const FieldInfo* field = nullptr;
    std::optional<int> channel; ///< One number of a vector or a colour, rather than all.

    /// Looks up "[Object ][Component.]field[.channel]" as data names things from `from`. Without a component it means
    /// the object itself or its first component that lists the field. Fails at `place`.
    static FieldAddress Find(std::string_view address, SceneObject& from, const Data& place);
};

} // namespace Vantel
