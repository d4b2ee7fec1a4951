/*
 * Turns bindings written in data into calls that an event can raise. `ReadBinding` reads the
 * authored fields, finds the nearest object that lists the operation, itself or through a
 * component, and settles which one receives it. The result either passes on the event's arguments
 * or uses arguments bound once, at reading. Both forms test their target at each call.
 */
#include <fmt/core.h>

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Search.h"

namespace Vantel {
namespace {

/// "Operation" or "Type.Operation", where the type may go without its namespaces.
struct Call {
    // "Menu.Close" gives the operation "Close" and the suffix ".Menu", whose dot lets it fit the
    // type "App.Menu" but not "MainMenu". Without a dot in the text the suffix is empty and fits
    // every type.
    explicit Call(const std::string& text)
        : operation(text.substr(text.rfind('.') + 1)),
          typeSuffix(('.' + text).substr(0, text.size() - operation.size())) {}

    const OperationInfo* On(const Tracked& candidate) const {
        const TypeInfo* type = Types::Of(candidate);
        return type && ('.' + type->name).ends_with(typeSuffix) ? type->FindOperation(operation) : nullptr;
    }

    std::vector<Tracked*> Receivers(SceneObject& object) const {
        // An object that lists the operation itself hides its components, so they cannot make the
        // call ambiguous.
        if (On(object)) return {&object};
        std::vector<Tracked*> receivers;
        for (const auto& component : object.Components()) {
            if (On(*component)) receivers.push_back(component.get());
        }
        return receivers;
    }

    // Must stay declared before `typeSuffix`, whose initializer uses its length.
    std::string operation;
    std::string typeSuffix;
};

struct AuthoredBinding {
    static void Describe(Type<AuthoredBinding>& type) {
        type.Field("target", &AuthoredBinding::target);
        type.Field("call", &AuthoredBinding::call);
        type.Field("with", &AuthoredBinding::with);
    }

    Data target{"."};
    std::string call;
    Data with;
};

/// A lone argument needs no list, even when it is one itself, such as a vector.
Data ArgumentList(const Data& with, const OperationInfo& operation) {
    // For one parameter, [1, 2, 3] becomes [[1, 2, 3]], but [5] already counts as the argument
    // list, so a vector of one item is written [[5]].
    const bool lone = !with.IsList() || (operation.parameters.size() == 1 && with.Items().size() != 1);
    Data list = lone ? Data::List({with}) : with;
    list.SetOrigin(with.GetOrigin());
    if (!operation.bind || list.Items().size() != operation.parameters.size()) {
        with.Fail(fmt::format("'{}' cannot be called with these arguments", operation.name));
    }
    return list;
}

Binding ReadBinding(const Data& data, ReadContext& context, std::span<const std::type_index> eventArguments) {
    auto authored = ReadAs<AuthoredBinding>(data, context);
    authored.target.SetOrigin(data.GetOrigin());
    const Call call{authored.call};
    const auto receivers =
        call.Receivers(FindNearest(authored.target, context, fmt::format("an operation '{}'", authored.call),
                                   [&](SceneObject& object) { return !call.Receivers(object).empty(); }));
    if (receivers.size() > 1) data.Fail(fmt::format("several components list '{}'; name the type too", call.operation));

    const Handle<Tracked> target = receivers.front();
    // The calls returned below hold this by reference, so the type's description must outlive
    // them.
    const OperationInfo& operation = *call.On(*target);
    // Asks the raw data, so that an empty list counts as given and suits an operation without
    // parameters.
    if (!data.Find("with")) {
        const auto& wanted = operation.parameters;
        // Types must match exactly, from the first on: an event with (float, int) fits an
        // operation that takes (float) or nothing, but not one that takes (int).
        if (wanted.size() > eventArguments.size() ||
            !std::equal(wanted.begin(), wanted.end(), eventArguments.begin())) {
            data.Fail(fmt::format("the event's arguments do not fit '{}'; give them in 'with'", operation.name));
        }
        return {target, [target, &operation](const void* const* arguments) {
                    if (target) operation.invoke(AddressOf(*target), arguments);
                }};
    }

    const Data arguments = ArgumentList(authored.with, operation);
    Types::CheckLater(context, data, [target, &operation, arguments] { target->CheckCall(operation.name, arguments); });
    return {target, [target, bound = operation.bind(arguments.Items(), context)](const void* const*) {
                if (target) bound(AddressOf(*target));
            }};
}

} // namespace

std::vector<Binding> Binding::Read(const Data& data, ReadContext& context, std::span<const std::type_index> arguments) {
    if (data.IsMap()) return {ReadBinding(data, context, arguments)};
    std::vector<Binding> bindings;
    for (const Data& item : data.Items()) bindings.push_back(ReadBinding(item, context, arguments));
    return bindings;
}

} // namespace Vantel
