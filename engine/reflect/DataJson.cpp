/*
 * Turns JSON text into a Data tree and back. For reading, the parser's events drive a stack of
 * open containers: a scalar goes straight into the innermost one, and a container joins its parent
 * only when it closes, until the outermost value becomes the result. Writing is a recursive walk
 * that appends to a single string.
 */
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/reflect/Data.h"

namespace Vantel {
namespace {

using Json = nlohmann::ordered_json;

/// Builds the tree straight from the parser's events, which keeps the members' order and bounds the depth.
class TreeReader final : public Json::json_sax_t {
public:
    Data TakeResult() { return std::move(_result); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // 9223372036854775807 still fits and stays an integer; anything larger becomes a real and
        // may lose its last digits.
        return value <= INT64_MAX ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(Json::binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(Data::Map()); }
    bool key(std::string& name) override {
        // The null value holds the place until Add fills it, which for a nested container is when
        // that closes. A repeated key gets a member of its own.
        _open.back().Members().push_back({std::move(name), {}});
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Data::List()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        // Throws instead of returning false, so FromJson can ignore the result of sax_parse.
        throw DataError{"not JSON, at byte " + std::to_string(position)};
    }

private:
    bool Add(Data value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (_open.back().IsList()) {
            _open.back().Items().push_back(std::move(value));
        } else {
            _open.back().Members().back().value = std::move(value);
        }
        return true;
    }

    bool Open(Data container) {
        // Checked before the push: 256 containers may be open at once, and the next one throws.
        if (_open.size() >= Data::MaxDepth) throw DataError{"JSON is nested too deeply"};
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // Taken off the stack first, so that Add sees the parent. For {"a":[1]} the list is popped
        // and fills member a, then the map is popped, finds the stack empty and becomes the
        // result.
        Data container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Data> _open;
    Data _result;
};

/// Bytes that are not UTF-8 are replaced, since they would make the whole text unreadable.
std::string Quote(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Write(const Data& data, std::string& out) {
    const char* separator = "";
    switch (data.GetKind()) {
        case Data::Kind::Null: out += "null"; break;
        case Data::Kind::Bool: out += data.AsBool() ? "true" : "false"; break;
        case Data::Kind::Integer: out += std::to_string(data.AsInteger()); break;
        // The library writes 2.0 with its decimal point, so it reads back as a real. NaN and the
        // infinities come out as null.
        case Data::Kind::Real: out += Json(data.AsReal()).dump(); break;
        case Data::Kind::Text: out += Quote(data.AsText()); break;
        case Data::Kind::List:
            out += '[';
            // The exchange yields an empty string before the first item and a comma before each
            // later one.
            for (const Data& item : data.Items()) Write(item, out += std::exchange(separator, ","));
            out += ']';
            break;
        case Data::Kind::Map:
            out += '{';
            for (const auto& [key, value] : data.Members())
                Write(value, out += std::exchange(separator, ",") + Quote(key) + ':');
            out += '}';
            break;
    }
}

} // namespace

Data Data::FromJson(std::string_view text) {
    TreeReader reader;
    Json::sax_parse(text, &reader);
    return reader.TakeResult();
}

std::string Data::ToJson() const {
    std::string text;
    Write(*this, text);
    return text;
}

} // namespace Vantel
