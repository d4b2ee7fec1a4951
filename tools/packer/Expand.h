#pragma once

#include <functional>

#include "engine/reflect/Data.h"

// What authors may write but the engine never sees: constants, includes and overrides.

namespace Vantel::Packer {

/// Replaces every "$Name" by its value, from the document's own `constants` (which it removes) or else from `shared`.
void ExpandConstants(Data& document, const Data& shared);

/// Gives the tree of the template that an `include` names, or fails at that name.
using TemplateFinder = std::function<Data(const Data& path)>;

/// Works every `include` and `override` of an object, and of those below it, into one plain tree.
Data ExpandIncludes(Data object, const TemplateFinder& findTemplate);

} // namespace Vantel::Packer
