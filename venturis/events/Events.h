#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"

namespace Pelmar::Venturis {

/// The module's bus of events, which are ids such as "state.back" and carry nothing else. Every id is trimmed and
/// lower-cased on its way in. The bus outlives scenes, and is for the main thread only.
///
/// A listener may add and remove listeners and raise ids. One that is added during a delivery hears the next; one that
/// is removed, or whose owner is gone, is not called; one that throws is reported, and the delivery goes on.
///
///     Events::AddListener("state.back", {this, &Panel::OnBack});
class Events {
public:
    /// A member function of an object. Two are equal when both object and function are.
    class Listener {
    public:
        template <class Owner, class Method>
        Listener(Owner* owner, Method method)
            : _owner(owner->Id()),
              _call(std::bind_front(method, owner)),
              _method(method),
              _isMethod([method](const std::any& other) {
                  const Method* same = std::any_cast<Method>(&other);
                  return same && *same == method;
              }) {}

        bool Alive() const { return _owner.Alive(); }
        void operator()(const std::string& id) const { _call(id); }
        bool operator==(const Listener& other) const { return _owner == other._owner && _isMethod(other._method); }

    private:
        Vantel::LifeId _owner;
        std::function<void(const std::string&)> _call;
        std::any _method;
        std::function<bool(const std::any&)> _isMethod;
    };

    /// A listener that is added twice is called twice, and must be removed twice.
    static void AddListener(std::string_view id, const Listener& onEvent);
    static void AddListeners(const std::vector<std::string>& ids, const Listener& onEvent);
    static void RemoveListener(std::string_view id, const Listener& onEvent);
    static void RemoveListeners(const std::vector<std::string>& ids, const Listener& onEvent);
    static void ClearListeners(std::string_view id);
    static void ClearAllListeners() { Listeners().clear(); }

    /// Calls the id's listeners at once, in the order in which they were added, with the normalised id.
    static void Notify(std::string_view id);

    static std::string ProcessId(std::string_view id);

private:
    static std::map<std::string, std::vector<Listener>>& Listeners();
    static bool IsListening(const std::string& id, const Listener& listener);
};

} // namespace Pelmar::Venturis
