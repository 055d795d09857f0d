// Small free operations over arrays, spans and lists: the growth rule that every
// array-backed container of the library uses, and removal by moving the last
// element into the freed place (constant time; order is not kept).
#pragma once

#include <cstdint>

namespace foundation::CollectionsExtensions {

/// The length an array grows to: at least `desired`, otherwise `growthFactor`
/// times the current length (capped at the largest 32-bit signed value), or
/// `defaultCapacity` when nothing is desired.
std::int32_t GetNewCapacity(std::int32_t desired, std::int32_t current, std::int32_t growthFactor = 2,
                            std::int32_t defaultCapacity = 4);

} // namespace foundation::CollectionsExtensions
