// ArrayPool<T>: the shared pool of arrays of one element type, from which
// temporary arrays are rented so that warm code allocates nothing. A rented array
// is at least as long as asked (lengths are powers of two from 16 up) and holds
// whatever its previous renter left: arrays are given back without clearing, and
// the next owner overwrites what it uses.
//
// Main thread only. The pool is static state: it empties when a world ends.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <engine/core/errors.h>
#include <engine/core/static_state.h>

namespace foundation {

template <class T>
class ArrayPool {
public:
    static constexpr std::size_t SMALLEST_LENGTH = 16;
    static constexpr std::size_t LARGEST_LENGTH = std::size_t{1} << 30;
    /// Arrays kept for each length; further ones are freed when given back.
    static constexpr std::size_t KEPT_PER_LENGTH = 8;

    /// The process-wide pool of this element type.
    static ArrayPool& Shared() {
        static engine::Static<ArrayPool> pool;
        return pool.Get();
    }

    /// An array of at least `minimumLength` elements; 0 gives an empty one. A
    /// negative length is an ArgumentOutOfRangeError.
    std::vector<T> Rent(std::int32_t minimumLength) {
        if (minimumLength < 0) throw engine::ArgumentOutOfRangeError("The length must not be negative.");
        const auto wanted = static_cast<std::size_t>(minimumLength);
        if (wanted == 0) return {};
        if (wanted > LARGEST_LENGTH) return std::vector<T>(wanted);
        const std::size_t length = std::max(SMALLEST_LENGTH, std::bit_ceil(wanted));
        Bucket& bucket = _buckets[BucketOf(length)];
        if (bucket.count == 0) return std::vector<T>(length);
        return std::move(bucket.arrays[--bucket.count]);
    }

    /// Takes an array back, contents untouched. Arrays of a length the pool does
    /// not hand out, and arrays beyond what it keeps, are freed.
    void Return(std::vector<T> array) noexcept {
        const std::size_t length = array.size();
        if (length < SMALLEST_LENGTH || length > LARGEST_LENGTH || !std::has_single_bit(length)) return;
        Bucket& bucket = _buckets[BucketOf(length)];
        if (bucket.count < KEPT_PER_LENGTH) bucket.arrays[bucket.count++] = std::move(array);
    }

private:
    struct Bucket {
        std::array<std::vector<T>, KEPT_PER_LENGTH> arrays;
        std::size_t count = 0;
    };

    static constexpr std::size_t SMALLEST_SHIFT = std::bit_width(SMALLEST_LENGTH) - 1;
    static constexpr std::size_t BUCKETS = std::bit_width(LARGEST_LENGTH) - SMALLEST_SHIFT;

    static std::size_t BucketOf(std::size_t length) noexcept {
        return static_cast<std::size_t>(std::bit_width(length)) - 1 - SMALLEST_SHIFT;
    }

    std::array<Bucket, BUCKETS> _buckets;
};

} // namespace foundation
