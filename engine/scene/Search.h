#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Vantel {

/// Finds what a name in data means: the object of that name, nearest to `from`, for which `accept` holds.
///
/// The search covers `from` and all below it, shallowest first; then its parent's subtree in the same way; and so on
/// outward. A template's names therefore mean its own objects, however often it is included. "." is `from` itself,
/// ".." its parent, and "Panel/Title" a Title anywhere below a Panel. Throws a `DataError` when two are equally near,
/// and gives null when there is none.
SceneObject* FindNearest(SceneObject& from, std::string_view name, const std::function<bool(SceneObject&)>& accept);

/// The same for a name being read, which fails at that name when there is no object with what is `wanted`.
SceneObject& FindNearest(const Data& name, const ReadContext& context, std::string_view wanted,
                         const std::function<bool(SceneObject&)>& accept);

} // namespace Vantel
