#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <vector>

#include "engine/runtime/Random.h"

namespace Pelmar::Extensions {

void FillWithIntSequence(std::vector<int>& array, bool startsAtOne = false);

template <class T, std::same_as<std::vector<T>>... Rest>
std::vector<T> Concat(std::vector<T> first, const Rest&... rest) {
    (first.insert(first.end(), rest.begin(), rest.end()), ...);
    return first;
}

/// Pads with zeros up to `size`, and never cuts.
template <class T>
void Resize(std::vector<T>& array, int size, bool addLeft = true) {
    if (size <= std::ssize(array)) return;
    array.insert(addLeft ? array.begin() : array.end(), size - array.size(), T{});
}

/// Reverses each block of `wordSize` elements; -1 makes the whole array one block. Throws at a last, partial block.
template <class T>
void Reverse(std::vector<T>& array, int wordSize = -1) {
    if (wordSize < 1 && wordSize != -1) throw std::invalid_argument("A word has at least one element");
    const std::ptrdiff_t length = wordSize == -1 ? std::ssize(array) : wordSize;
    for (auto word = array.begin(); word != array.end(); word += length) {
        if (array.end() - word < length) throw std::out_of_range("The array ends within a word");
        std::reverse(word, word + length);
    }
}

/// Draws from the engine's generator, so that a run repeats.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
        std::iter_swap(list.begin() + Vantel::Random::Range(0, n), list.begin() + n - 1);
    }
}

/// Appends a handle or an asset unless it is empty.
template <class T>
void SafeAdd(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (item) list.push_back(item);
}

/// Keys and values in turn. A value held in a `std::any` must be a `T` or nothing, else `std::bad_any_cast` is thrown.
template <class T, class Map>
std::vector<T> ToArray(const Map& map) {
    std::vector<T> flat;
    for (const auto& [key, value] : map) {
        flat.push_back(key);
        if constexpr (std::same_as<std::remove_cvref_t<decltype(value)>, std::any>) {
            flat.push_back(value.has_value() ? std::any_cast<T>(value) : T{});
        } else {
            flat.push_back(value);
        }
    }
    return flat;
}

void CopyTo(std::istream& input, std::ostream& output);

/// The value's binary digits, most significant first, padded to at least `size`. A negative value has 64.
std::vector<bool> ToBits(std::int64_t value, int size = 0, bool littleEndian = false);

} // namespace Pelmar::Extensions
