#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <span>
#include <typeindex>
#include <vector>

#include "engine/scene/Handle.h"

namespace Vantel {

/// Names one listener of one event, for removing it.
enum class ListenerId : std::uint64_t { None };

/// Calls its listeners in the order in which they were added. It calls a snapshot of them, so a listener may add and
/// remove others, and it drops those whose owner is gone. An exception ends the call and reaches the raiser.
///
///     button->OnClick.Add(this, &Menu::Close);
///     button->OnClick.Add(this, [this] { Select(2); });
template <class... Args>
class Event {
public:
    using Callback = std::function<void(const Args&...)>;

    /// Without an owner the listener stays until it is removed.
    ListenerId Add(Callback callback) { return Append({}, std::move(callback), {}); }
    ListenerId Add(const Tracked* owner, Callback callback) { return Append(owner->Id(), std::move(callback), {}); }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    ListenerId Add(Owner* owner, Method method) {
        return Append(
            owner->Id(), [owner, method](const Args&... args) { (owner->*method)(args...); }, method);
    }

    void Remove(ListenerId id) {
        std::erase_if(_listeners, [&](const Listener& listener) { return listener.id == id; });
    }

    /// Removes all that `owner` added.
    void Remove(const Tracked* owner) {
        std::erase_if(_listeners, [&](const Listener& listener) { return listener.owner == owner->Id(); });
    }

    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        std::erase_if(_listeners, [&](const Listener& listener) {
            const Method* added = std::any_cast<Method>(&listener.method);
            return listener.owner == owner->Id() && added && *added == method;
        });
    }

    void Clear() { _listeners.clear(); }
    bool HasListeners() const { return !std::all_of(_listeners.begin(), _listeners.end(), IsOrphan); }

    void Raise(const Args&... args) {
        std::erase_if(_listeners, IsOrphan);
        for (const Listener& listener : std::vector{_listeners}) {
            if (!IsOrphan(listener)) listener.callback(args...);
        }
    }

private:
    struct Listener {
        ListenerId id;
        LifeId owner;
        Callback callback;
        std::any method;
    };

    static bool IsOrphan(const Listener& listener) { return listener.owner != LifeId{} && !listener.owner.Alive(); }

    ListenerId Append(LifeId owner, Callback callback, std::any method) {
        _listeners.push_back({ListenerId{++_lastId}, owner, std::move(callback), std::move(method)});
        return ListenerId{_lastId};
    }

    std::vector<Listener> _listeners;
    std::uint64_t _lastId = 0;
};

/// A call, set in data, of an operation that some object or component lists:
/// `{target: Name, call: Operation, with: [arguments]}`. Without `with`, the event's own arguments are passed on.
struct Binding {
    Handle<Tracked> target;
    std::function<void(const void* const* eventArguments)> call; ///< Does nothing once the target is gone.

    /// Reads one binding, or a list of them, for an event with arguments of those types.
    static std::vector<Binding> Read(const Data& data, ReadContext& context,
                                     std::span<const std::type_index> arguments);
};

template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(const Data& data, Event<Args...>& event, ReadContext& context) {
        const std::vector<std::type_index> types{typeid(Args)...};
        for (Binding& binding : Binding::Read(data, context, types)) {
            event.Add([call = std::move(binding.call)](const Args&... args) {
                const void* const addresses[] = {&args..., nullptr};
                call(addresses);
            });
        }
    }
};

} // namespace Vantel
