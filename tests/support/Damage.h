#pragma once

#include <string_view>

#include "engine/runtime/Bytes.h"

namespace Testing {

/// The zip with one byte flipped inside the stored data of an entry, where only its checksum or the inflater can tell.
/// The entry must hold more than 100 bytes.
Vantel::Bytes DamagedEntry(Vantel::Bytes zip, std::string_view entry);

} // namespace Testing
