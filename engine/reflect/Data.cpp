/*
 * Implements a tree of typed values. A value keeps its kind beside separate storage for numbers,
 * text, items and members, and the accessors check the kind before they hand out the storage; a
 * mismatch goes through Expect to Fail, which puts the value's origin before the message. Null is
 * the exception: it reads as an empty list or map, and the mutable accessors turn it into one. Map
 * lookup is a linear search in which the first of equal keys wins.
 */
#include "engine/reflect/Data.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/core.h>

namespace Vantel {
namespace {

// Indexed by the enumerator's number, so the names must stay in the order of Kind.
const char* Spell(Data::Kind kind) {
    constexpr const char* Names[] = {"nothing", "true or false", "a whole number", "a number",
                                     "a text",  "a list",        "a map"};
    return Names[static_cast<int>(kind)];
}

// Goes through text because plain widening keeps the float's rounding error: 0.1f would become
// 0.10000000149011612, while its shortest text, 0.1, parses to the double nearest 0.1.
double ShortestDecimal(float value) {
    char digits[32];
    double widened = value;
    std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, widened);
    return widened;
}

} // namespace

Data::Data() = default;
Data::Data(bool value) : _kind(Kind::Bool), _integer(value) {}
Data::Data(std::int64_t value) : _kind(Kind::Integer), _integer(value) {}
Data::Data(float value) : Data(ShortestDecimal(value)) {}
Data::Data(double value) : _kind(Kind::Real), _real(value) {}
Data::Data(std::string value) : _kind(Kind::Text), _text(std::move(value)) {}
Data::Data(const Data&) = default;
Data::Data(Data&&) noexcept = default;
Data& Data::operator=(const Data&) = default;
Data& Data::operator=(Data&&) noexcept = default;
Data::~Data() = default;

Data Data::List(std::vector<Data> items) {
    Data list;
    // The mutable accessor turns the null value into a list, even when items is empty.
    list.Items() = std::move(items);
    return list;
}

Data Data::Map() {
    Data map;
    map._kind = Kind::Map;
    return map;
}

bool Data::AsBool() const {
    Expect(Kind::Bool);
    return _integer != 0;
}

std::int64_t Data::AsInteger() const {
    Expect(Kind::Integer);
    return _integer;
}

double Data::AsReal() const {
    if (_kind == Kind::Integer) return static_cast<double>(_integer);
    Expect(Kind::Real);
    return _real;
}

const std::string& Data::AsText() const {
    Expect(Kind::Text);
    return _text;
}

const std::vector<Data>& Data::Items() const {
    if (!IsNull()) Expect(Kind::List);
    return _items;
}

std::vector<Data>& Data::Items() {
    if (IsNull()) _kind = Kind::List;
    Expect(Kind::List);
    return _items;
}

const std::vector<Data::Member>& Data::Members() const {
    if (!IsNull()) Expect(Kind::Map);
    return _members;
}

std::vector<Data::Member>& Data::Members() {
    if (IsNull()) _kind = Kind::Map;
    Expect(Kind::Map);
    return _members;
}

const Data* Data::Find(std::string_view key) const {
    for (const Member& member : Members()) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

Data* Data::Find(std::string_view key) {
    // Uses the const overload because the mutable Members() would turn a null value into a map
    // merely by looking.
    return const_cast<Data*>(std::as_const(*this).Find(key));
}

const Data& Data::At(std::string_view key) const {
    const Data* value = Find(key);
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return *value;
}

void Data::Set(std::string_view key, Data value) {
    if (Data* old = Find(key)) {
        *old = std::move(value);
    } else {
        Members().push_back({std::string{key}, std::move(value)});
    }
}

Data Data::Take(std::string_view key) {
    Data* found = Find(key);
    if (!found) return {};
    // Moved out before the erase, which leaves the found pointer invalid. Of duplicate keys, the
    // first value is returned and all are removed.
    Data value = std::move(*found);
    std::erase_if(_members, [&](const Member& member) { return member.key == key; });
    return value;
}

void Data::Fail(std::string_view message) const {
    throw DataError{_origin.file ? fmt::format("{}:{}: {}", *_origin.file, _origin.line, message)
                                 : std::string{message}};
}

void Data::Expect(Kind kind) const {
    if (_kind != kind) Fail(fmt::format("expected {}, found {}", Spell(kind), Spell(_kind)));
}

} // namespace Vantel
