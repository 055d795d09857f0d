// SetSpan<T>: a set of distinct items that is also one gap-free run. Every
// member owns a slot from 0 to Count - 1, and a dense vector holds the members in
// slot order; a flat hash map from member to slot makes adding, removing and
// testing constant time, and allocates nothing once the set has held as many
// members (or was made with that capacity). Removal moves the last member into the freed slot, so a walk
// over AsSpan from the last slot down may remove the member it is visiting.
//
// Invariants: the map's keys are exactly the members; their slots are exactly
// 0 to Count - 1, each once; the member in slot s maps to s.
//
// Sets of scene things hold engine::Ref<T>: a destroyed member then reads as none
// instead of dangling, and keeps its hash and equality, so it can still be removed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include <engine/core/errors.h>
#include <foundation/containers/collections_extensions.h>
#include <foundation/containers/flat_hash_map.h>
#include <foundation/containers/index_iterator.h>

namespace foundation {

template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class SetSpan {
public:
    static constexpr std::int32_t DEFAULT_CAPACITY = 4;

    SetSpan()
        : SetSpan(DEFAULT_CAPACITY) {}
    /// Room for `capacity` members; a negative capacity is an ArgumentOutOfRangeError.
    explicit SetSpan(std::int32_t capacity) {
        if (capacity < 0) throw engine::ArgumentOutOfRangeError("The capacity must not be negative.");
        _source.Reserve(capacity);
        _mirror.reserve(static_cast<std::size_t>(capacity));
    }

    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(_mirror.size()); }
    std::int32_t Capacity() const noexcept { return static_cast<std::int32_t>(_mirror.capacity()); }

    /// Adds a new member at slot Count. `slot` reads the Count before the call,
    /// also when the item was a member already (then the result is false).
    bool TryAdd(const T& item, std::int32_t& slot) {
        slot = Count();
        if (!_source.TryEmplace(item, slot).second) return false;
        try {
            CollectionsExtensions::EnsureCapacity(_mirror, slot + 1, 2, DEFAULT_CAPACITY);
            _mirror.push_back(item);
        } catch (...) {
            _source.Erase(item);
            throw;
        }
        return true;
    }
    bool TryAdd(const T& item) {
        std::int32_t slot;
        return TryAdd(item, slot);
    }
    void Add(const T& item) { TryAdd(item); }

    /// Removes a member, moving the last member into its slot. `slot` reads the
    /// slot the item had, or 0 when it was not a member.
    bool Remove(const T& item, std::int32_t& slot) {
        const std::int32_t* entry = _source.Find(item);
        if (!entry) {
            slot = 0;
            return false;
        }
        slot = *entry;
        _source.Erase(item);
        const auto freed = static_cast<std::size_t>(slot);
        const std::size_t last = _mirror.size() - 1;
        if (freed != last) {
            CollectionsExtensions::Swap(std::span<T>(_mirror), slot, static_cast<std::int32_t>(last));
            *_source.Find(_mirror[freed]) = slot;
        }
        _mirror.pop_back();
        return true;
    }
    bool Remove(const T& item) {
        std::int32_t slot;
        return Remove(item, slot);
    }

    bool Contains(const T& item) const { return _source.Contains(item); }

    /// The slot of a member.
    bool TryGetValue(const T& item, std::int32_t& slot) const {
        const std::int32_t* entry = _source.Find(item);
        if (!entry) return false;
        slot = *entry;
        return true;
    }
    /// The slot of a member; for a non-member an ArgumentError.
    std::int32_t SlotOf(const T& item) const {
        const std::int32_t* entry = _source.Find(item);
        if (!entry) throw engine::ArgumentError("The item is not a member of the set.");
        return *entry;
    }

    /// The member in `slot`; outside 0 to Count - 1 an IndexOutOfRangeError.
    const T& operator[](std::int32_t slot) const {
        if (slot < 0 || slot >= Count()) throw engine::IndexOutOfRangeError();
        return _mirror[static_cast<std::size_t>(slot)];
    }

    /// The members in slot order; valid until the set changes.
    std::span<const T> AsSpan() const noexcept { return std::span<const T>(_mirror); }
    operator std::span<const T>() const noexcept { return AsSpan(); }

    /// Copies the members in slot order to `target` from `start` on; a target with
    /// fewer places than that is an ArgumentError.
    void CopyTo(std::span<T> target, std::int32_t start) const {
        if (start < 0) throw engine::ArgumentOutOfRangeError("The start must not be negative.");
        if (target.size() < static_cast<std::size_t>(start) + _mirror.size())
            throw engine::ArgumentError("The target is too short for the set.");
        std::copy(_mirror.begin(), _mirror.end(), target.begin() + start);
    }

    /// Removes all members; the storage keeps its length.
    void Clear() noexcept {
        _source.Clear();
        _mirror.clear();
    }

    /// Walks the members in slot order, as counted when the walk began.
    IndexIterator<const std::vector<T>> begin() const noexcept { return {&_mirror, 0}; }
    IndexIterator<const std::vector<T>> end() const noexcept { return {&_mirror, _mirror.size()}; }

    /// Equal when the same members sit in the same slots.
    friend bool operator==(const SetSpan& a, const SetSpan& b) { return a._mirror == b._mirror; }

private:
    FlatHashMap<T, std::int32_t, Hash, Equal> _source;
    std::vector<T> _mirror;
};

} // namespace foundation
