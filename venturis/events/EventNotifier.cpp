/*
 * Queues ids and hands them to Events from a routine that wakes once a frame. Notify only appends,
 * so the queue stays ordered by frame and Flushing can stop at the first entry from the current
 * one.
 */
#include "venturis/events/EventNotifier.h"

#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"
#include "venturis/events/Events.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void EventNotifier::Describe(Type<EventNotifier>& type) {
    type.Operation("Notify", &EventNotifier::Notify);
}

void EventNotifier::Notify(const std::string& id) {
    // Compared as raw text, so "Done" and "done" can both be pending and reach the bus as the same
    // id twice.
    if (std::ranges::find(_events, id, &Pending::id) == _events.end()) _events.push_back({id, Clock::Frame()});
}

Routine EventNotifier::Flushing() {
    while (true) {
        co_await NextFrame{};
        while (!_events.empty() && _events.front().frame < Clock::Frame()) {
            // Taken out before delivery, since a listener may call Notify here and change the
            // vector; the same id can then be queued again.
            const std::string id = std::move(_events.front().id);
            _events.erase(_events.begin());
            Events::Notify(id);
        }
    }
}

VANTEL_TYPE(EventNotifier);

} // namespace Pelmar::Venturis
