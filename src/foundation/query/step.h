// Step: the elements at positions start, start + step, start + 2 × step ... of
// a range, counted from 0. Lazy: the step is checked, and the first `start`
// elements skipped, when the walk begins; a step of 0 raises ArgumentError then.
// Every begin() is a fresh walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>

#include <engine/core/errors.h>

namespace foundation::SequenceExtensions {

template <std::ranges::view V>
    requires std::ranges::forward_range<V>
class StepView : public std::ranges::view_interface<StepView<V>> {
public:
    // Keeps its own copies of the end and the step, so an increment needs nothing from the view
    // object.
    class Iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using value_type = std::ranges::range_value_t<V>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(std::ranges::iterator_t<V> current, std::ranges::sentinel_t<V> end, std::uint32_t step)
            : _current(std::move(current))
            , _end(std::move(end))
            , _step(step) {}

        decltype(auto) operator*() const { return *_current; }
        Iterator& operator++() {
            // The bound cuts the last stride short: over 5 elements with start 1 and step 3, the
            // walk visits positions 1 and 4, then stops at 5 instead of running on to 7.
            std::ranges::advance(_current, static_cast<std::ranges::range_difference_t<V>>(_step), _end);
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }

        friend bool operator==(const Iterator& a, const Iterator& b) { return a._current == b._current; }
        // Plain equality is enough because the bounded advance lands exactly on the end, never
        // past it.
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it._current == it._end; }

    private:
        std::ranges::iterator_t<V> _current{};
        std::ranges::sentinel_t<V> _end{};
        std::uint32_t _step = 1;
    };

    StepView(V base, std::uint32_t start, std::uint32_t step)
        : _base(std::move(base))
        , _start(start)
        , _step(step) {}

    Iterator begin() {
        // Checked before an iterator exists: with a step of 0 an increment would stay in place and
        // a non-empty walk would not finish.
        if (_step == 0) throw engine::ArgumentError("Steps parameters can only be a positive value");
        auto first = std::ranges::begin(_base);
        auto last = std::ranges::end(_base);
        // A start at or beyond the length stops at the end and gives an empty walk. Without random
        // access, each begin() steps through the skipped elements again.
        std::ranges::advance(first, static_cast<std::ranges::range_difference_t<V>>(_start), last);
        return Iterator(std::move(first), std::move(last), _step);
    }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    V _base;
    std::uint32_t _start;
    std::uint32_t _step;
};

template <class R>
StepView(R&&, std::uint32_t, std::uint32_t) -> StepView<std::views::all_t<R>>;

// A container passed as an lvalue is only referred to and must outlive the walk; a temporary one
// is moved into the view.
template <std::ranges::viewable_range R>
auto Step(R&& source, std::uint32_t start, std::uint32_t step) {
    return StepView(std::views::all(std::forward<R>(source)), start, step);
}

} // namespace foundation::SequenceExtensions
