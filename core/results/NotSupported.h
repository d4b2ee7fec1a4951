#pragma once

#include <stdexcept>

namespace Pelmar {

/// Raised when code asks for something that the framework never does, such as writing a file of an unknown kind.
struct NotSupported : std::logic_error {
    using logic_error::logic_error;
};

} // namespace Pelmar
