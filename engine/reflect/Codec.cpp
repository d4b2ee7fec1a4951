#include "engine/reflect/Codec.h"

#include <fmt/core.h>

namespace Vantel {
namespace {

constexpr std::string_view VectorKeys = "xyzw";
constexpr std::string_view ColorKeys = "rgba";

Vec4 ReadComponents(const Data& data, std::string_view keys, Vec4 components) {
    if (data.IsMap()) {
        for (const auto& [key, value] : data.Members()) {
            const std::size_t index = key.size() == 1 ? keys.find(key) : keys.npos;
            if (index == keys.npos) value.Fail(fmt::format("'{}' is not one of '{}'", key, keys));
            components[static_cast<int>(index)] = static_cast<float>(value.AsReal());
        }
        return components;
    }
    if (data.Items().size() != keys.size()) data.Fail(fmt::format("expected {} numbers", keys.size()));
    for (int i = 0; i < std::ssize(keys); ++i) components[i] = static_cast<float>(data.Items()[i].AsReal());
    return components;
}

Data WriteComponents(Vec4 components, std::string_view keys) {
    Data map = Data::Map();
    for (int i = 0; i < std::ssize(keys); ++i) map.Set(keys.substr(i, 1), components[i]);
    return map;
}

} // namespace

namespace Detail {

std::int64_t ReadInteger(const Data& data, const ReadContext& context, std::int64_t min, std::int64_t max) {
    // Some writers of JSON give every number a point.
    const bool truncate = context.lenient && data.GetKind() == Data::Kind::Real;
    const std::int64_t value = truncate ? TruncateToInt(data.AsReal()) : data.AsInteger();
    if (value < min || value > max) data.Fail(fmt::format("{} is out of range", value));
    return value;
}

int ReadEnum(const Data& data, const EnumTable& table, const ReadContext& context) {
    if (data.IsNumber()) return static_cast<int>(ReadInteger(data, context, INT32_MIN, INT32_MAX));
    if (const auto value = table.ValueOf(data.AsText())) return *value;

    std::string choices;
    for (const auto& member : table.Members()) choices += " " + member.name;
    data.Fail(fmt::format("'{}' is not one of:{}", data.AsText(), choices));
}

Vec4 ReadVector(const Data& data, int size) {
    if (data.IsNumber()) return Vec4{static_cast<float>(data.AsReal())};
    return ReadComponents(data, VectorKeys.substr(0, size), {});
}

Data WriteVector(Vec4 vector, int size) {
    return WriteComponents(vector, VectorKeys.substr(0, size));
}

} // namespace Detail

void Codec<std::string>::Read(const Data& data, std::string& value, ReadContext&) {
    value = data.GetKind() == Data::Kind::Integer ? std::to_string(data.AsInteger()) : data.AsText();
}

void Codec<Color>::Read(const Data& data, Color& value, ReadContext& context) {
    if (data.IsText()) {
        const std::optional<Color> color = Color::FromHex(data.AsText());
        if (!color) data.Fail(fmt::format("'{}' is not a colour", data.AsText()));
        value = *color;
    } else if (data.IsList() && data.Items().size() == 2) {
        Read(data.Items()[0], value, context);
        value.a = static_cast<float>(data.Items()[1].AsReal());
    } else {
        const bool opaque = data.IsList() && data.Items().size() == 3;
        value = FromChannels(ReadComponents(data, ColorKeys.substr(0, opaque ? 3 : 4), ToChannels(Color::Black)));
    }
}

Data Codec<Color>::Write(Color value) {
    return WriteComponents(ToChannels(value), ColorKeys);
}

} // namespace Vantel
