#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantel {

/// The values among which the members of a scoped enumeration are looked for. Specialise it for a wider one.
template <class E>
inline constexpr std::pair<int, int> EnumRange{std::is_signed_v<std::underlying_type_t<E>> ? -8 : 0, 128};

/// The names of an enumeration's members, in the order of their values.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value;
    };

    template <class E>
    static const EnumTable& Of() {
        static const EnumTable table = []<int... Offsets>(std::integer_sequence<int, Offsets...>) {
            return EnumTable{Signature<static_cast<E>(EnumRange<E>.first + Offsets)...>(), EnumRange<E>.first};
        }(std::make_integer_sequence<int, EnumRange<E>.second - EnumRange<E>.first>{});
        return table;
    }

    const std::vector<Member>& Members() const { return _members; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    /// The compiler spells each value as a member's name, or as a cast where it has none.
    template <auto... Values>
    static const char* Signature() {
        return __PRETTY_FUNCTION__;
    }

    EnumTable(std::string_view signature, int firstValue);

    std::vector<Member> _members;
};

/// The member's name, or the number where it has none.
template <class E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

/// The member of exactly that name.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional{static_cast<E>(*value)} : std::nullopt;
}

} // namespace Vantel
