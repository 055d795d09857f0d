// ListPool<T>: the shared pool of growable lists of one element type. A list is
// handed out empty (with the storage a former user grew) and emptied when it is
// given back, so warm code that needs a temporary list allocates nothing.
//
// Main thread only. The pool is static state: it empties when a world ends.
#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include <engine/core/static_state.h>

namespace foundation {

template <class T>
class ListPool {
public:
    /// Lists kept; further ones are freed when given back.
    static constexpr std::size_t KEPT = 16;

    /// The process-wide pool of this element type.
    static ListPool& Shared() {
        static engine::Static<ListPool> pool;
        return pool.Get();
    }

    /// An empty list.
    std::vector<T> Get() {
        if (_count == 0) return {};
        return std::move(_lists[--_count]);
    }

    /// Takes a list back and empties it.
    void Release(std::vector<T> list) noexcept {
        list.clear();
        if (_count < KEPT) _lists[_count++] = std::move(list);
    }

private:
    std::array<std::vector<T>, KEPT> _lists;
    std::size_t _count = 0;
};

} // namespace foundation
