#include "core/json/JsonReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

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
constexpr CharacterSet StringBreak{"\"\\"};
constexpr CharacterSet FloatMark{".eE"};
constexpr std::ptrdiff_t EscapeDigits = 4;
constexpr size_t FirstListCapacity = 4;
/// Enough for a text of small objects to fit one block. What stays unused is never touched.
constexpr size_t ArenaBytesPerCharacter = 8;
constexpr size_t LongestTextForOneBlock = 2 << 20;

/// Zero unless the whole word reads.
template <class Number>
Number NumberOrZero(std::string_view word) {
    Number number{};
    const char* end = word.data() + word.size();
    return std::from_chars(word.data(), end, number).ptr == end && std::isfinite(number) ? number : 0;
}

} // namespace

JsonReader::JsonReader(std::string_view text)
    : _next(text.data()),
      _end(text.data() + text.size()),
      _arena(ArenaBytesPerCharacter * std::clamp<size_t>(text.size(), 1, LongestTextForOneBlock)) {}

std::string JsonReader::RemoveComments(std::string_view text) {
    std::string kept;
    size_t keptUpTo = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            inString = !inString;
        } else if (inString) {
            if (text[i] == '\\') ++i;
        } else if (text.substr(i).starts_with("//") && (i == 0 || text[i - 1] != ':')) {
            kept += text.substr(keptUpTo, i - keptUpTo);
            i = keptUpTo = std::min(text.find('\n', i), text.size());
        }
    }
    kept += text.substr(keptUpTo);
    return kept;
}

JsonValue::ObjectRef JsonReader::Parse(std::string_view text) {
    const JsonValue value = JsonReader(text).ParseValue();
    const auto* object = value.If<JsonValue::ObjectRef>();
    return object ? *object : nullptr;
}

void JsonReader::EatWhitespace() {
    while (!AtEnd() && WhiteSpace.Holds(PeekChar())) ++_next;
}

std::string_view JsonReader::NextWord() {
    const char* start = _next;
    _next = std::find_if(_next, _end, [](char c) { return WordBreak.Holds(c); });
    return {start, _next};
}

JsonReader::Token JsonReader::NextToken() {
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

JsonValue JsonReader::ParseByToken(Token token) {
    switch (token) {
        case Token::CurlyOpen:
        case Token::SquaredOpen: return ParseNested(token);
        case Token::String: return ParseString();
        case Token::Number: return ParseNumber();
        case Token::True: return true;
        case Token::False: return false;
        default: return nullptr;
    }
}

JsonValue JsonReader::ParseNested(Token token) {
    if (_depth == MaxDepth) {
        // With the text at its end, every enclosing value fails in turn.
        _next = _end;
        return nullptr;
    }
    ++_next;
    ++_depth;
    JsonValue value = token == Token::CurlyOpen ? ParseObject() : ParseArray();
    --_depth;
    return value;
}

JsonValue JsonReader::ParseObject() {
    const size_t first = _members.size();
    JsonValue::ObjectRef object;
    if (ParseMembers()) {
        object = std::allocate_shared<JsonFields>(_arena, std::span(_members).subspan(first), *_arena.memory);
    }
    _members.resize(first);
    return object;
}

bool JsonReader::ParseMembers() {
    for (Token token = NextToken(); token != Token::CurlyClose; token = NextToken()) {
        if (token == Token::None) return false;
        if (token == Token::Comma) continue;

        std::string key = ParseString();
        if (NextToken() != Token::Colon) return false;
        ++_next;
        _members.push_back({std::move(key), ParseValue()});
    }
    return true;
}

JsonValue JsonReader::ParseArray() {
    JsonValue::List list;
    for (Token token = NextToken(); token != Token::SquaredClose; token = NextToken()) {
        if (token == Token::None) return nullptr;
        if (token == Token::Colon) {
            ++_next;
        } else if (token != Token::Comma) {
            list.reserve(FirstListCapacity);
            list.push_back(ParseByToken(token));
        }
    }
    return list;
}

JsonValue JsonReader::ParseNumber() {
    const std::string_view word = NextWord();
    if (std::ranges::any_of(word, [](char c) { return FloatMark.Holds(c); })) return NumberOrZero<double>(word);
    return NumberOrZero<std::int64_t>(word);
}

std::string JsonReader::ParseString() {
    const auto plainRun = [this] {
        const char* start = _next;
        _next = std::find_if(_next, _end, [](char c) { return StringBreak.Holds(c); });
        return std::string_view(start, _next);
    };

    if (!AtEnd()) ++_next;
    std::string text(plainRun());
    while (!AtEnd() && NextChar() == '\\') {
        if (!AtEnd()) ParseEscape(text);
        text += plainRun();
    }
    return text;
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
