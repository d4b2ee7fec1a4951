#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/reflect/Codec.h"

/// A small map that a component can hold as an authored field. It keeps the authored order, and its keys need only
/// `==`, so that they may be handles and assets; a look-up walks the pairs.
///
/// Data gives it as a plain map, `{Home: HomePanel}`, or in the stored form, `{m_keys: [...], m_values: [...]}`.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = std::pair<TKey, TValue>;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<value_type> pairs) { CopyFrom(pairs); }
    template <std::ranges::range Map>
    explicit SerializableDictionary(const Map& dictionary) {
        CopyFrom(dictionary);
    }

    template <std::ranges::range Map>
    void CopyFrom(const Map& dictionary) {
        SerializableDictionary copy;
        for (const auto& [key, value] : dictionary) copy[key] = value;
        _pairs = std::move(copy._pairs);
    }

    /// Fills the two arrays from the map.
    void OnBeforeSerialize() {
        m_keys.emplace();
        m_values.emplace();
        for (const auto& [key, value] : _pairs) {
            m_keys->push_back(key);
            m_values->push_back(value);
        }
    }

    /// Rebuilds the map from the two arrays and drops them. Changes nothing unless both are there and equally long.
    void OnAfterDeserialize() {
        if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
        clear();
        for (size_t i = 0; i < m_keys->size(); ++i) (*this)[(*m_keys)[i]] = (*m_values)[i];
        m_keys.reset();
        m_values.reset();
    }

    bool contains(const TKey& key) const { return find(key) != end(); }
    /// Throws `std::out_of_range` for a missing key, where `[]` adds it.
    const TValue& at(const TKey& key) const { return _pairs.at(find(key) - begin()).second; }
    TValue& at(const TKey& key) { return _pairs.at(find(key) - begin()).second; }
    TValue& operator[](const TKey& key) { return contains(key) ? at(key) : _pairs.emplace_back(key, TValue{}).second; }
    size_t erase(const TKey& key) {
        return std::erase_if(_pairs, [key](const value_type& pair) { return pair.first == key; });
    }
    void clear() { _pairs.clear(); }

    size_t size() const { return _pairs.size(); }
    bool empty() const { return _pairs.empty(); }
    auto begin() const { return _pairs.begin(); }
    auto end() const { return _pairs.end(); }
    typename std::vector<value_type>::const_iterator find(const TKey& key) const {
        return std::find_if(begin(), end(), [&key](const value_type& pair) { return pair.first == key; });
    }

    /// Present only around storing and restoring.
    std::optional<std::vector<TKey>> m_keys;
    std::optional<std::vector<TValue>> m_values;

private:
    std::vector<value_type> _pairs;
};

/// Serves the classes derived from a dictionary too.
template <class T>
    requires std::derived_from<T, SerializableDictionary<typename T::key_type, typename T::mapped_type>>
struct Vantel::Codec<T> {
    using Key = typename T::key_type;
    using Value = typename T::mapped_type;

    static void Read(const Data& data, T& dictionary, ReadContext& context) {
        auto& keys = dictionary.m_keys.emplace();
        auto& values = dictionary.m_values.emplace();
        if (data.Find("m_keys")) {
            keys = ReadAs<std::vector<Key>>(data.At("m_keys"), context);
            values = ReadAs<std::vector<Value>>(data.At("m_values"), context);
            if (context.checks && keys.size() != values.size()) data.Fail("m_keys and m_values differ in length");
        } else {
            for (const auto& [name, value] : data.Members()) {
                Data key = std::is_arithmetic_v<Key> ? Data::FromJson(name) : Data{name};
                key.SetOrigin(value.GetOrigin());
                keys.push_back(ReadAs<Key>(key, context));
                values.push_back(ReadAs<Value>(value, context));
            }
        }
        dictionary.OnAfterDeserialize();
    }

    static Data Write(T dictionary)
        requires Writable<Key> && Writable<Value>
    {
        dictionary.OnBeforeSerialize();
        Data data = Data::Map();
        data.Set("m_keys", Codec<std::vector<Key>>::Write(*dictionary.m_keys));
        data.Set("m_values", Codec<std::vector<Value>>::Write(*dictionary.m_values));
        return data;
    }
};
