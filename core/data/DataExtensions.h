#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Shared.h"

namespace Vantel {
class Asset;
}

namespace Pelmar {

/// Data assets as JSON text.
struct DataExtensions {
    /// The asset's "name", then its described fields.
    static std::string ToJson(const Vantel::Asset& data);

    /// An array of the same, but the empty text for an empty list.
    template <class T>
    static std::string ToJson(const std::vector<Vantel::Shared<T>>& list) {
        std::string json;
        for (const Vantel::Shared<T>& data : list) json += (json.empty() ? "[" : ",") + ToJson(*data);
        return list.empty() ? json : json + "]";
    }
};

} // namespace Pelmar
