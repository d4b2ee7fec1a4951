#pragma once

#include <cstdint>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/runtime/Shared.h"

namespace Vantel {

/// Names one life of one slot. A slot's generation moves on when its object goes, so an old id never matches again.
struct LifeId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; ///< 0 is no object's.

    bool Alive() const { return generation != 0 && Generations[slot] == generation; }
    bool operator==(const LifeId&) const = default;

private:
    friend class Tracked;
    static inline constinit std::vector<std::uint32_t> Generations;
};

/// Something that a `Handle` can point at and that can own listeners: every object and component, and any other class
/// of the main thread that derives from it.
class Tracked : public Described {
public:
    Tracked();
    ~Tracked() override { Expire(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    LifeId Id() const { return _id; }

    /// Wraps a callback that captures `this`, so that it does nothing once this object is gone.
    template <class Function>
    auto WhileAlive(Function function) const {
        return [ id = _id, function = std::move(function) ]<class... Args>(Args && ... args) mutable
            requires std::invocable<Function&, Args...>
        {
            if (id.Alive()) function(std::forward<Args>(args)...);
        };
    }

private:
    friend class World;

    /// Empties every handle to this object ahead of its deletion.
    void Expire();

    LifeId _id;
};

/// A reference to an object, a component, or an interface that one implements. It reads as empty once its target is
/// gone, and using an empty one throws. It may be copied on any thread, but tested and used only on the main one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) : _target(target), _id(target ? IdOf(*target) : LifeId{}) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// Null when empty. Never keep the pointer beyond the frame.
    T* Get() const { return _id.Alive() ? _target : nullptr; }

    /// Empty when the target is not a `U`.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    T* operator->() const { return _id.Alive() ? _target : throw EmptyReference{typeid(T*)}; }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _id.Alive(); }
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    static LifeId IdOf(const U& target) {
        return dynamic_cast<const Tracked&>(target).Id();
    }

    T* _target = nullptr;
    LifeId _id;
};

template <class T>
Handle(T*) -> Handle<T>;

namespace Detail {
Tracked* ReadReference(const Data& data, ReadContext& context, const std::type_info& type, bool (*is)(Tracked&));
}

/// In data, the name of the nearest object that is, or has, a `T` (`FindNearest`).
template <class T>
struct Codec<Handle<T>> {
    static void Read(const Data& data, Handle<T>& value, ReadContext& context) {
        constexpr auto is = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        value = dynamic_cast<T*>(Detail::ReadReference(data, context, typeid(T), is));
    }
};

} // namespace Vantel
