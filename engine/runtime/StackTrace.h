#pragma once

#include <string>

namespace Vantel {

/// The calls that led here, innermost first and one a line, leaving out this one and the `skip` before it. A function
/// that the program does not export is named by its module and offset, for a symboliser to read.
std::string StackTrace(int skip = 0);

} // namespace Vantel
