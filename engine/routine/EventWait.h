#pragma once

#include "engine/routine/Wait.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Event.h"

namespace Vantel {

/// Lets a routine wait for an event. It listens from when it is made, so it misses nothing that is raised at once, and
/// until it is destroyed, so stopping the routine ends the listening too. The routine goes on at its next turn.
///
///     const EventWait opened{door->OnOpened};
///     door->Open();
///     co_await opened;
class EventWait final : public Tracked {
public:
    template <class... Args>
    explicit EventWait(Event<Args...>& event) {
        event.Add(this, [this](const Args&...) { _raised = true; });
    }

    Until operator co_await() const {
        return Until{[this] { return _raised; }};
    }

    /// Gives up after that much scaled time.
    Until Within(float seconds) const {
        return Until{[this, deadline = Clock::Now() + seconds] { return _raised || Clock::Now() >= deadline; }};
    }

private:
    mutable bool _raised = false;
};

} // namespace Vantel
