#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vantel {

/// A fault in authored or stored data. The text starts with file and line where they are known.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A tree of values: what scenes, templates, data assets and records are read from. An accessor for another kind than
/// the value has throws a `DataError`.
class Data {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, List, Map };
    struct Member;

    /// Where a value was authored. Only the packer knows; a packed value has no origin.
    struct Origin {
        std::shared_ptr<const std::string> file;
        int line = 0;
    };

    static constexpr int MaxDepth = 256;

    Data();
    Data(bool value);
    Data(int value) : Data(std::int64_t{value}) {}
    Data(std::int64_t value);
    /// Keeps the shortest decimal that reads back as `value`, so 0.1f is written as 0.1.
    Data(float value);
    Data(double value);
    Data(std::string value);
    Data(const char* value) : Data(std::string{value}) {}
    Data(const Data&);
    Data(Data&&) noexcept;
    Data& operator=(const Data&);
    Data& operator=(Data&&) noexcept;
    ~Data();

    static Data List(std::vector<Data> items = {});
    static Data Map();

    /// Strict JSON, at most `MaxDepth` deep. Members keep their order both ways, and the text has no white space.
    static Data FromJson(std::string_view text);
    std::string ToJson() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsReal() const; ///< Takes an integer too.
    const std::string& AsText() const;

    /// Null reads as an empty list or map, and becomes one when it is changed.
    const std::vector<Data>& Items() const;
    std::vector<Data>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// Null when the key is missing, where `At` throws.
    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);
    const Data& At(std::string_view key) const;
    void Set(std::string_view key, Data value);
    /// Removes a member and returns its value, or null.
    Data Take(std::string_view key);

    const Origin& GetOrigin() const { return _origin; }
    void SetOrigin(Origin origin) { _origin = std::move(origin); }

    /// Throws a `DataError` that points at this value.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    void Expect(Kind kind) const;

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<Data> _items;
    std::vector<Member> _members;
    Origin _origin;
};

struct Data::Member {
    std::string key;
    Data value;
};

} // namespace Vantel
