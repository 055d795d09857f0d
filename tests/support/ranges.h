// Test support for ranges: the elements of a range, collected to compare them.
#pragma once

#include <ranges>
#include <vector>

namespace testing_support {

template <std::ranges::input_range R>
auto ToVector(R&& range) {
    std::vector<std::ranges::range_value_t<R>> items;
    for (auto&& item : range)
        items.push_back(item);
    return items;
}

} // namespace testing_support
