#pragma once

#include <string>

#include "engine/runtime/Bytes.h"

namespace Vantel {

/// In the standard alphabet, padded, on one line.
std::string ToBase64(ByteView bytes);

} // namespace Vantel
