// FlatHashMap<K, V>: a hash map kept in one array of slots, for the sets and
// lookups that pooled things join and leave all the time. It is open
// addressing with linear probing: a key sits in the first free slot at or
// after its home slot. Removal shifts the keys that follow back toward their
// homes instead of leaving markers, so a map that is filled and emptied over
// and over never slows down and never needs a rebuild.
//
// Storage only grows: once the map has held n keys (or Reserve(n) was called),
// adding and removing up to n keys allocates nothing, and Clear keeps it.
// There is no iteration: a slot's place depends on the hash, and the callers
// that walk their members keep them in an order of their own.
//
// Keys and values must be default constructible and movable, and the hash and
// equality stateless; a freed slot is
// reset to defaults, so it keeps nothing alive. Pointers to values stay valid
// only until the map next changes, and a key passed in must not be one that
// lives inside the map.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include <engine/core/errors.h>

namespace foundation {

template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class FlatHashMap {
public:
    FlatHashMap() = default;
    /// Room for `capacity` keys; a negative capacity is an ArgumentOutOfRangeError.
    explicit FlatHashMap(std::int32_t capacity) { Reserve(capacity); }

    std::int32_t Count() const noexcept { return _count; }
    /// Keys it can hold without allocating.
    std::int32_t Capacity() const noexcept { return static_cast<std::int32_t>(_slots.size() / 8 * 7); }

    /// Grows so that `capacity` keys fit; never shrinks.
    void Reserve(std::int32_t capacity) {
        if (capacity < 0) throw engine::ArgumentOutOfRangeError("The capacity must not be negative.");
        if (capacity <= Capacity()) return;
        // At most seven eighths full keeps the probe runs short.
        const std::size_t wanted = static_cast<std::size_t>(capacity) * 8 / 7 + 1;
        Rehash(std::bit_ceil(std::max<std::size_t>(wanted, MINIMUM_SLOTS)));
    }

    /// The value of the key, or nullptr.
    V* Find(const K& key) noexcept {
        const std::size_t at = IndexOf(key);
        return at == NONE ? nullptr : &_slots[at].value;
    }
    const V* Find(const K& key) const noexcept {
        const std::size_t at = IndexOf(key);
        return at == NONE ? nullptr : &_slots[at].value;
    }
    bool Contains(const K& key) const noexcept { return IndexOf(key) != NONE; }

    /// Adds the key with this value and returns (its value, true); when the key is present,
    /// changes nothing and returns (its value, false).
    std::pair<V*, bool> TryEmplace(const K& key, V value) {
        if (V* found = Find(key)) return {found, false};
        if (_count + 1 > Capacity()) {
            constexpr std::int32_t MOST = std::numeric_limits<std::int32_t>::max();
            Reserve(_count < 4 ? 4 : (_count > MOST / 2 ? MOST : _count * 2));
        }
        std::size_t at = Home(key);
        while (_slots[at].used)
            at = Next(at);
        Slot& slot = _slots[at];
        slot.key = key;
        slot.value = std::move(value);
        slot.used = true;
        ++_count;
        return {&slot.value, true};
    }

    /// Removes the key; false when it was absent.
    bool Erase(const K& key) {
        std::size_t hole = IndexOf(key);
        if (hole == NONE) return false;
        // Every key after the hole up to the next free slot moves back unless that would put it
        // before its home.
        for (std::size_t at = Next(hole); _slots[at].used; at = Next(at)) {
            const std::size_t home = Home(_slots[at].key);
            const bool homeBetween = hole < at ? (hole < home && home <= at) : (hole < home || home <= at);
            if (homeBetween) continue;
            _slots[hole].key = std::move(_slots[at].key);
            _slots[hole].value = std::move(_slots[at].value);
            hole = at;
        }
        _slots[hole] = Slot{};
        --_count;
        return true;
    }

    /// Removes every key; the storage stays.
    void Clear() noexcept {
        for (Slot& slot : _slots)
            slot = Slot{};
        _count = 0;
    }

private:
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    static constexpr std::size_t MINIMUM_SLOTS = 8;

    struct Slot {
        K key{};
        V value{};
        bool used = false;
    };

    /// The hash mixed so that keys with regular hashes (counters, addresses) spread over the slots.
    std::size_t Home(const K& key) const noexcept {
        std::uint64_t x = static_cast<std::uint64_t>(Hash{}(key));
        x ^= x >> 30;
        x *= 0xbf58476d1ce4e5b9ull;
        x ^= x >> 27;
        x *= 0x94d049bb133111ebull;
        x ^= x >> 31;
        return static_cast<std::size_t>(x) & (_slots.size() - 1);
    }
    std::size_t Next(std::size_t at) const noexcept { return (at + 1) & (_slots.size() - 1); }

    std::size_t IndexOf(const K& key) const noexcept {
        if (_count == 0) return NONE;
        for (std::size_t at = Home(key); _slots[at].used; at = Next(at)) {
            if (Equal{}(_slots[at].key, key)) return at;
        }
        return NONE;
    }

    void Rehash(std::size_t slotCount) {
        std::vector<Slot> old(slotCount);
        old.swap(_slots);
        for (Slot& slot : old) {
            if (!slot.used) continue;
            std::size_t at = Home(slot.key);
            while (_slots[at].used)
                at = Next(at);
            _slots[at] = std::move(slot);
        }
    }

    std::vector<Slot> _slots; ///< A power of two in length, or empty.
    std::int32_t _count = 0;
};

} // namespace foundation
