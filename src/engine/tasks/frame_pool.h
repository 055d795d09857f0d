// Where coroutine frames live: free lists by size class, so that a warm game
// starts and ends tasks without touching the heap. Frames larger than the
// biggest class come from the heap. Sanitizer builds poison pooled blocks, so a
// use of a destroyed frame is still caught.
#pragma once

#include <cstddef>

namespace engine::detail::FramePool {

/// Memory for a frame of `size` bytes, aligned for any fundamental type.
void* Allocate(std::size_t size);
/// Gives back what Allocate(size) returned.
void Deallocate(void* block, std::size_t size) noexcept;

/// Frames allocated and not yet given back.
std::size_t LiveCount() noexcept;
/// Returns the pooled blocks that no frame uses to the heap (a world ending).
void Trim() noexcept;

} // namespace engine::detail::FramePool
