#include "core/json/JsonReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include <fmt/core.h>

#include "core/json/JsonList.h"
#include "core/json/JsonStorage.h"
#include "core/json/PowersOfTen.h"
#include "core/json/Utf16.h"

namespace Pelmar::Common {
namespace {

class CharacterSet {
public:
    constexpr explicit CharacterSet(std::string_view members) {
        for (const unsigned char c : members) _holds[c] = true;
    }
    bool Holds(char c) const { return _holds[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> _holds{};
};

constexpr CharacterSet WhiteSpace{" \t\n\r"};
constexpr CharacterSet WordBreak{" \t\n\r{}[],:\""};
constexpr CharacterSet FloatMark{".eE"};
constexpr std::ptrdiff_t EscapeDigits = 4;
/// About what a text of small objects and short lists takes, so that most documents fit one block.
constexpr size_t StorageBytesPerCharacter = 3;

constexpr std::uint64_t LargestExactMantissa = std::uint64_t{1} << 53;
constexpr int LargestExactPower = static_cast<int>(ExactPowersOfTen.size()) - 1;
/// Fewer digits than this cannot overflow 64 bits.
constexpr int SafeDigits = 19;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Every power of ten that fits 64 bits.
constexpr std::array<std::uint64_t, 20> WholePowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{1};
    for (size_t i = 1; i < powers.size(); ++i) powers[i] = 10 * powers[i - 1];
    return powers;
}();

/// The first double quote or backslash, looked for eight characters at a time.
const char* FindStringBreak(const char* next, const char* end) {
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Highs = 0x8080808080808080;
    constexpr auto zeroBytes = [](std::uint64_t word) { return (word - Ones) & ~word & Highs; };

    for (; end - next >= 8; next += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, next, sizeof word);
        // The lowest byte marked is always a true match: a false one only ever stands above a true one.
        const std::uint64_t found = zeroBytes(word ^ (Ones * '"')) | zeroBytes(word ^ (Ones * '\\'));
        if (found) return next + std::countr_zero(found) / 8;
    }
    while (next != end && *next != '"' && *next != '\\') ++next;
    return next;
}

/// `whole` / 10^`power`, rounded once, for a whole number of more than 53 bits, where a quick division can be checked
/// in whole numbers. Nothing where the check cannot tell, and the full conversion must decide.
///
/// The quotient q = M * 2^-s is right when the exact value lies less than half a step of 2^-s from it, that is when
/// |2 (whole * 2^s - M * 10^power)| < 10^power. A quick quotient is at most a step off, so one step mends it.
std::optional<double> CheckedQuotient(std::uint64_t whole, int power) {
    __extension__ using Wide = __int128;
    constexpr int MantissaBits = 52;
    constexpr std::uint64_t Implicit = std::uint64_t{1} << MantissaBits;
    constexpr int Bias = 1023 + MantissaBits;
    /// So that `whole` * 2^s, below 2^64 * 2^62, fits.
    constexpr int LargestShift = 62;

    // Below 2^63, as it has fewer than 19 digits, so that it converts as a signed number, in one step.
    const double quick = static_cast<double>(static_cast<std::int64_t>(whole)) / ExactPowersOfTen[power];
    const auto bits = std::bit_cast<std::uint64_t>(quick);
    const auto biased = static_cast<int>(bits >> MantissaBits);
    const int shift = Bias - biased;
    if (biased == 0 || shift < 0 || shift > LargestShift) return std::nullopt;

    std::uint64_t mantissa = (bits & (Implicit - 1)) | Implicit;
    const Wide scaled = static_cast<Wide>(whole) << shift;
    const auto divisor = static_cast<Wide>(WholePowersOfTen[power]);
    for (int step = 0; step < 2; ++step) {
        const Wide twice = 2 * (scaled - static_cast<Wide>(mantissa) * divisor);
        // The step below the lowest mantissa of a binade is half as large, and a tie goes to the even neighbour.
        if (mantissa == Implicit || twice == divisor || twice == -divisor) return std::nullopt;
        if (twice < divisor && twice > -divisor) {
            return std::bit_cast<double>(std::uint64_t(biased) << MantissaBits | (mantissa & (Implicit - 1)));
        }
        mantissa = twice > 0 ? mantissa + 1 : mantissa - 1;
        if (mantissa >= 2 * Implicit) return std::nullopt;
    }
    return std::nullopt;
}

/// For a word that reads as a number too large or too small for a double: the largest finite double of its sign, or a
/// zero of its sign.
double BeyondRange(std::string_view word) {
    const bool negative = word.starts_with('-');
    const size_t mark = std::min(word.find_first_of("eE"), word.size());
    const std::string_view mantissa = word.substr(negative, mark - negative);

    // Where the first significant digit stands, as a power of ten, before the exponent.
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_not_of("0.");
    std::int64_t magnitude =
        first < point ? static_cast<std::int64_t>(point - first) : -static_cast<std::int64_t>(first - point - 1);

    std::string_view exponent = word.substr(std::min(mark + 1, word.size()));
    if (exponent.starts_with('+')) exponent.remove_prefix(1);
    std::int64_t power = 0;
    if (!exponent.empty() &&
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), power).ec != std::errc{}) {
        // Too many digits for 64 bits, and so far beyond either end.
        power = exponent.starts_with('-') ? std::numeric_limits<std::int64_t>::min() / 2
                                          : std::numeric_limits<std::int64_t>::max() / 2;
    }
    magnitude += power;

