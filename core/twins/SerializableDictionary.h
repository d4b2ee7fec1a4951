#pragma once

#include "core/records/SerializableDictionary.h"

namespace Pelmar::Venturis {

template <class TKey, class TValue>
class SerializableDictionary : public ::SerializableDictionary<TKey, TValue> {
public:
    using ::SerializableDictionary<TKey, TValue>::SerializableDictionary;
};

} // namespace Pelmar::Venturis
