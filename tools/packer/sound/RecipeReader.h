#pragma once

#include "engine/reflect/Data.h"
#include "tools/packer/sound/Recipe.h"

namespace Vantel::Sound {

/// Reads the form that docs/content.md gives, and fails at the place of anything else.
Recipe ReadRecipe(const Data& data);

} // namespace Vantel::Sound