    const double limit = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
    return negative ? -limit : limit;
}

/// A number with a point or an exponent. Zero unless the whole word reads.
double DoubleOf(std::string_view word) {
    double number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    if (stop != end) return 0;
    if (error == std::errc::result_out_of_range) return BeyondRange(word);
    return error == std::errc{} && std::isfinite(number) ? number : 0;
}

/// A whole number, or a double where it needs more than 64 bits. Zero unless the whole word reads.
JsonNode WholeOf(std::string_view word) {
    std::int64_t number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    if (stop != end) return JsonNode::Integer(0);
    if (error == std::errc::result_out_of_range) return JsonNode::Double(DoubleOf(word));
    return JsonNode::Integer(error == std::errc{} ? number : 0);
}

} // namespace

JsonReader::JsonReader(std::string_view text)
    : _next(text.data()),
      _end(text.data() + text.size()),
      _storage(JsonStorage::Make(StorageBytesPerCharacter * text.size())) {}

size_t JsonReader::FirstComment(std::string_view text) {
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            inString = !inString;
        } else if (inString) {
            if (text[i] == '\\') ++i;
        } else if (text.substr(i).starts_with("//") && (i == 0 || text[i - 1] != ':')) {
            return i;
        }
    }
    return text.npos;
}

bool JsonReader::HoldsComment(std::string_view text) {
    // The slashes of a URL follow a colon, and so need no look at what is a string.
    for (size_t slashes = text.find("//"); slashes != text.npos; slashes = text.find("//", slashes + 2)) {
        if (slashes == 0 || text[slashes - 1] != ':') return FirstComment(text) != text.npos;
    }
    return false;
}

std::string JsonReader::RemoveComments(std::string_view text) {
    std::string kept;
    for (size_t comment = FirstComment(text); comment != text.npos; comment = FirstComment(text)) {
        kept += text.substr(0, comment);
        // The line feed stays, and the search goes on from it.
        text.remove_prefix(std::min(text.find('\n', comment), text.size()));
    }
    kept += text;
    return kept;
}

JsonValue::ObjectRef JsonReader::Parse(std::string_view text) {
    JsonReader reader(text);
    const JsonNode value = reader.ParseValue();
    if (value.GetKind() != JsonNode::Kind::Object) return nullptr;
    return {std::move(reader._storage), value.AsObject()};
}

// The steps of reading one value are inlined into the lists and objects that call them: a call for each number and
// string costs a document of many small values a fifth of its time.

[[gnu::always_inline]] inline void JsonReader::EatWhitespace() {
    // White space all lies at or below the blank, and most characters above it.
    while (!AtEnd() && static_cast<unsigned char>(PeekChar()) <= ' ' && WhiteSpace.Holds(PeekChar())) ++_next;
}

