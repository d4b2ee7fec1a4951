#pragma once

#include <string_view>

namespace Vantel {

class Data;
struct ReadContext;

/// What a class lists its fields and operations in (Type.h).
template <class T>
class Type;

/// How a `T` is read from data and, for records, written to it (Codec.h).
template <class T>
struct Codec;

/// The root of everything that data can name by its type: components, assets and behaviours.
class Described {
public:
    virtual ~Described() = default;

    /// Called after an animation wrote fields, for a class that caches something derived from them.
    virtual void OnFieldsChanged() {}

    /// Called by the packer alone, once the whole scene or asset is read. Throw to fail the build at this place.
    virtual void Check() const {}

    /// Likewise for each binding that calls an operation of this object with the given list of arguments.
    virtual void CheckCall(std::string_view /*operation*/, const Data& /*arguments*/) const {}
};

} // namespace Vantel
