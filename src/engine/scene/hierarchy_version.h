// A count of changes to the shape of the scenes, for caches of what hierarchy searches found.
#pragma once

#include <cstdint>

namespace engine {

/// Grows whenever an object is made, moves to another parent or to another place among its
/// siblings, or gains or loses a component (one being destroyed included). Never 0.
std::uint64_t HierarchyVersion() noexcept;

namespace detail {
void HierarchyChanged() noexcept;
} // namespace detail

} // namespace engine