std::string_view JsonReader::NextWord() {
    const char* start = _next;
    _next = std::find_if(_next, _end, [](char c) { return WordBreak.Holds(c); });
    return {start, _next};
}

[[gnu::always_inline]] inline JsonReader::Token JsonReader::NextToken() {
    EatWhitespace();
    if (AtEnd()) return Token::None;

    const char c = PeekChar();
    switch (c) {
        case '{': return Token::CurlyOpen;
        case '[': return Token::SquaredOpen;
        case '"': return Token::String;
        case ':': return Token::Colon;
        case '}': ++_next; return Token::CurlyClose;
        case ']': ++_next; return Token::SquaredClose;
        case ',': ++_next; return Token::Comma;
        default: break;
    }
    if (c == '-' || (c >= '0' && c <= '9')) return Token::Number;

    const std::string_view word = NextWord();
    if (word == "true") return Token::True;
    if (word == "false") return Token::False;
    return word == "null" ? Token::Null : Token::None;
}

[[gnu::always_inline]] inline JsonNode JsonReader::ParseByToken(Token token) {
    switch (token) {
        case Token::CurlyOpen:
        case Token::SquaredOpen: return ParseNested(token);
        case Token::String: return ParseString();
        case Token::Number: return ParseNumber();
        case Token::True: return JsonNode::Boolean(true);
        case Token::False: return JsonNode::Boolean(false);
        default: return {};
    }
}

JsonNode JsonReader::ParseNested(Token token) {
    if (_depth == MaxDepth) {
        // With the text at its end, every enclosing value fails in turn.
        _next = _end;
        return {};
    }
    ++_next;
    ++_depth;
    const JsonNode value = token == Token::CurlyOpen ? ParseObject() : ParseArray();
    --_depth;
    return value;
}

JsonNode JsonReader::ParseObject() {
    const size_t first = _members.size();
    JsonNode object;
    if (ParseMembers()) {
        object = JsonNode::Object(JsonFields::Of(*_storage, std::span(_members).subspan(first)));
    }
    _members.resize(first);
    return object;
}

bool JsonReader::ParseMembers() {
    for (Token token = NextToken(); token != Token::CurlyClose; token = NextToken()) {
        if (token == Token::None) return false;
        if (token == Token::Comma) continue;

        const JsonNode key = ParseString();
        if (NextToken() != Token::Colon) return false;
        ++_next;
        const JsonNode value = ParseValue();
        _members.emplace_back() = {key, value};
    }
    return true;
}

JsonNode JsonReader::ParseArray() {
    const size_t first = _elements.size();
    Token token = NextToken();
    for (; token != Token::SquaredClose && token != Token::None; token = NextToken()) {
        if (token == Token::Colon) {
            ++_next;
        } else if (token != Token::Comma) {
            // Made first and set after, so that the node goes from registers to its place, not through the stack.
            const JsonNode element = ParseByToken(token);
            _elements.emplace_back() = element;
        }
    }

    JsonNode list;
    if (token == Token::SquaredClose) {
        list = JsonNode::List(JsonList::Of(*_storage, std::span(_elements).subspan(first)));
    }
    _elements.resize(first);
    return list;
}

[[gnu::always_inline]] inline JsonNode JsonReader::ParseNumber() {
    if (JsonNode plain; ParsePlainNumber(plain)) return plain;
    const std::string_view word = NextWord();
    if (std::ranges::any_of(word, [](char c) { return FloatMark.Holds(c); })) return JsonNode::Double(DoubleOf(word));
    return WholeOf(word);
}

