/*
 * Recycles coroutine frame blocks by size class, handing out the block freed last first. Blocks
 * carry no header, so allocating and freeing each work out the class from the size alone, and a
 * frame must come back with the size it was requested with. The lists and the live count are
 * shared without a lock, so calls must not overlap on different threads.
 */
#include <array>
#include <new>
#include <vector>

#include <engine/tasks/frame_pool.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define SIMMER_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define SIMMER_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#endif
#endif
#ifndef SIMMER_POISON
#define SIMMER_POISON(block, size) ((void)(block), (void)(size))
#define SIMMER_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace engine::detail::FramePool {
namespace {

constexpr std::size_t GRANULE = 64;
constexpr std::size_t CLASS_COUNT = 32; // frames up to 2 KiB are pooled

struct Pool {
    std::array<std::vector<void*>, CLASS_COUNT> free;
    std::size_t live = 0;
};

Pool& ThePool() {
    // Never destroyed: frames of coroutines that outlive ordinary statics still come back here.
    union Immortal {
        Pool pool;
        Immortal()
            : pool() {}
        // A union does not destroy its members itself, so this empty body leaves the pool usable
        // during exit.
        ~Immortal() {}
    };
    static Immortal immortal;
    return immortal.pool;
}

// Sizes 1 to 64 give class 0, 65 gives 1, 2048 gives 31; 2049 gives 32, which goes to the heap.
constexpr std::size_t ClassOf(std::size_t size) noexcept {
    return size == 0 ? 0 : (size - 1) / GRANULE;
}

} // namespace

void* Allocate(std::size_t size) {
    Pool& pool = ThePool();
    const std::size_t sizeClass = ClassOf(size);
    void* block;
    if (sizeClass >= CLASS_COUNT) {
        block = ::operator new(size);
    } else if (std::vector<void*>& free = pool.free[sizeClass]; !free.empty()) {
        block = free.back();
        free.pop_back();
        SIMMER_UNPOISON(block, (sizeClass + 1) * GRANULE);
    } else {
        block = ::operator new((sizeClass + 1) * GRANULE);
    }
    // Counted only once the block exists, so a throwing operator new leaves the count unchanged.
    ++pool.live;
    return block;
}

void Deallocate(void* block, std::size_t size) noexcept {
    if (!block) return;
    Pool& pool = ThePool();
    --pool.live;
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= CLASS_COUNT) {
        ::operator delete(block);
        return;
    }
    try {
        // The push comes before the poisoning: if it throws, the block reaches operator delete
        // unpoisoned.
        pool.free[sizeClass].push_back(block);
        SIMMER_POISON(block, (sizeClass + 1) * GRANULE);
    } catch (...) {
        ::operator delete(block); // no room to keep it: the heap takes it back
    }
}

std::size_t LiveCount() noexcept {
    return ThePool().live;
}

void Trim() noexcept {
    for (std::size_t sizeClass = 0; sizeClass < CLASS_COUNT; ++sizeClass) {
        std::vector<void*>& free = ThePool().free[sizeClass];
        for (void* block : free) {
            SIMMER_UNPOISON(block, (sizeClass + 1) * GRANULE);
            ::operator delete(block);
        }
        free.clear();
        // Clearing keeps the list's capacity, so this asks for that storage to be freed too.
        free.shrink_to_fit();
    }
}

} // namespace engine::detail::FramePool
