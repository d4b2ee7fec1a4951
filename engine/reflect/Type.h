#pragma once

#include <tuple>

#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeInfo.h"

namespace Vantel {

template <class T>
const TypeInfo& TypeOf();

/// Lists what data may set and call on a `T`. Loading, event binding, animation and records all go through it.
///
///     void FadeWatcher::Describe(Type<FadeWatcher>& type) {
///         type.Field("_group", &FadeWatcher::_group);
///         type.Event("OnFaded", &FadeWatcher::OnFaded);
///         type.Operation("Restart", &FadeWatcher::Restart);
///     }
///     VANTEL_TYPE(FadeWatcher);
///
/// `Describe` is public and static. A class that adds nothing to its base needs none.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    /// Takes over all that a base class lists. `Component` is taken over unasked.
    template <class B>
    void Base() {
        _info.Inherit(TypeOf<B>(), [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); });
    }

    template <class V, class Owner>
    void Field(std::string name, V Owner::*member) {
        FieldInfo& field = _info.fields.emplace_back(FieldInfo{std::move(name)});
        field.read = [member](void* self, const Data& data, ReadContext& context) {
            Codec<V>::Read(data, Self(self).*member, context);
        };
        if constexpr (Writable<V>) field.write = [member](void* self) { return Codec<V>::Write(Self(self).*member); };
        if constexpr (Animatable<V>) {
            field.channels = Codec<V>::Channels;
            field.get = [member](void* self) { return Codec<V>::ToChannels(Self(self).*member); };
            field.set = [member](void* self, Vec4 value) { Self(self).*member = Codec<V>::FromChannels(value); };
        }
    }

    /// A field whose data is a list of bindings.
    template <class V, class Owner>
    void Event(std::string name, V Owner::*member) {
        Field(std::move(name), member);
    }

    /// A field that is reached through a getter and a setter. Mind that loading calls the setter before `OnCreate`.
    template <class Getter, class Setter>
    void Property(std::string name, Getter get, Setter set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        Shorthand<V>(std::move(name), set);
        if constexpr (Animatable<V>) {
            FieldInfo& field = _info.fields.back();
            field.channels = Codec<V>::Channels;
            field.get = [get](void* self) { return Codec<V>::ToChannels(std::invoke(get, Self(self))); };
            field.set = [set](void* self, Vec4 value) { std::invoke(set, Self(self), Codec<V>::FromChannels(value)); };
        }
    }

    /// A key that data can only set, such as a preset that stands for several fields.
    template <class V, class Setter>
    void Shorthand(std::string name, Setter set) {
        _info.fields.push_back({std::move(name), [set](void* self, const Data& data, ReadContext& context) {
                                    std::invoke(set, Self(self), ReadAs<V>(data, context));
                                }});
    }

    /// A member function that a binding or a clip's event may call. Its result is dropped.
    template <class Result, class Owner, class... Args>
    void Operation(std::string name, Result (Owner::*function)(Args...)) {
        AddOperation<std::remove_cvref_t<Args>...>(std::move(name), function, std::index_sequence_for<Args...>{});
    }
    template <class Result, class Owner, class... Args>
    void Operation(std::string name, Result (Owner::*function)(Args...) const) {
        AddOperation<std::remove_cvref_t<Args>...>(std::move(name), function, std::index_sequence_for<Args...>{});
    }

private:
    static T& Self(void* self) { return *static_cast<T*>(self); }

    template <class... Args, class Function, std::size_t... I>
    void AddOperation(std::string name, Function function, std::index_sequence<I...>) {
        OperationInfo& operation = _info.operations.emplace_back(OperationInfo{std::move(name), {typeid(Args)...}});
        operation.invoke = [function](void* self, [[maybe_unused]] const void* const* arguments) {
            (Self(self).*function)(*static_cast<const Args*>(arguments[I])...);
        };
        if constexpr (sizeof...(Args) > 0 && (requires { &Codec<Args>::Read; } && ...)) {
            operation.bind = [function](std::span<const Data> arguments, ReadContext& context) -> OperationInfo::Call {
                return [function, ... values = ReadAs<Args>(arguments[I], context)](void* self) {
                    (Self(self).*function)(values...);
                };
            };
        }
    }

    TypeInfo& _info;
};

class Component;

namespace Detail {

/// `Describer` is `T` or, where `T` inherits its `Describe`, the base that has it.
template <class T, class Describer>
void Describe(Type<T>& type, void (*describe)(Type<Describer>&)) {
    if constexpr (!std::same_as<T, Describer>) {
        type.template Base<Describer>();
    } else {
        if constexpr (std::is_base_of_v<Component, T> && !std::same_as<T, Component>) type.template Base<Component>();
        describe(type);
    }
}

} // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo described = [] {
        TypeInfo info{TypeName(typeid(T)), {typeid(T)}};
        if constexpr (std::derived_from<T, Described> && std::default_initializable<T>) {
            info.create = []() -> std::unique_ptr<Described> { return std::make_unique<T>(); };
        }
        if constexpr (requires { &T::Describe; }) {
            Type<T> type{info};
            Detail::Describe(type, &T::Describe);
        }
        return info;
    }();
    return described;
}

/// A plain record with a `Describe` is a map of its fields.
template <class T>
    requires requires { &T::Describe; }
struct Codec<T> {
    static void Read(const Data& data, T& value, ReadContext& context) { TypeOf<T>().Read(&value, data, context); }
    static Data Write(const T& value) { return TypeOf<T>().Write(const_cast<T*>(&value)); }
};

/// An object of any registered type derived from `T`: `{type: Name, field: …}`.
template <std::derived_from<Described> T>
struct Codec<std::unique_ptr<T>> {
    static void Read(const Data& data, std::unique_ptr<T>& value, ReadContext& context) {
        Data fields = data;
        std::unique_ptr<Described> object = Types::Create(data.At("type").AsText(), data);
        if (!dynamic_cast<T*>(object.get())) data.Fail("expected a kind of " + TypeName(typeid(T)));
        value.reset(dynamic_cast<T*>(object.release()));
        fields.Take("type");
        Types::ReadFields(*value, fields, context);
    }
};

} // namespace Vantel

#define VANTEL_JOIN_(a, b) a##b
#define VANTEL_JOIN(a, b) VANTEL_JOIN_(a, b)

/// Lets data name a component, an asset or a behaviour. It stands in the type's source file, at namespace scope.
#define VANTEL_TYPE(...)                                                   \
    [[maybe_unused]] static const bool VANTEL_JOIN(Registered, __LINE__) = \
        ::Vantel::Types::Register(typeid(__VA_ARGS__), &::Vantel::TypeOf<__VA_ARGS__>)