// The usual numbers, -12, 0.25 or 1.5e-3, read in one pass. A double whose digits fit 53 bits, scaled by a power of ten
// that is itself exact, takes one division or multiplication, and so is rounded once, as the full conversion would; a
// longer one divided by such a power takes a quotient that is checked in whole numbers; any other double of that form,
// and one that the check cannot settle, takes the full conversion, and anything else is left to the word's rules.
[[gnu::always_inline]] inline bool JsonReader::ParsePlainNumber(JsonNode& number) {
    const char* next = _next;
    const bool negative = *next == '-';
    next += negative;

    std::uint64_t mantissa = 0;
    int digits = 0;
    const auto takeDigits = [&] {
        const char* start = next;
        for (; next != _end && IsDigit(*next); ++next) mantissa = 10 * mantissa + (*next - '0');
        digits += static_cast<int>(next - start);
        return static_cast<int>(next - start);
    };

    if (takeDigits() == 0) return false;
    int power = 0;
    bool isWhole = true;
    if (next != _end && *next == '.') {
        ++next;
        isWhole = false;
        power = -takeDigits();
        if (power == 0) return false;
    }
    if (next != _end && (*next == 'e' || *next == 'E')) {
        ++next;
        isWhole = false;
        const bool below = next != _end && *next == '-';
        if (next != _end && (*next == '-' || *next == '+')) ++next;
        int exponent = 0;
        const char* start = next;
        for (; next != _end && IsDigit(*next) && next - start < 3; ++next) exponent = 10 * exponent + (*next - '0');
        if (next == start || (next != _end && IsDigit(*next))) return false;
        power += below ? -exponent : exponent;
    }
    if ((next != _end && !WordBreak.Holds(*next)) || digits >= SafeDigits) return false;

    if (isWhole) {
        _next = next;
        const auto whole = static_cast<std::int64_t>(mantissa);
        number = JsonNode::Integer(negative ? -whole : whole);
        return true;
    }
    const std::string_view word(_next, next);
    _next = next;
    if (mantissa > LargestExactMantissa && power <= 0 && -power < std::ssize(WholePowersOfTen)) {
        const std::optional<double> value = CheckedQuotient(mantissa, -power);
        number = JsonNode::Double(!value ? DoubleOf(word) : negative ? -*value : *value);
        return true;
    }
    if (mantissa > LargestExactMantissa || power < -LargestExactPower || power > LargestExactPower) {
        number = JsonNode::Double(DoubleOf(word));
        return true;
    }
    double value = static_cast<double>(static_cast<std::int64_t>(mantissa));
    value = power < 0 ? value / ExactPowersOfTen[-power] : value * ExactPowersOfTen[power];
    number = JsonNode::Double(negative ? -value : value);
    return true;
}

[[gnu::always_inline]] inline JsonNode JsonReader::ParseString() {
    const auto plainRun = [this] {
        const char* start = _next;
        _next = FindStringBreak(_next, _end);
        return std::string_view(start, _next);
    };

    if (!AtEnd()) ++_next;
    const std::string_view plain = plainRun();
    if (AtEnd() || *_next == '"') {
        // Most strings hold no escape, and are copied once, straight from the text.
        if (!AtEnd()) ++_next;
        return _storage->String(plain);
    }
    _escaped = plain;
    while (!AtEnd() && NextChar() == '\\') {
        if (!AtEnd()) ParseEscape(_escaped);
        _escaped += plainRun();
    }
    return _storage->String(_escaped);
}

void JsonReader::ParseEscape(std::string& text) {
    switch (const char c = NextChar()) {
        case '"':
        case '/':
        case '\\': text += c; break;
        case 'b': text += '\b'; break;
        case 'f': text += '\f'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case 'u': text += ParseCodeUnits(); break;
        default:
            // An unknown escape is dropped, with every byte of its character.
            while (!AtEnd() && (PeekChar() & 0xC0) == 0x80) ++_next;
    }
}

/// Takes a whole run of `\u` escapes, so that the halves of a surrogate pair meet.
std::string JsonReader::ParseCodeUnits() {
    std::u16string units;
    while (_end - _next >= EscapeDigits) {
        std::uint16_t unit = 0;
        if (std::from_chars(_next, _next + EscapeDigits, unit, 16).ptr != _next + EscapeDigits) {
            throw JsonFormatError(fmt::format("[\\u{}] is not a valid escape", std::string_view(_next, EscapeDigits)));
        }
        units += static_cast<char16_t>(unit);
        _next += EscapeDigits;
        if (!std::string_view(_next, _end).starts_with("\\u")) return Utf16::ToUtf8(units);
        _next += 2;
    }
    _next = _end;
    return Utf16::ToUtf8(units);
}

} // namespace Pelmar::Common
