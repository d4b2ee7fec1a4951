#pragma once

#include <functional>

/// Background work. A worker shares nothing with scene objects but its result, and is joined before the engine ends.
namespace Vantel::Workers {

/// Runs `work` on a thread of its own. An exception that leaves it is reported as a fault.
void Start(std::function<void()> work);

/// Runs `action` on the main thread when the next frame begins, in the order of posting. Any thread may call it; what
/// is still waiting when the engine ends is dropped.
void PostToMainThread(std::function<void()> action);

/// Blocks until no worker runs. A headless host does so before each frame, which makes a run repeat.
void WaitUntilIdle();

bool OnMainThread();

} // namespace Vantel::Workers
