// SelectRandom: a random subset of a range, of exactly size() elements, in the
// order of the range. size() is the smaller of the requested count and the
// range's size; when the request covers the whole range (All), every element
// passes and nothing is drawn.
//
// Selection sampling: an element is taken when an integer pick from 0 up to the
// number of elements not yet examined falls below the number still to take, so
// every subset of that size is equally likely and the walk ends with exactly
// size() elements. Draws come from engine::Random as the walk goes; each walk is
// a fresh draw, so the view is single-pass.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <ranges>
#include <utility>

#include <engine/core/random.h>

namespace foundation::ValueQueryExtensions {

template <std::ranges::view V>
    requires std::ranges::forward_range<V>
class SelectRandomView : public std::ranges::view_interface<SelectRandomView<V>> {
public:
    class Iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = std::ranges::range_value_t<V>;
        using difference_type = std::ptrdiff_t;

        Iterator(std::ranges::iterator_t<V> current, std::ranges::sentinel_t<V> end, std::size_t left,
                 std::size_t remaining)
            : _current(std::move(current))
            , _end(std::move(end))
            , _left(left)
            , _remaining(remaining) {
            Seek();
        }

        decltype(auto) operator*() const { return *_current; }
        Iterator& operator++() {
            --_left;
            Skip();
            Seek();
            return *this;
        }
        void operator++(int) { ++*this; }

        friend bool operator==(const Iterator& it, std::default_sentinel_t) {
            return it._left == 0 || it._current == it._end;
        }

    private:
        void Skip() {
            ++_current;
            if (_remaining > 0) --_remaining; // stays sound if the range grew meanwhile
        }
        /// Moves to the next element to hand out.
        void Seek() {
            while (_left > 0 && _current != _end && !Take())
                Skip();
        }
        bool Take() const {
            if (_left >= _remaining) return true;
            constexpr std::size_t MOST = std::numeric_limits<std::int32_t>::max();
            const auto pool = static_cast<std::int32_t>(std::min(_remaining, MOST));
            return static_cast<std::size_t>(engine::Random::Range(0, pool)) < _left;
        }

        std::ranges::iterator_t<V> _current;
        std::ranges::sentinel_t<V> _end;
        std::size_t _left;      ///< Elements still to take.
        std::size_t _remaining; ///< Elements not yet examined, the current one included.
    };

    /// Counts the range now when it cannot tell its size without a walk.
    SelectRandomView(V source, std::uint32_t count)
        : _source(std::move(source)) {
        if constexpr (std::ranges::sized_range<V>) {
            _totalCount = static_cast<std::size_t>(std::ranges::size(_source));
        } else {
            _totalCount = static_cast<std::size_t>(std::ranges::distance(_source));
        }
        _randomCount = std::min<std::size_t>(count, _totalCount);
    }

    /// The request covers the whole range: every element passes.
    bool All() const noexcept { return _randomCount >= _totalCount; }
    std::size_t size() const noexcept { return _randomCount; }

    Iterator begin() {
        return Iterator(std::ranges::begin(_source), std::ranges::end(_source), _randomCount, _totalCount);
    }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    V _source;
    std::size_t _totalCount = 0;
    std::size_t _randomCount = 0;
};

template <class R>
SelectRandomView(R&&, std::uint32_t) -> SelectRandomView<std::views::all_t<R>>;

template <std::ranges::viewable_range R>
auto SelectRandom(R&& source, std::uint32_t count) {
    return SelectRandomView(std::views::all(std::forward<R>(source)), count);
}

} // namespace foundation::ValueQueryExtensions
