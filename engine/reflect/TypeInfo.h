#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/reflect/Data.h"
#include "engine/reflect/Described.h"

namespace Vantel {

// The type-erased side of a description, for the loader, the bindings and the animator. Every `void* self` here is
// the address of the described type itself: for a `Described`, what `AddressOf` gives.

struct FieldInfo {
    std::string name;
    std::function<void(void* self, const Data&, ReadContext&)> read;
    std::function<Data(void* self)> write; ///< Empty where the value has no written form.

    int channels = 0; ///< How many numbers a clip can drive. With none, `get` and `set` are empty.
    std::function<Vec4(void* self)> get;
    std::function<void(void* self, Vec4)> set;
};

struct OperationInfo {
    using Call = std::function<void(void* self)>;

    std::string name;
    std::vector<std::type_index> parameters;
    /// Reads one argument a parameter, and returns the call that passes them.
    std::function<Call(std::span<const Data> arguments, ReadContext&)> bind;
    /// Calls with the addresses of values whose types are `parameters`.
    std::function<void(void* self, const void* const* arguments)> invoke;
};

struct TypeInfo {
    std::string name;
    std::vector<std::type_index> lineage; ///< The type itself and its described bases.
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::unique_ptr<Described> (*create)() = nullptr;

    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view operation) const;
    bool Is(std::type_index type) const;

    /// Sets the fields that the map names, in the order of the description.
    void Read(void* self, const Data& map, ReadContext& context) const;
    Data Write(void* self) const;

    void Inherit(const TypeInfo& base, void* (*toBase)(void*));
};

/// A C++ type's name as data spells it: "Pelmar.UI.PelmarText", and for the engine's own types just "Camera".
std::string TypeName(const std::type_info& type);

inline void* AddressOf(Described& object) {
    return dynamic_cast<void*>(&object);
}

/// The types that data can name (`VANTEL_TYPE`).
namespace Types {

using Describer = const TypeInfo& (*)();
bool Register(const std::type_info& type, Describer describer);

/// Null for a type that is not registered.
const TypeInfo* Find(std::string_view name);
const TypeInfo* Of(const Described& object);

/// Makes an object of the named type, or fails at `place`.
std::unique_ptr<Described> Create(std::string_view name, const Data& place);

/// Sets the fields of an object of a registered type, and has the packer `Check` it.
void ReadFields(Described& object, const Data& map, ReadContext& context);

/// Has the packer run `check` once everything is read, and blame `place` for what it throws.
void CheckLater(ReadContext& context, const Data& place, std::function<void()> check);

} // namespace Types
} // namespace Vantel
