#pragma once

#include <any>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Pelmar {

/// What a record type tells authoring tools about itself and its fields. Nothing at run time depends on it.
///
///     static inline const Marks Authoring{{"Prefab", AssetPath{typeid(Template)}}, {"Prefab", RenderOrder{0}}};
class Marks {
public:
    /// In place of a field's name, for a mark on the class.
    static constexpr const char* Class = "";

    struct Entry {
        std::string field;
        std::any mark;
    };

    Marks(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Null when the field has no such mark.
    template <class Mark>
    const Mark* Find(std::string_view field) const {
        for (const Entry& entry : _entries) {
            if (const auto* mark = std::any_cast<Mark>(&entry.mark); mark && entry.field == field) return mark;
        }
        return nullptr;
    }

private:
    std::vector<Entry> _entries;
};

struct RequireSave {};
struct ReadOnly {};
struct Constructor {};

/// The field's label.
struct DisplayName {
    std::string Name;
};

/// The field's place among the others.
struct RenderOrder {
    int Order = 0;
};

/// The field holds the bundle paths of assets of this type.
struct AssetPath {
    std::type_index AssetType;
};

namespace Utils {
struct EditScriptableAttribute {};
} // namespace Utils

} // namespace Pelmar
