#include "core/json/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/json/JsonFields.h"
#include "core/json/JsonList.h"
#include "core/json/Utf16.h"

namespace Pelmar::Common {
namespace {

/// Far deeper than the reader goes: in practice only a document that holds itself gets here.
constexpr int MaxDepth = 1024;
constexpr int DoubleDigits = 15;
constexpr int FloatDigits = 7;
/// Fixed notation from this exponent of the first digit up, and below the number of digits.
constexpr int LowestFixedExponent = -4;

/// The characters that stand for themselves in a string.
constexpr std::array<bool, 256> PlainCharacters = [] {
    std::array<bool, 256> plain{};
    for (int c = ' '; c <= '~'; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

bool AppendSpecial(std::string& text, double value) {
    if (std::isnan(value)) {
        text += "NaN";
    } else if (std::isinf(value)) {
        text += value > 0 ? "Infinity" : "-Infinity";
    } else if (value == 0) {
        text += '0';
    } else {
        return false;
    }
    return true;
}

/// The significant digits of a number and the power of ten of the first.
struct Decimal {
    std::array<char, 24> digits{};
    int count = 0;
    int exponent = 0;
    bool negative = false;
};

/// The general form of a number already rounded to its significant digits: fixed where the exponent lies between -5
/// and the number of digits that was asked for, and otherwise scientific, with no zeros after the last digit.
void AppendDecimal(std::string& text, const Decimal& number, int digits) {
    std::array<char, 64> buffer{};
    char* out = buffer.data();
    const auto put = [&out](std::string_view part) { out = std::copy(part.begin(), part.end(), out); };
    const std::string_view all(number.digits.data(), number.count);
    const int exponent = number.exponent;

    if (number.negative) *out++ = '-';
    if (exponent >= LowestFixedExponent && exponent < digits) {
        if (exponent < 0) {
            put("0.");
            out = std::fill_n(out, -exponent - 1, '0');
            put(all);
        } else if (number.count <= exponent + 1) {
            put(all);
            out = std::fill_n(out, exponent + 1 - number.count, '0');
        } else {
            put(all.substr(0, exponent + 1));
            *out++ = '.';
            put(all.substr(exponent + 1));
        }
    } else {
        *out++ = all.front();
        if (number.count > 1) {
            *out++ = '.';
            put(all.substr(1));
        }
        put(exponent < 0 ? "E-" : "E+");
        if (std::abs(exponent) < 10) *out++ = '0';
        out = std::to_chars(out, buffer.data() + buffer.size(), std::abs(exponent)).ptr;
    }
    text.append(buffer.data(), out);
}

/// Rounds a double to 15 significant digits with one multiplication, where that is sure to give what rounding the
/// exact value gives: the product's own error is at most a sixteenth, so a product further than that from a half
/// rounds to the right whole number. Fails for the rest, and where a power of ten would not be exact.
bool RoundQuickly(double value, Decimal& number) {
    constexpr int LowestExponent = -8;
    constexpr std::array<double, 24> Bounds{1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,
                                            1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr std::array<double, 23> Powers{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr double Error = 1.0 / 16;
    constexpr std::uint64_t Smallest = 100'000'000'000'000;

    const double magnitude = std::abs(value);
    const auto above = std::upper_bound(Bounds.begin(), Bounds.end(), magnitude);
    if (above == Bounds.begin() || above == Bounds.end()) return false;
    // A bound that is itself rounded may put the exponent one off; the count of digits then shows it.
    const int exponent = static_cast<int>(above - Bounds.begin()) - 1 + LowestExponent;
    const double scaled = magnitude * Powers[DoubleDigits - 1 - exponent];
    if (std::abs(scaled - std::floor(scaled) - 0.5) <= Error) return false;
    const auto whole = static_cast<std::uint64_t>(std::floor(scaled + 0.5));
    if (whole < Smallest || whole >= 10 * Smallest) return false;

    number.negative = value < 0;
    number.exponent = exponent;
    number.count =
        static_cast<int>(std::to_chars(number.digits.data(), number.digits.data() + number.digits.size(), whole).ptr -
                         number.digits.data());
    while (number.digits[number.count - 1] == '0') --number.count;
    return true;
}

/// Rounded to `digits` significant digits, as the C library's "%.*G" would, but with no regard to the locale.
void AppendRounded(std::string& text, double value, int digits) {
    std::array<char, 48> buffer{};
    char* end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, digits).ptr;
    std::replace(buffer.data(), end, 'e', 'E');
    text.append(buffer.data(), end);
}

void AppendGeneral(std::string& text, double value) {
    if (AppendSpecial(text, value)) return;
    if (Decimal number; RoundQuickly(value, number)) return AppendDecimal(text, number, DoubleDigits);
    AppendRounded(text, value, DoubleDigits);
}

void AppendGeneral(std::string& text, float value) {
    if (!AppendSpecial(text, value)) AppendRounded(text, value, FloatDigits);
}

void AppendEscape(std::string& text, char32_t unit) {
    constexpr std::string_view Hex = "0123456789abcdef";
    text += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) text += Hex[unit >> shift & 0xF];
}

} // namespace

std::string GeneralNumber(float value) {
    std::string text;
    AppendGeneral(text, value);
    return text;
}

std::string GeneralNumber(double value) {
    std::string text;
    AppendGeneral(text, value);
    return text;
}

std::string JsonWriter::Serialize(const JsonValue& value) {
    JsonWriter writer;
    writer.SerializeValue(value.Node());
    return std::move(writer._builder);
}

std::string JsonWriter::Serialize(const JsonFields& fields) {
    JsonWriter writer;
    writer.SerializeObject(fields);
    return std::move(writer._builder);
}

void JsonWriter::SerializeValue(const JsonNode& value) {
    using Kind = JsonNode::Kind;
    switch (value.GetKind()) {
        case Kind::ShortString:
        case Kind::String: SerializeString(value.AsText()); break;
        case Kind::Object: SerializeObject(*value.AsObject()); break;
        case Kind::List: SerializeArray(*value.AsList()); break;
        default: SerializeOther(value);
    }
}

// The nodes are walked in place: the document is kept alive by whoever asked for its text.
void JsonWriter::SerializeObject(const JsonFields& fields) {
    if (++_depth > MaxDepth) throw std::invalid_argument("The JSON document contains itself");
    _builder += '{';
    bool first = true;
    for (const JsonFields::Member& member : fields.Members()) {
        if (!std::exchange(first, false)) _builder += ',';
        SerializeString(member.Key.AsText());
        _builder += ':';
        SerializeValue(member.Value);
    }
    _builder += '}';
    --_depth;
}

void JsonWriter::SerializeArray(const JsonList& list) {
    if (++_depth > MaxDepth) throw std::invalid_argument("The JSON document contains itself");
    _builder += '[';
    bool first = true;
    for (const JsonNode& value : list.Nodes()) {
        if (!std::exchange(first, false)) _builder += ',';
        SerializeValue(value);
    }
    _builder += ']';
    --_depth;
}

// Escapes count in 16-bit units: a character beyond them becomes the two escapes of its surrogate pair.
void JsonWriter::SerializeString(std::string_view text) {
    _builder += '"';
    while (!text.empty()) {
        size_t plain = 0;
        while (plain < text.size() && PlainCharacters[static_cast<unsigned char>(text[plain])]) ++plain;
        _builder += text.substr(0, plain);
        text.remove_prefix(plain);
        if (text.empty()) break;

        switch (text.front()) {
            case '"': _builder += "\\\""; break;
            case '\\': _builder += "\\\\"; break;
            case '\b': _builder += "\\b"; break;
            case '\t': _builder += "\\t"; break;
            case '\n': _builder += "\\n"; break;
            case '\f': _builder += "\\f"; break;
            case '\r': _builder += "\\r"; break;
            default: {
                const char32_t code = Utf16::TakeCodePoint(text);
                if (code < 0x10000) {
                    AppendEscape(_builder, code);
                } else {
                    AppendEscape(_builder, 0xD800 + ((code - 0x10000) >> 10));
                    AppendEscape(_builder, 0xDC00 + (code & 0x3FF));
                }
                continue;
            }
        }
        text.remove_prefix(1);
    }
    _builder += '"';
}

void JsonWriter::SerializeOther(const JsonNode& value) {
    using Kind = JsonNode::Kind;
    switch (value.GetKind()) {
        case Kind::Boolean: _builder += value.AsBoolean() ? "true" : "false"; break;
        case Kind::Integer: {
            std::array<char, 24> digits{};
            char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value.AsInteger()).ptr;
            _builder.append(digits.data(), end);
            break;
        }
        case Kind::Double: AppendGeneral(_builder, value.AsDouble()); break;
        case Kind::Float: AppendGeneral(_builder, value.AsFloat()); break;
        default: _builder += "null";
    }
}

} // namespace Pelmar::Common
