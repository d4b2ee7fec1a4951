/*
 * Cuts a script line into words from the left by shrinking a view of it. Each read consumes what
 * it returns, so callers must read in the order of the script.
 */
#include "host/script/Arguments.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Halcyra {

// Only a view is kept, so the text must outlive this object.
Arguments::Arguments(std::string_view text) : _rest(Strings::Trim(text)) {}

bool Arguments::NextIsNumber() const {
    // Reads from a copy, so the word is still there for the real read.
    return !Empty() && ParseNumber<float>(Arguments{*this}.Word());
}

std::string Arguments::Word() {
    if (Empty()) throw UsageError("an argument is missing");
    const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
    // Trimming again lets several blanks separate two words, and makes `Empty` true after the
    // last.
    _rest = Strings::Trim(_rest.substr(word.size()));
    return std::string{word};
}

std::string Arguments::Rest() {
    if (Empty()) throw UsageError("an argument is missing");
    return std::string{std::exchange(_rest, {})};
}

float Arguments::Seconds() {
    const float seconds = Number();
    // Written so that a NaN would be refused as well.
    return seconds >= 0 ? seconds : throw UsageError("a time cannot be negative");
}

int Arguments::OneOf(std::initializer_list<std::string_view> words) {
    const std::string word = Word();
    const auto* found = std::find(words.begin(), words.end(), word);
    if (found == words.end()) throw UsageError(fmt::format("expected {}, not [{}]", fmt::join(words, "|"), word));
    // The index is the result, so callers depend on the order of their list.
    return static_cast<int>(found - words.begin());
}

void Arguments::End() const {
    if (!Empty()) throw UsageError(fmt::format("[{}] is left over", _rest));
}

} // namespace Halcyra
