#pragma once

#include <stdexcept>

namespace Halcyra {

enum class ExitStatus { Success, Failure, Usage };

/// A bad option, an unknown or malformed command, or no display. It ends the program with `ExitStatus::Usage`, where
/// any other exception gives `ExitStatus::Failure`.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Halcyra
