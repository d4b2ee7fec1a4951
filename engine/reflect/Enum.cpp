/*
 * Builds a table of enumerator names by parsing a signature that spells out consecutive values,
 * and searches it linearly in both directions.
 */
#include "engine/reflect/Enum.h"

namespace Vantel {

// The signature ends like this: "[Values = <(Shape)-1, Shape::Disc, Shape::Ring, (Shape)2>]".
EnumTable::EnumTable(std::string_view signature, int firstValue) {
    int value = firstValue;
    int depth = 0;
    std::string word;
    bool isCast = false;
    for (const char character : signature.substr(signature.find('<') + 1)) {
        if (depth == 0 && (character == ',' || character == '>')) {
            if (!isCast) _members.push_back({word, value});
            // Casts count too: with a firstValue of -1, the example skips -1, stores Disc as 0 and
            // Ring as 1, and skips 2.
            ++value;
            word.clear();
        } else if (character == '<' || character == '(') {
            ++depth;
        } else if (character == '>' || character == ')') {
            --depth;
            isCast = true;
        } else if (character == ':') {
            // Drops the qualifier read so far, along with the cast mark that the parenthesis in a
            // qualifier such as (anonymous namespace):: has set.
            word.clear();
            isCast = false;
        } else {
            word += character;
        }
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Member& member : _members) {
        if (member.value == value) return member.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Member& member : _members) {
        if (member.name == name) return member.value;
    }
    return {};
}

} // namespace Vantel
