#pragma once

#include <concepts>
#include <limits>
#include <map>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/reflect/Data.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/ReadContext.h"

// A `Codec<T>` has `Read`. It may have `Write`, which lets a record hold a `T`, and `Channels` with `ToChannels` and
// `FromChannels`, which lets a clip drive one. A type of your own needs either a specialisation or a `Describe`.

namespace Vantel {

template <class T>
concept Writable = requires(const T& value) { Codec<T>::Write(value); };

template <class T>
concept Animatable = requires { Codec<T>::Channels; };

template <class T>
T ReadAs(const Data& data, ReadContext& context) {
    T value{};
    Codec<T>::Read(data, value, context);
    return value;
}

/// For a value that names no object and no asset.
template <class T>
T ReadAs(const Data& data) {
    ReadContext context;
    return ReadAs<T>(data, context);
}

namespace Detail {
std::int64_t ReadInteger(const Data& data, const ReadContext& context, std::int64_t min, std::int64_t max);
int ReadEnum(const Data& data, const EnumTable& table, const ReadContext& context);
Vec4 ReadVector(const Data& data, int size);
Data WriteVector(Vec4 vector, int size);
} // namespace Detail

template <>
struct Codec<Data> {
    static void Read(const Data& data, Data& value, ReadContext&) { value = data; }
    static Data Write(const Data& value) { return value; }
};

template <>
struct Codec<bool> {
    static void Read(const Data& data, bool& value, ReadContext&) { value = data.AsBool(); }
    static Data Write(bool value) { return value; }
    static constexpr int Channels = 1;
    static Vec4 ToChannels(bool value) { return {value ? 1 : 0, 0, 0, 0}; }
    static bool FromChannels(Vec4 channels) { return channels.x >= 0.5f; }
};

template <std::integral T>
struct Codec<T> {
    static void Read(const Data& data, T& value, ReadContext& context) {
        constexpr auto max = sizeof(T) < 8 ? std::int64_t(std::numeric_limits<T>::max()) : INT64_MAX;
        value = static_cast<T>(Detail::ReadInteger(data, context, std::numeric_limits<T>::min(), max));
    }
    static Data Write(T value) { return static_cast<std::int64_t>(value); }
    static constexpr int Channels = 1;
    static Vec4 ToChannels(T value) { return {value, 0, 0, 0}; }
    static T FromChannels(Vec4 channels) { return static_cast<T>(RoundToInt(channels.x)); }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(const Data& data, T& value, ReadContext&) { value = static_cast<T>(data.AsReal()); }
    static Data Write(T value) { return value; }
    static constexpr int Channels = 1;
    static Vec4 ToChannels(T value) { return {value, 0, 0, 0}; }
    static T FromChannels(Vec4 channels) { return channels.x; }
};

/// Takes a whole number too, since YAML reads an unquoted 10 as one.
template <>
struct Codec<std::string> {
    static void Read(const Data& data, std::string& value, ReadContext&);
    static Data Write(const std::string& value) { return value; }
};

/// A member's name or its number; written as the number.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Data& data, E& value, ReadContext& context) {
        value = static_cast<E>(Detail::ReadEnum(data, EnumTable::Of<E>(), context));
    }
    static Data Write(E value) { return static_cast<int>(value); }
};

/// `[x, y, z]`, `{x: 1, y: 2}`, or one number for all components.
template <glm::length_t N>
struct Codec<glm::vec<N, float>> {
    using Vector = glm::vec<N, float>;
    static void Read(const Data& data, Vector& value, ReadContext&) { value = Vector{Detail::ReadVector(data, N)}; }
    static Data Write(Vector value) { return Detail::WriteVector(ToChannels(value), N); }
    static constexpr int Channels = N;
    static Vec4 ToChannels(Vector value) {
        Vec4 channels;
        for (int i = 0; i < N; ++i) channels[i] = value[i];
        return channels;
    }
    static Vector FromChannels(Vec4 channels) { return Vector{channels}; }
};

/// Euler angles, `[x, y, z]`.
template <>
struct Codec<Quat> {
    static void Read(const Data& data, Quat& value, ReadContext&) { value = FromEuler(Detail::ReadVector(data, 3)); }
};

/// `[x, y, width, height]`.
template <>
struct Codec<Rect> {
    static void Read(const Data& data, Rect& value, ReadContext&) { value = FromChannels(Detail::ReadVector(data, 4)); }
    static constexpr int Channels = 4;
    static Vec4 ToChannels(Rect rect) { return {rect.x, rect.y, rect.width, rect.height}; }
    static Rect FromChannels(Vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }
};

/// `"#RRGGBB"`, `"#RRGGBBAA"`, `[r, g, b]`, `[r, g, b, a]`, `{r: 1, …}`, or a colour and an alpha: `["#00A3E0", 0.5]`.
template <>
struct Codec<Color> {
    static void Read(const Data& data, Color& value, ReadContext&);
    static Data Write(Color value);
    static constexpr int Channels = 4;
    static Vec4 ToChannels(Color color) { return {color.r, color.g, color.b, color.a}; }
    static Color FromChannels(Vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Data& data, std::optional<T>& value, ReadContext& context) {
        value = data.IsNull() ? std::nullopt : std::optional{ReadAs<T>(data, context)};
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Data& data, std::vector<T>& values, ReadContext& context) {
        values.clear();
        for (const Data& item : data.Items()) values.push_back(ReadAs<T>(item, context));
    }
    static Data Write(const std::vector<T>& values)
        requires Writable<T>
    {
        Data list = Data::List();
        for (const auto& value : values) list.Items().push_back(Codec<T>::Write(value));
        return list;
    }
};

/// Keys are texts, or the names of an enumeration's members.
template <class Key, class T, class Compare>
struct Codec<std::map<Key, T, Compare>> {
    static void Read(const Data& data, std::map<Key, T, Compare>& values, ReadContext& context) {
        values.clear();
        for (const auto& [name, value] : data.Members()) {
            Data key{name};
            key.SetOrigin(value.GetOrigin());
            values.insert_or_assign(ReadAs<Key>(key, context), ReadAs<T>(value, context));
        }
    }
};

} // namespace Vantel
