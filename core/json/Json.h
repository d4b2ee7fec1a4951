#pragma once

#include <optional>

#include "core/json/JsonDocument.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "engine/runtime/Shared.h"

namespace Pelmar::Common {

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

/// The operations that hand out documents, each of the class `Self` that they were asked of.
template <class Self>
class Json : public JsonDocument {
public:
    using JsonDocument::JsonDocument;

    struct JsonParser {
        struct Parser {
            /// Empty where the text holds no object. Comments are not removed.
            static Vantel::Shared<Self> Parse(std::string_view text) { return Wrap(JsonReader::Parse(text)); }
        };
        struct Serializer {
            static std::string Serialize(const Self& document) { return document.Serialized(); }
        };

        static Vantel::Shared<Self> Deserialize(std::optional<std::string_view> text) {
            return text ? Parser::Parse(*text) : nullptr;
        }
        static std::string Serialize(const Self& document) { return Serializer::Serialize(document); }
    };

    static Self Read(const Vantel::TextAsset& asset) { return Self(asset); }
    static std::vector<Vantel::Shared<Self>> ReadArray(const Vantel::TextAsset& asset, std::string_view field) {
        return Read(asset).template ToArray<Vantel::Shared<Self>>(field);
    }

    /// The nested document. A missing field first becomes an empty one, null gives none, and anything else throws.
    Vantel::Shared<Self> ToJson(std::string_view field) const { return Wrap(NestedFields(field)); }

    /// The elements of a list, or the characters of a string; none for any other value. `T` is a scalar, an engine
    /// value or a document: `Self`, or `Shared<Self>` where null elements may occur. For any other `T`, see
    /// `AddRecord`.
    template <class T>
    std::vector<T> ToArray(std::string_view field) const {
        using Vantel::Color, Vantel::Color32, Vantel::Quat, Vantel::Rect, Vantel::Vec2, Vantel::Vec3;
        constexpr Characters characters = std::same_as<T, int>    ? Characters::AsCodes
                                          : OneOf<T, float, bool> ? Characters::Refused
                                                                  : Characters::AsText;
        std::vector<T> items;
        for (const JsonValue& element : Elements(field, characters)) {
            if constexpr (std::same_as<T, std::string>) {
                items.push_back(element.ToString());
            } else if constexpr (std::same_as<T, int>) {
                items.push_back(element.ToInt());
            } else if constexpr (std::same_as<T, float>) {
                items.push_back(element.ToFloat());
            } else if constexpr (std::same_as<T, bool>) {
                items.push_back(element.ToBoolean());
            } else if constexpr (OneOf<T, Vec2, Vec3, Rect, Color, Color32, Quat>) {
                items.push_back(DocumentOf(element).operator T());
            } else if constexpr (std::same_as<T, Self>) {
                items.emplace_back(JsonValue(DocumentOf(element)).ToObject());
            } else if constexpr (std::same_as<T, Vantel::Shared<Self>>) {
                items.push_back(Wrap(element.ToObject()));
            } else {
                Self::AddRecord(items, element);
            }
        }
        return items;
    }

private:
    /// Skips the element. The bridge's class hides this with one that reads records.
    template <class T>
    static void AddRecord(std::vector<T>&, const JsonValue&) {}

    static Vantel::Shared<Self> Wrap(JsonValue::ObjectRef fields) {
        return fields ? Vantel::MakeShared<Self>(std::move(fields)) : nullptr;
    }
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

class Json final : public Common::Json<Json> {
public:
    using Common::Json<Json>::Json;
};

} // namespace Pelmar::Services
