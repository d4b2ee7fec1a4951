/*
 * Builds values from C++ data and converts them leniently to text, numbers, booleans and objects.
 * A value pairs a node with the owner of the memory that the node points into, and the
 * constructors here set both together. Conversions split on whether the value is a string: texts
 * go through the strict parsers, which accept nothing left over, and other scalars go through one
 * conversion to double.
 */
#include "core/json/JsonValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "core/json/JsonList.h"
#include "core/json/JsonStorage.h"
#include "core/json/JsonWriter.h"
#include "engine/runtime/Strings.h"

namespace Pelmar::Common {
namespace {

template <class Number>
Number ParseNumber(std::string_view original) {
    std::string_view text = Vantel::Strings::Trim(original);
    // `from_chars` takes no leading plus. "+-5" keeps its plus and so is refused, where dropping
    // it would read -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that does not fit, so "12px" is caught by the end
    // check. The finite check refuses "inf" and "nan", which parse as doubles. A number out of
    // range leaves 0 behind, passes this test and reaches the overflow below.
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
        // Looks at what was kept, not at the previous input character: "1,234.5" gives "1234.5"
        // and "1,,2" gives "12". A comma that leads or follows the point stays, and makes the
        // parse fail.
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
double NumberOf(const JsonNode& node) {
    using Kind = JsonNode::Kind;
    switch (node.GetKind()) {
        case Kind::Null: return 0;
        case Kind::Boolean: return node.AsBoolean() ? 1 : 0;
        case Kind::Integer: return static_cast<double>(node.AsInteger());
        case Kind::Double: return node.AsDouble();
        case Kind::Float: return node.AsFloat();
        default: throw JsonCastError("A JSON list or object is not a scalar");
    }
}

template <class Whole>
Whole WholeOf(const JsonValue& value) {
    const auto text = value.If<std::string_view>();
    // A text must be a whole number, so "2.5" throws, while the number 2.5 rounds to 2. Texts
    // parse as int even for a byte, which leaves "300" to the range check.
    const double number = text ? ParseNumber<int>(*text) : std::nearbyint(NumberOf(value.Node()));
    // Negated so that not-a-number, which fails both comparisons, throws too instead of reaching
    // the cast.
    if (!(number >= std::numeric_limits<Whole>::min() && number <= std::numeric_limits<Whole>::max())) {
        throw std::overflow_error(fmt::format("[{}] is out of range", value.ToString()));
    }
    return static_cast<Whole>(number);
}

} // namespace

JsonValue::JsonValue(std::string value) {
    if (value.size() <= JsonNode::LongestShortString) {
        _node = JsonNode::Text(value);
        return;
    }
    // The node views the characters of the shared string, which stay put when only the pointer to
    // it moves.
    auto text = std::make_shared<const std::string>(std::move(value));
    _node = JsonNode::Text(*text);
    _owner = std::move(text);
}

JsonValue::JsonValue(const List& list) {
    // Room for the list itself; long strings adopted from the elements may take further blocks.
    auto storage = JsonStorage::Make(sizeof(JsonList) + list.size() * sizeof(JsonNode));
    std::vector<JsonNode> nodes;
    nodes.reserve(list.size());
    for (const JsonValue& element : list) nodes.push_back(storage->Adopt(element));
    _node = JsonNode::List(JsonList::Of(*storage, nodes));
    _owner = std::move(storage);
}

JsonValue::JsonValue(ListRef list) {
    if (!list) return;
    // Must come before the move, which empties `list`.
    _node = JsonNode::List(list.get());
    _owner = std::move(list);
}

JsonValue::JsonValue(ObjectRef object) {
    if (!object) return;
    _node = JsonNode::Object(object.get());
    _owner = std::move(object);
}

JsonValue::JsonValue(const std::vector<std::string>& texts) : JsonValue(List(texts.begin(), texts.end())) {}

JsonValue::Variant JsonValue::Content() const& {
    using Kind = JsonNode::Kind;
    switch (_node.GetKind()) {
        case Kind::Null: return nullptr;
        case Kind::Boolean: return _node.AsBoolean();
        case Kind::Integer: return _node.AsInteger();
        case Kind::Double: return _node.AsDouble();
        case Kind::Float: return _node.AsFloat();
        case Kind::ShortString:
        case Kind::String: return _node.AsText();
        // The kind has just been matched, so the optional holds a reference; it shares ownership
        // with this value.
        case Kind::List: return *If<ListRef>();
        case Kind::Object: return *If<ObjectRef>();
    }
    return nullptr;
}

std::string JsonValue::ToString() const {
    // Null gives an empty text, not "null", and a string comes back without quotes or escapes.
    // Integers and other numbers take the writer's form.
    if (IsNull()) return {};
    if (const auto text = If<std::string_view>()) return std::string(*text);
    if (const auto flag = If<bool>()) return *flag ? "True" : "False";
    return JsonWriter::Serialize(*this);
}

int JsonValue::ToInt() const {
    return WholeOf<int>(*this);
}

std::uint8_t JsonValue::ToByte() const {
    return WholeOf<std::uint8_t>(*this);
}

float JsonValue::ToFloat() const {
    // Converts straight to float, as going through double could round a large integer twice.
    if (const auto whole = If<std::int64_t>()) return static_cast<float>(*whole);
    const auto text = If<std::string_view>();
    return static_cast<float>(text ? ParseNumber<double>(Ungrouped(*text)) : NumberOf(_node));
}

bool JsonValue::ToBoolean() const {
    const auto text = If<std::string_view>();
    // A text must read true or false in any case, while for other scalars anything but zero is
    // true.
    return text ? ParseBoolean(*text) : NumberOf(_node) != 0;
}

JsonValue::ObjectRef JsonValue::ToObject() const {
    if (IsNull()) return nullptr;
    if (auto object = If<ObjectRef>()) return std::move(*object);
    throw JsonCastError("The JSON value is not an object");
}

} // namespace Pelmar::Common
