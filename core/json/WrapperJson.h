#pragma once

#include "core/json/Json.h"
#include "engine/reflect/Records.h"

namespace VantelWrapper {

/// The bridge's document. Unlike the framework's, its `ToArray` also reads described records.
class Json final : public Pelmar::Common::Json<Json> {
public:
    using Pelmar::Common::Json<Json>::Json;

private:
    friend Pelmar::Common::Json<Json>;

    /// Skips an element that is not an object.
    template <class T>
    static void AddRecord(std::vector<T>& records, const Pelmar::Common::JsonValue& element) {
        if (!element.If<Pelmar::Common::JsonValue::ObjectRef>()) return;
        records.push_back(Vantel::Records::FromJson<T>(DocumentOf(element).Serialized()));
    }
};

} // namespace VantelWrapper
