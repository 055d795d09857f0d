// Uniform and weighted picks from sequences on the game's generator. Every
// pick works on any forward range (a span, a vector, a lazy view): one with
// random access indexes it, any other is walked to the chosen position. A pick
// from an empty sequence raises ArgumentError.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <ranges>
#include <type_traits>
#include <vector>

#include <engine/core/errors.h>
#include <engine/core/random.h>

namespace foundation::RandomExtensions {

namespace detail {
template <class R>
std::int32_t CountForPick(R& source) {
    const auto count = std::ranges::distance(source);
    if (count == 0) throw engine::ArgumentOutOfRangeError("Cannot pick from an empty sequence.");
    if (count > std::numeric_limits<std::int32_t>::max())
        throw engine::ArgumentOutOfRangeError("The sequence is too long for a 32-bit pick.");
    return static_cast<std::int32_t>(count);
}
} // namespace detail

/// The element at a pick from 0 up to but excluding the count.
template <std::ranges::forward_range R>
std::ranges::range_value_t<R> GetRandom(R&& source) {
    const std::int32_t index = engine::Random::Range(0, detail::CountForPick(source));
    return *std::ranges::next(std::ranges::begin(source), index);
}

/// The same, but a default value for an empty sequence.
template <std::ranges::forward_range R>
std::ranges::range_value_t<R> GetRandomOrDefault(R&& source) {
    if (std::ranges::empty(source)) return {};
    return GetRandom(source);
}

/// Each element with the chance of its weight over the total; weights are zero
/// or positive. Integer weights draw from 0 up to the total (excluded) and
/// raise OverflowError when the total leaves the 32-bit range; float weights
/// draw from 0 to the total (included). When no element is chosen (all weights
/// 0, or a float draw equal to the total) the last one is. Each weight is asked
/// for once in the sum and once more on the walk up to the chosen element.
template <std::ranges::forward_range R, class GetWeight>
    requires std::is_arithmetic_v<std::invoke_result_t<GetWeight&, std::ranges::range_reference_t<R>>>
std::ranges::range_value_t<R> GetWeightedRandom(R&& source, GetWeight getWeight) {
    using Weight = std::invoke_result_t<GetWeight&, std::ranges::range_reference_t<R>>;
    if (std::ranges::empty(source)) throw engine::InvalidOperationError("Sequence contains no elements");
    if constexpr (std::is_integral_v<Weight>) {
        std::int64_t total = 0;
        for (auto&& element : source) {
            total += static_cast<std::int64_t>(std::invoke(getWeight, element));
            if (total > std::numeric_limits<std::int32_t>::max() ||
                total < std::numeric_limits<std::int32_t>::min())
                throw engine::OverflowError();
        }
        const std::int32_t pick = engine::Random::Range(0, static_cast<std::int32_t>(total));
        std::int64_t sum = 0;
        auto last = std::ranges::begin(source);
        for (auto it = last; it != std::ranges::end(source); ++it) {
            last = it;
            sum += static_cast<std::int64_t>(std::invoke(getWeight, *it));
            if (pick < sum) return *it;
        }
        return *last;
    } else {
        float total = 0.f;
        for (auto&& element : source)
            total += static_cast<float>(std::invoke(getWeight, element));
        const float pick = engine::Random::Range(0.f, total);
        float sum = 0.f;
        auto last = std::ranges::begin(source);
        for (auto it = last; it != std::ranges::end(source); ++it) {
            last = it;
            sum += static_cast<float>(std::invoke(getWeight, *it));
            if (pick < sum) return *it;
        }
        return *last;
    }
}

/// Fills `destination` (cleared first) with up to `maxCount` distinct elements
/// of the source in the order drawn, each a uniform pick among the distinct
/// elements not yet taken.
template <std::ranges::forward_range R>
    requires std::equality_comparable<std::ranges::range_value_t<R>>
void SelectRandom(R&& source, std::vector<std::ranges::range_value_t<R>>& destination,
                  std::uint32_t maxCount) {
    destination.clear();
    const auto begin = std::ranges::begin(source);
    const auto end = std::ranges::end(source);
    // The first of its equals, and not taken yet.
    auto isCandidate = [&](auto it) {
        return std::find(destination.begin(), destination.end(), *it) == destination.end() &&
               std::find(begin, it, *it) == it;
    };
    while (destination.size() < maxCount) {
        std::int32_t count = 0;
        for (auto it = begin; it != end; ++it) {
            if (isCandidate(it)) ++count;
        }
        if (count == 0) return;
        std::int32_t pick = engine::Random::Range(0, count);
        for (auto it = begin; it != end; ++it) {
            if (isCandidate(it) && pick-- == 0) {
                destination.push_back(*it);
                break;
            }
        }
    }
}

} // namespace foundation::RandomExtensions
