#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonValue.h"

namespace Pelmar::Common {

/// The number in at most 7 (float) or 15 (double) significant digits, whatever the device's language: "2.5", "1E-05".
std::string GeneralNumber(float value);
std::string GeneralNumber(double value);

/// Writes compact JSON text in plain ASCII, with the fields in their order.
class JsonWriter {
public:
    static std::string Serialize(const JsonValue& value);
    static std::string Serialize(const JsonFields& fields);

private:
    void SerializeValue(const JsonNode& value);
    void SerializeObject(const JsonFields& fields);
    void SerializeArray(const JsonList& list);
    void SerializeString(std::string_view text);
    void SerializeOther(const JsonNode& value);

    std::string _builder;
    int _depth = 0;
};

} // namespace Pelmar::Common
