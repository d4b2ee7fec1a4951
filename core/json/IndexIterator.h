#pragma once

#include <cstddef>
#include <iterator>

namespace Pelmar::Common {

/// Walks a container of a document by position, giving what `At` makes of each one. The end is fixed when the walk
/// begins, so what is added meanwhile is not met.
template <class Owner, class Item, Item (Owner::*At)(size_t) const>
class IndexIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Item;
    using difference_type = std::ptrdiff_t;

    IndexIterator() = default;
    IndexIterator(const Owner* owner, size_t index) : _owner(owner), _index(index) {}
    Item operator*() const { return (_owner->*At)(_index); }
    IndexIterator& operator++() {
        ++_index;
        return *this;
    }
    IndexIterator operator++(int) { return {_owner, _index++}; }
    bool operator==(const IndexIterator&) const = default;

private:
    const Owner* _owner = nullptr;
    size_t _index = 0;
};

} // namespace Pelmar::Common
