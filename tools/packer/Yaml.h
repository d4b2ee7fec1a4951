#pragma once

#include "engine/reflect/Data.h"

namespace Vantel::Packer {

/// Reads one YAML document, giving every value its file and line. Only true, false and null are words of their own; a
/// key that stands twice in a map is an error.
Data ParseYaml(std::string_view text, std::string file);

} // namespace Vantel::Packer
