/*
 * Keeps the registry of types that data can name, and applies their type-erased descriptions to
 * objects. Registration stores only a describer function; the description itself is built when a
 * lookup first calls it. To load an object, its dynamic type is looked up, its most derived
 * address is passed to the field readers, and its check is queued if the context collects checks.
 * Inherited entries are wrapped so that they accept the derived object's address.
 */
#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/reflect/ReadContext.h"
#include "engine/runtime/Strings.h"

namespace Vantel {
namespace {

/// The last of that name, so that a class may list a name of its base anew.
template <class Info>
const Info* FindNamed(const std::vector<Info>& infos, std::string_view name) {
    const auto found = std::find_if(infos.rbegin(), infos.rend(), [&](const Info& info) { return info.name == name; });
    return found == infos.rend() ? nullptr : &*found;
}

/// Makes a function of a base's address one of the derived class's.
template <class Result, class... Args>
std::function<Result(void*, Args...)> Rebase(std::function<Result(void*, Args...)> function, void* (*toBase)(void*)) {
    // An empty function stays empty, since callers test for that to see whether a field can be
    // written or animated.
    if (!function) return {};
    return
        [function = std::move(function), toBase](void* self, Args... args) { return function(toBase(self), args...); };
}

struct Registry {
    std::map<std::string, Types::Describer, std::less<>> byName;
    std::map<std::type_index, Types::Describer> byType;
};

// A local static, because registration runs during the static initialisation of other source
// files, whose order is not fixed.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    return FindNamed(fields, field);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
    return FindNamed(operations, operation);
}

bool TypeInfo::Is(std::type_index type) const {
    return std::find(lineage.begin(), lineage.end(), type) != lineage.end();
}

void TypeInfo::Read(void* self, const Data& map, ReadContext& context) const {
    // The keys point into the fields vector, so walking this map follows the order of the
    // description, not of the data: {b: 1, a: 2} sets a before b if a is listed first. Of
    // duplicate keys the last one wins. Without lenient, an unknown key throws before any field is
    // set.
    std::map<const FieldInfo*, const Data*> given;
    for (const auto& [key, value] : map.Members()) {
        if (const FieldInfo* field = FindField(key)) {
            given[field] = &value;
        } else if (!context.lenient) {
            value.Fail(fmt::format("{} has no field '{}'", name, key));
        }
    }
    for (const auto& [field, value] : given) {
        try {
            field->read(self, *value, context);
        } catch (const DataError&) {
            // In lenient mode a field that cannot be read does not keep the others from being
            // read.
            if (!context.lenient) throw;
        }
    }
}

Data TypeInfo::Write(void* self) const {
    Data map = Data::Map();
    for (const FieldInfo& field : fields) {
        // For a name listed twice, the later value replaces the earlier one but keeps its
        // position.
        if (field.write) map.Set(field.name, field.write(self));
    }
    return map;
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
    // Entries are appended, and lookup takes the last of a name, so a base must be inherited
    // before the class lists its own fields for those to win.
    lineage.insert(lineage.end(), base.lineage.begin(), base.lineage.end());
    for (const FieldInfo& field : base.fields) {
        fields.push_back({field.name, Rebase(field.read, toBase), Rebase(field.write, toBase), field.channels,
                          Rebase(field.get, toBase), Rebase(field.set, toBase)});
    }
    for (OperationInfo operation : base.operations) {
        operation.invoke = Rebase(operation.invoke, toBase);
        if (operation.bind) {
            // Binding takes no object, so it is the call it returns that needs its address
            // converted.
            operation.bind = [bind = operation.bind, toBase](std::span<const Data> arguments, ReadContext& context) {
                return Rebase(bind(arguments, context), toBase);
            };
        }
        operations.push_back(std::move(operation));
    }
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence the free. On failure it gives null, and the
    // mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
    // Both prefixes contain colons, so they must go before the colons become dots:
    // Vantel::UI::(anonymous namespace)::Label ends as UI.Label. Types that differ only in an
    // unnamed namespace thus get the same name, which Register rejects.
    std::string name = Strings::ReplaceAll(readable ? readable.get() : type.name(), "(anonymous namespace)::", "");
    return Strings::ReplaceAll(Strings::ReplaceAll(name, "Vantel::", ""), "::", ".");
}

namespace Types {

bool Register(const std::type_info& type, Describer describer) {
    TheRegistry().byType.emplace(type, describer);
    const bool isNew = TheRegistry().byName.emplace(TypeName(type), describer).second;
    // Thrown from a static initialiser, as with VANTEL_TYPE, this ends the program at startup.
    if (!isNew) throw std::logic_error{"Two types are registered as " + TypeName(type)};
    return true;
}

const TypeInfo* Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : &found->second();
}

const TypeInfo* Of(const Described& object) {
    // Matches the exact dynamic type; an unregistered class is not found through its registered
    // base.
    const auto found = TheRegistry().byType.find(typeid(object));
    return found == TheRegistry().byType.end() ? nullptr : &found->second();
}

std::unique_ptr<Described> Create(std::string_view name, const Data& place) {
    const TypeInfo* type = Find(name);
    if (!type) place.Fail(fmt::format("unknown type '{}'", name));
    // A type has no create function if it is abstract, lacks a default constructor or does not
    // derive from Described.
    if (!type->create) place.Fail(fmt::format("a {} cannot be made from data", name));
    return type->create();
}

void ReadFields(Described& object, const Data& map, ReadContext& context) {
    const TypeInfo* type = Of(object);
    if (!type) map.Fail(fmt::format("unknown type '{}'", TypeName(typeid(object))));
    type->Read(AddressOf(object), map, context);
    // The check holds a reference, so the object must stay alive at the same address until the
    // checks have run.
    CheckLater(context, map, [&object] { object.Check(); });
}

void CheckLater(ReadContext& context, const Data& place, std::function<void()> check) {
    if (!context.checks) return;
    // Copies only the origin, so the queued check needs neither the tree nor its lifetime.
    Data blamed;
    blamed.SetOrigin(place.GetOrigin());
    context.checks->push_back([blamed, check = std::move(check)] {
        try {
            check();
        } catch (const std::exception& error) {
            // An error that already names a place in a .yaml file is passed on unchanged, since it
            // is more exact than the place blamed here.
            const bool hasPlace = Strings::Contains(error.what(), ".yaml:");
            if (hasPlace) throw;
            blamed.Fail(error.what());
        }
    });
}

} // namespace Types
} // namespace Vantel
