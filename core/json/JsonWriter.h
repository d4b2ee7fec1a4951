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

    /// Room for that many more bytes, where the next goes.
    char* Room(size_t bytes);
    void Put(char c) {
        *Room(1) = c;
        ++_length;
    }
    void Put(std::string_view text);
    template <class Number>
    void PutNumber(Number value);
    std::string Text();

    /// The text is the first `_length` bytes; the rest is room.
    std::string _builder;
    size_t _length = 0;
    int _depth = 0;
};

} // namespace Pelmar::Common
