#include "core/json/JsonWriter.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "core/json/JsonFields.h"
#include "core/json/Utf16.h"

namespace Pelmar::Common {
namespace {

/// Far deeper than the reader goes: in practice only a document that holds itself gets here.
constexpr int MaxDepth = 1024;

std::string WithDigits(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    return fmt::format("{:.{}G}", value, digits);
}

} // namespace

std::string GeneralNumber(float value) {
    return WithDigits(value, 7);
}

std::string GeneralNumber(double value) {
    return WithDigits(value, 15);
}

std::string JsonWriter::Serialize(const JsonValue& value) {
    JsonWriter writer;
    writer.SerializeValue(value);
    return std::move(writer._builder);
}

void JsonWriter::SerializeValue(const JsonValue& value) {
    if (++_depth > MaxDepth) throw std::invalid_argument("The JSON document contains itself");
    if (const auto* text = value.If<std::string>()) {
        SerializeString(*text);
    } else if (const auto* object = value.If<JsonValue::ObjectRef>()) {
        SerializeObject(**object);
    } else if (const auto* list = value.If<JsonValue::ListRef>()) {
        SerializeArray(**list);
    } else {
        SerializeOther(value);
    }
    --_depth;
}

void JsonWriter::SerializeObject(const JsonFields& fields) {
    _builder += '{';
    const char* separator = "";
    for (const auto& [key, value] : fields) {
        _builder += std::exchange(separator, ",");
        SerializeString(key);
        _builder += ':';
        SerializeValue(value);
    }
    _builder += '}';
}

void JsonWriter::SerializeArray(const JsonValue::List& list) {
    _builder += '[';
    const char* separator = "";
    for (const JsonValue& value : list) {
        _builder += std::exchange(separator, ",");
        SerializeValue(value);
    }
    _builder += ']';
}

void JsonWriter::SerializeString(std::string_view text) {
    _builder += '"';
    for (const char16_t unit : Utf16::FromUtf8(text)) {
        switch (unit) {
            case '"': _builder += "\\\""; break;
            case '\\': _builder += "\\\\"; break;
            case '\b': _builder += "\\b"; break;
            case '\t': _builder += "\\t"; break;
            case '\n': _builder += "\\n"; break;
            case '\f': _builder += "\\f"; break;
            case '\r': _builder += "\\r"; break;
            default:
                if (unit >= ' ' && unit <= '~') {
                    _builder += static_cast<char>(unit);
                } else {
                    _builder += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
                }
        }
    }
    _builder += '"';
}

void JsonWriter::SerializeOther(const JsonValue& value) {
    if (const auto* flag = value.If<bool>()) {
        _builder += *flag ? "true" : "false";
    } else if (const auto* whole = value.If<std::int64_t>()) {
        _builder += std::to_string(*whole);
    } else if (const auto* wide = value.If<double>()) {
        _builder += GeneralNumber(*wide);
    } else if (const auto* narrow = value.If<float>()) {
        _builder += GeneralNumber(*narrow);
    } else {
        _builder += "null";
    }
}

} // namespace Pelmar::Common
