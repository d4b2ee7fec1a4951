/*
 * Keeps one map, shared by the whole process, from normalised id to listeners. Adding, removing
 * and raising all pass the id through ProcessId first, so they meet at the same key. Delivery runs
 * over a copy of the list, but checks each entry against the live list just before calling it.
 */
#include "venturis/events/Events.h"

#include <algorithm>

#include "engine/runtime/Fault.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void Events::AddListener(std::string_view id, const Listener& onEvent) {
    Listeners()[ProcessId(id)].push_back(onEvent);
}

void Events::AddListeners(const std::vector<std::string>& ids, const Listener& onEvent) {
    for (const std::string& id : ids) AddListener(id, onEvent);
}

void Events::RemoveListener(std::string_view id, const Listener& onEvent) {
    const auto entry = Listeners().find(ProcessId(id));
    if (entry == Listeners().end()) return;
    std::vector<Listener>& listeners = entry->second;
    if (const auto first = std::ranges::find(listeners, onEvent); first != listeners.end()) listeners.erase(first);
}

void Events::RemoveListeners(const std::vector<std::string>& ids, const Listener& onEvent) {
    for (const std::string& id : ids) RemoveListener(id, onEvent);
}

void Events::ClearListeners(std::string_view id) {
    if (const auto entry = Listeners().find(ProcessId(id)); entry != Listeners().end()) entry->second.clear();
}

void Events::Notify(std::string_view id) {
    const std::string normalised = ProcessId(id);
    const auto entry = Listeners().find(normalised);
    if (entry == Listeners().end()) return;
    // The braces copy the list, and the copy lives until the loop ends. The live vector may be
    // reallocated by a listener that adds another, or destroyed by one that clears the map.
    for (const Listener& listener : std::vector{entry->second}) {
        if (IsListening(normalised, listener)) Contain([&] { listener(normalised); });
    }
}

std::string Events::ProcessId(std::string_view id) {
    // " State.Back " becomes "state.back".
    return Strings::Lower(Strings::Trim(id));
}

auto Events::Listeners() -> std::map<std::string, std::vector<Listener>>& {
    // Built on first use, so a listener can be added while other statics are still being
    // initialised.
    static std::map<std::string, std::vector<Listener>> listeners;
    return listeners;
}

bool Events::IsListening(const std::string& id, const Listener& listener) {
    const auto entry = Listeners().find(id);
    // Looks the id up afresh, since the listener called before may have emptied the map.
    return listener.Alive() && entry != Listeners().end() && std::ranges::count(entry->second, listener) > 0;
}

} // namespace Pelmar::Venturis
