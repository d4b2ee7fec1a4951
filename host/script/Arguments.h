#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "host/ExitStatus.h"
#include "host/ParseNumber.h"

namespace Halcyra {

/// The words of a script line, taken from the left. Whatever does not fit is a `UsageError`.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool Empty() const { return _rest.empty(); }
    bool NextIsNumber() const;

    std::string Word();
    /// All that is left, with its spaces. It may not be empty.
    std::string Rest();

    template <class T = float>
    T Number() {
        const std::string word = Word();
        const std::optional<T> number = ParseNumber<T>(word);
        return number ? *number : throw UsageError("expected a number, not [" + word + "]");
    }
    /// A number that is not negative.
    float Seconds();

    /// The place of the next word among `words`.
    int OneOf(std::initializer_list<std::string_view> words);
    /// "on" or "off".
    bool Switch() { return OneOf({"off", "on"}) == 1; }

    /// Refuses words that are left over.
    void End() const;

private:
    std::string_view _rest;
};

} // namespace Halcyra
