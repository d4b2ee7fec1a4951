#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonFields.h"

namespace Pelmar::Common {

/// Reads lenient JSON: commas may be missing, doubled or trailing, an unknown word is null, a malformed number is 0,
/// and a malformed nested object or list is null. Holds no shared state, so any thread may parse.
///
/// The document is built in its own memory (`JsonStorage`): strings, lists and objects side by side, each list and
/// object made once, at its final size, from the values gathered while it was open.
class JsonReader {
public:
    static constexpr int MaxDepth = 256;

    /// The text without its line comments. Two slashes inside a string, or directly after a colon, start none.
    static std::string RemoveComments(std::string_view text);
    /// Whether `RemoveComments` would change the text. Quick for a text without two slashes that follow no colon.
    static bool HoldsComment(std::string_view text);

    /// Empty unless the first value is an object, nested no deeper than `MaxDepth`. What follows it is ignored.
    /// Throws `JsonFormatError` for a `\u` escape that is not hexadecimal, and for nothing else.
    static JsonValue::ObjectRef Parse(std::string_view text);

private:
    enum class Token {
        None,
        CurlyOpen,
        CurlyClose,
        SquaredOpen,
        SquaredClose,
        Colon,
        Comma,
        String,
        Number,
        True,
        False,
        Null,
    };

    explicit JsonReader(std::string_view text);

    /// Where the first line comment starts, or `npos`.
    static size_t FirstComment(std::string_view text);

    bool AtEnd() const { return _next == _end; }
    char PeekChar() const { return *_next; }
    char NextChar() { return *_next++; }
    void EatWhitespace();
    std::string_view NextWord();
    /// Leaves the opening character of an object, list, string or number, and a colon, for the caller to consume.
    Token NextToken();

    JsonNode ParseValue() { return ParseByToken(NextToken()); }
    JsonNode ParseByToken(Token token);
    JsonNode ParseNested(Token token);
    JsonNode ParseObject();
    bool ParseMembers();
    JsonNode ParseArray();
    JsonNode ParseNumber();
    /// Takes the number only where it has the usual form. Answers whether it did.
    bool ParsePlainNumber(JsonNode& number);
    JsonNode ParseString();
    void ParseEscape(std::string& text);
    std::string ParseCodeUnits();

    const char* _next;
    const char* _end;
    int _depth = 0;
    std::shared_ptr<JsonStorage> _storage;
    /// The members of the objects that are still open, so that each is allocated once, at its final size.
    std::vector<JsonFields::Member> _members;
    /// Likewise for the lists.
    std::vector<JsonNode> _elements;
    /// A string with escapes, as it is being read.
    std::string _escaped;
};

} // namespace Pelmar::Common
