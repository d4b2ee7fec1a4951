#include "core/json/JsonWriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/json/JsonFields.h"
#include "core/json/JsonList.h"
#include "core/json/PowersOfTen.h"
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

/// What the general form of a number takes at most, and room for it.
constexpr size_t LongestNumber = 32;
using NumberText = std::array<char, LongestNumber>;

char* Write(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

/// Not-a-number, the infinities and zero; null for any other number.
char* WriteSpecial(char* out, double value) {
    if (std::isnan(value)) return Write(out, "NaN");
    if (std::isinf(value)) return Write(out, value > 0 ? "Infinity" : "-Infinity");
    if (value == 0) return Write(out, "0");
    return nullptr;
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
char* WriteDecimal(char* out, const Decimal& number, int digits) {
    char* const start = out;
    const auto put = [&out](std::string_view part) { out = Write(out, part); };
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
        out = std::to_chars(out, start + LongestNumber, std::abs(exponent)).ptr;
    }
    return out;
}

/// Rounds a double to 15 significant digits with one multiplication, where that is sure to give what rounding the
/// exact value gives: the product's own error is at most a sixteenth, so a product further than that from a half
/// rounds to the right whole number. Fails for the rest, and where a power of ten would not be exact.
bool RoundQuickly(double value, Decimal& number) {
    constexpr int LowestExponent = -8;
    constexpr std::array<double, 24> Bounds{1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,
                                            1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr double Error = 1.0 / 16;
    constexpr std::uint64_t Smallest = 100'000'000'000'000;

    const double magnitude = std::abs(value);
    const auto above = std::upper_bound(Bounds.begin(), Bounds.end(), magnitude);
    if (above == Bounds.begin() || above == Bounds.end()) return false;
    // A bound that is itself rounded may put the exponent one off; the count of digits then shows it.
    const int exponent = static_cast<int>(above - Bounds.begin()) - 1 + LowestExponent;
    const double scaled = magnitude * ExactPowersOfTen[DoubleDigits - 1 - exponent];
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
char* WriteRounded(char* out, double value, int digits) {
    char* end = std::to_chars(out, out + LongestNumber, value, std::chars_format::general, digits).ptr;
    std::replace(out, end, 'e', 'E');
    return end;
}

/// Writes at most `LongestNumber` characters.
char* WriteGeneral(char* out, double value) {
    if (char* end = WriteSpecial(out, value)) return end;
    if (Decimal number; RoundQuickly(value, number)) return WriteDecimal(out, number, DoubleDigits);
    return WriteRounded(out, value, DoubleDigits);
}

char* WriteGeneral(char* out, float value) {
    if (char* end = WriteSpecial(out, value)) return end;
    return WriteRounded(out, value, FloatDigits);
}

char* WriteEscape(char* out, char32_t unit) {
    constexpr std::string_view Hex = "0123456789abcdef";
    out = Write(out, "\\u");
    for (int shift = 12; shift >= 0; shift -= 4) *out++ = Hex[unit >> shift & 0xF];
    return out;
}

/// Marks the bytes of a word that a string cannot hold as they are: the lowest mark is always a true one, as a false
/// one only ever stands above a true one.
std::uint64_t SpecialBytes(std::uint64_t word) {
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Highs = 0x8080808080808080;
    constexpr auto zeroBytes = [](std::uint64_t bytes) { return (bytes - Ones) & ~bytes & Highs; };
    const std::uint64_t control = (word - Ones * ' ') & ~word & Highs;
    return control | (word & Highs) | zeroBytes(word ^ (Ones * '"')) | zeroBytes(word ^ (Ones * '\\')) |
           zeroBytes(word ^ (Ones * 0x7F));
}

template <class Number>
std::string GeneralText(Number value) {
    NumberText text;
    return {text.data(), WriteGeneral(text.data(), value)};
}

} // namespace

std::string GeneralNumber(float value) {
    return GeneralText(value);
}

std::string GeneralNumber(double value) {
    return GeneralText(value);
}

std::string JsonWriter::Serialize(const JsonValue& value) {
    JsonWriter writer;
    writer.SerializeValue(value.Node());
    return writer.Text();
}

std::string JsonWriter::Serialize(const JsonFields& fields) {
    JsonWriter writer;
    writer.SerializeObject(fields);
    return writer.Text();
}

char* JsonWriter::Room(size_t bytes) {
    if (_builder.size() - _length < bytes) _builder.resize(std::max(2 * _builder.size(), _length + bytes + 256));
    return _builder.data() + _length;
}

void JsonWriter::Put(std::string_view text) {
    std::copy(text.begin(), text.end(), Room(text.size()));
    _length += text.size();
}

template <class Number>
void JsonWriter::PutNumber(Number value) {
    char* out = Room(LongestNumber);
    _length += WriteGeneral(out, value) - out;
}

std::string JsonWriter::Text() {
    _builder.resize(_length);
    return std::move(_builder);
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
    Put('{');
    bool first = true;
    for (const JsonFields::Member& member : fields.Members()) {
        if (!std::exchange(first, false)) Put(',');
        SerializeString(member.Key.AsText());
        Put(':');
        SerializeValue(member.Value);
    }
    Put('}');
    --_depth;
}

void JsonWriter::SerializeArray(const JsonList& list) {
    if (++_depth > MaxDepth) throw std::invalid_argument("The JSON document contains itself");
    Put('[');
    bool first = true;
    for (const JsonNode& value : list.Nodes()) {
        if (!std::exchange(first, false)) Put(',');
        SerializeValue(value);
    }
    Put(']');
    --_depth;
}

// Escapes count in 16-bit units: a character beyond them becomes the two escapes of its surrogate pair. Plain runs are
// copied a word at a time, into room for the worst: six characters for every byte, and a word written past the end.
void JsonWriter::SerializeString(std::string_view text) {
    constexpr size_t Word = sizeof(std::uint64_t);
    constexpr size_t LongestEscape = 6;
    char* out = Room(LongestEscape * text.size() + 2 + Word);
    char* const start = out;
    const char* next = text.data();
    const char* const end = next + text.size();

    *out++ = '"';
    while (true) {
        while (end - next >= static_cast<std::ptrdiff_t>(Word)) {
            std::uint64_t word = 0;
            std::memcpy(&word, next, Word);
            std::memcpy(out, &word, Word);
            const std::uint64_t special = SpecialBytes(word);
            const size_t plain = special ? std::countr_zero(special) / 8 : Word;
            next += plain;
            out += plain;
            if (special) break;
        }
        while (next != end && PlainCharacters[static_cast<unsigned char>(*next)]) *out++ = *next++;
        if (next == end) break;

        switch (*next) {
            case '"': out = Write(out, "\\\""); break;
            case '\\': out = Write(out, "\\\\"); break;
            case '\b': out = Write(out, "\\b"); break;
            case '\t': out = Write(out, "\\t"); break;
            case '\n': out = Write(out, "\\n"); break;
            case '\f': out = Write(out, "\\f"); break;
            case '\r': out = Write(out, "\\r"); break;
            default: {
                std::string_view rest(next, end);
                const char32_t code = Utf16::TakeCodePoint(rest);
                if (code < 0x10000) {
                    out = WriteEscape(out, code);
                } else {
                    out = WriteEscape(out, 0xD800 + ((code - 0x10000) >> 10));
                    out = WriteEscape(out, 0xDC00 + (code & 0x3FF));
                }
                next = rest.data();
                continue;
            }
        }
        ++next;
    }
    *out++ = '"';
    _length += out - start;
}

void JsonWriter::SerializeOther(const JsonNode& value) {
    using Kind = JsonNode::Kind;
    switch (value.GetKind()) {
        case Kind::Boolean: Put(value.AsBoolean() ? "true" : "false"); break;
        case Kind::Integer: {
            char* out = Room(LongestNumber);
            _length += std::to_chars(out, out + LongestNumber, value.AsInteger()).ptr - out;
            break;
        }
        case Kind::Double: PutNumber(value.AsDouble()); break;
        case Kind::Float: PutNumber(value.AsFloat()); break;
        default: Put("null");
    }
}

} // namespace Pelmar::Common
