#pragma once

#include "engine/reflect/Type.h"

/// Described records to and from JSON text.
namespace Vantel::Records {

/// Fills the fields from the keys of the same names. A field without a key, or with a value of another kind, keeps its
/// default; a key without a field is passed over. Throws a `DataError` unless the text is a JSON object.
template <class T>
T FromJson(std::string_view text) {
    ReadContext context{.lenient = true};
    const Data data = Data::FromJson(text);
    if (!data.IsMap()) data.Fail("expected a JSON object");
    return ReadAs<T>(data, context);
}

/// The fields that have a written form, in the order of the description, without white space.
template <class T>
std::string ToJson(const T& record) {
    return Codec<T>::Write(record).ToJson();
}

} // namespace Vantel::Records
