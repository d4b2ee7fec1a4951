#pragma once

#include <functional>
#include <future>
#include <vector>

#include "engine/runtime/Subsystem.h"

namespace Vantel {

/// The threads behind `Workers`, and the main thread's end of their mailbox.
class WorkerSet final : public Subsystem {
public:
    WorkerSet();
    ~WorkerSet() override;

    void Run(Phase phase) override;

    void Start(std::function<void()> work);
    void WaitUntilIdle();

    /// Joins the workers, and drops what they posted.
    void Close();

private:
    std::vector<std::future<void>> _workers;
};

} // namespace Vantel
