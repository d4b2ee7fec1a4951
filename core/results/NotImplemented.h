#pragma once

#include <stdexcept>

namespace Pelmar {

/// Raised by an operation that a class must have, but that means nothing for it.
struct NotImplemented : std::logic_error {
    using logic_error::logic_error;
};

} // namespace Pelmar
