// The iterator of the library's vector-backed containers. It walks by index, so
// a container that grows during a walk never leaves it dangling: the walk covers
// the elements counted when it began (its end is taken then), and reading a place
// that a removal has emptied meanwhile is an IndexOutOfRangeError.
#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <vector>

#include <engine/core/errors.h>

namespace foundation {

/// `Vector` is std::vector<T> or const std::vector<T>.
template <class Vector>
class IndexIterator {
public:
    using iterator_concept = std::forward_iterator_tag;
    using iterator_category = std::forward_iterator_tag;
    using value_type = typename std::remove_const_t<Vector>::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<std::is_const_v<Vector>, const value_type&, value_type&>;

    IndexIterator() noexcept = default;
    IndexIterator(Vector* items, std::size_t index) noexcept
        : _items(items)
        , _index(index) {}

    reference operator*() const {
        if (_items == nullptr || _index >= _items->size()) throw engine::IndexOutOfRangeError();
        return (*_items)[_index];
    }
    auto operator->() const { return &**this; }

    IndexIterator& operator++() noexcept {
        ++_index;
        return *this;
    }
    IndexIterator operator++(int) noexcept {
        IndexIterator before = *this;
        ++_index;
        return before;
    }

    friend bool operator==(const IndexIterator& a, const IndexIterator& b) noexcept {
        return a._index == b._index;
    }

private:
    Vector* _items = nullptr;
    std::size_t _index = 0;
};

static_assert(std::forward_iterator<IndexIterator<std::vector<int>>>);
static_assert(std::forward_iterator<IndexIterator<const std::vector<int>>>);

} // namespace foundation
