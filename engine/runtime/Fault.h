#pragma once

#include <exception>

namespace Vantel {

/// Logs an exception that nobody handled, and tells the host. Any thread may call it.
void ReportFault(const std::exception_ptr& exception);

/// Calls into game code so that an exception ends only that call. Answers whether it ran to its end.
template <class Function>
bool Contain(Function&& function) {
    try {
        function();
        return true;
    } catch (...) {
        ReportFault(std::current_exception());
        return false;
    }
}

} // namespace Vantel
