/*
 * Builds the message for the use of an empty reference, dropping the pointer's star from the type
 * name.
 */
#include "engine/runtime/Shared.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/runtime/Strings.h"

namespace Vantel {

EmptyReference::EmptyReference(const std::type_info& pointerType)
    : std::logic_error("Use of an empty reference to " + Strings::ReplaceAll(TypeName(pointerType), "*", "") + ".") {}

} // namespace Vantel
