#include "core/json/JsonValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "core/json/JsonWriter.h"
#include "engine/runtime/Strings.h"

namespace Pelmar::Common {
namespace {

template <class Number>
Number ParseNumber(std::string_view original) {
    std::string_view text = Vantel::Strings::Trim(original);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::invalid_argument || end != text.data() + text.size() || !std::isfinite(number)) {
        throw JsonFormatError(fmt::format("[{}] is not a number", original));
    }
    if (error != std::errc{}) throw std::overflow_error(fmt::format("[{}] is out of range", original));
    return number;
}

/// Drops the commas between the digit groups of the whole part.
std::string Ungrouped(std::string_view text) {
    std::string plain;
    bool inWholePart = true;
    for (const char c : text) {
        if (c == '.' || c == 'e' || c == 'E') inWholePart = false;
        const bool afterDigit = !plain.empty() && std::isdigit(static_cast<unsigned char>(plain.back()));
        if (c != ',' || !inWholePart || !afterDigit) plain += c;
    }
    return plain;
}

bool ParseBoolean(std::string_view text) {
    const auto reads = [word = Vantel::Strings::Trim(text)](std::string_view lowerCase) {
        return std::ranges::equal(word, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
    };
    if (reads("true")) return true;
    if (reads("false")) return false;
    throw JsonFormatError(fmt::format("[{}] is not a boolean", text));
}

/// Any scalar but a string, as a number.
double NumberOf(const JsonValue& value) {
    if (value.IsNull()) return 0;
    if (const auto* flag = value.If<bool>()) return *flag ? 1 : 0;
    if (const auto* whole = value.If<std::int64_t>()) return static_cast<double>(*whole);
    if (const auto* wide = value.If<double>()) return *wide;
    if (const auto* narrow = value.If<float>()) return *narrow;
    throw JsonCastError("A JSON list or object is not a scalar");
}

template <class Whole>
Whole WholeOf(const JsonValue& value) {
    const auto* text = value.If<std::string>();
    const double number = text ? ParseNumber<int>(*text) : std::nearbyint(NumberOf(value));
    if (!(number >= std::numeric_limits<Whole>::min() && number <= std::numeric_limits<Whole>::max())) {
        throw std::overflow_error(fmt::format("[{}] is out of range", value.ToString()));
    }
    return static_cast<Whole>(number);
}

} // namespace

JsonValue::JsonValue(List list)
    : _value(std::make_shared<List>(
          list.get_allocator().resource() == std::pmr::get_default_resource() ? std::move(list) : List(list))) {}

JsonValue::JsonValue(ListRef list) {
    if (list) _value = std::move(list);
}

JsonValue::JsonValue(ObjectRef object) {
    if (object) _value = std::move(object);
}

JsonValue::JsonValue(const std::vector<std::string>& texts) : JsonValue(List(texts.begin(), texts.end())) {}

std::string JsonValue::ToString() const {
    if (IsNull()) return {};
    if (const auto* text = If<std::string>()) return *text;
    if (const auto* flag = If<bool>()) return *flag ? "True" : "False";
    return JsonWriter::Serialize(*this);
}

int JsonValue::ToInt() const {
    return WholeOf<int>(*this);
}

std::uint8_t JsonValue::ToByte() const {
    return WholeOf<std::uint8_t>(*this);
}

float JsonValue::ToFloat() const {
    if (const auto* whole = If<std::int64_t>()) return static_cast<float>(*whole);
    const auto* text = If<std::string>();
    return static_cast<float>(text ? ParseNumber<double>(Ungrouped(*text)) : NumberOf(*this));
}

bool JsonValue::ToBoolean() const {
    const auto* text = If<std::string>();
    return text ? ParseBoolean(*text) : NumberOf(*this) != 0;
}

JsonValue::ObjectRef JsonValue::ToObject() const {
    if (IsNull()) return nullptr;
    if (const auto* object = If<ObjectRef>()) return *object;
    throw JsonCastError("The JSON value is not an object");
}

} // namespace Pelmar::Common
