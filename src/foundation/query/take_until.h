// TakeUntil: the elements of a range up to and including the first one for
// which the predicate holds. Lazy: the predicate of an element is asked only
// when the element after it is requested, so a consumer that stops after an
// element never triggers the test for it. Every begin() is a fresh walk.
#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>

#include <foundation/query/movable_box.h>

namespace foundation::SequenceExtensions {

template <std::ranges::view V, class Predicate>
    requires std::ranges::forward_range<V> &&
             std::indirect_unary_predicate<const Predicate, std::ranges::iterator_t<V>>
class TakeUntilView : public std::ranges::view_interface<TakeUntilView<V, Predicate>> {
public:
    using Box = detail::MovableBox<Predicate>;

    class Iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using value_type = std::ranges::range_value_t<V>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(std::ranges::iterator_t<V> current, std::ranges::sentinel_t<V> end, const Box* predicate)
            : _current(std::move(current))
            , _end(std::move(end))
            , _predicate(predicate) {}

        decltype(auto) operator*() const { return *_current; }
        /// Tests the element handed out last: when the predicate holds, the walk ends.
        Iterator& operator++() {
            if ((*_predicate)(*_current)) {
                _stopped = true;
            } else {
                ++_current;
            }
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }

        friend bool operator==(const Iterator& a, const Iterator& b) {
            return a._stopped == b._stopped && a._current == b._current;
        }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) {
            return it._stopped || it._current == it._end;
        }

    private:
        std::ranges::iterator_t<V> _current{};
        std::ranges::sentinel_t<V> _end{};
        const Box* _predicate = nullptr;
        bool _stopped = false;
    };

    TakeUntilView(V base, Predicate predicate)
        : _base(std::move(base))
        , _predicate(std::move(predicate)) {}

    Iterator begin() { return Iterator(std::ranges::begin(_base), std::ranges::end(_base), &_predicate); }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    V _base;
    Box _predicate;
};

template <class R, class Predicate>
TakeUntilView(R&&, Predicate) -> TakeUntilView<std::views::all_t<R>, Predicate>;

template <std::ranges::viewable_range R, class Predicate>
auto TakeUntil(R&& source, Predicate predicate) {
    return TakeUntilView(std::views::all(std::forward<R>(source)), std::move(predicate));
}

} // namespace foundation::SequenceExtensions
