/*
 * Turns a job into a routine: a stored routine is moved out, otherwise the wait precedes the
 * action.
 */
#include "core/jobs/Job.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

Routine Performing(std::function<void()> action, std::optional<Wait> yielder) {
    if (yielder) co_await *yielder;
    if (action) action();
}

} // namespace

Routine Job::Perform() {
    return Routine ? std::move(Routine) : Performing(Action, Yielder);
}

} // namespace Pelmar::Common
