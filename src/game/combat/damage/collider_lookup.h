// IColliderLookup<T>: a scene-wide table from a collider to the owner of type T
// that it stands for, so that a collider found by a physics query or a trigger
// resolves to its target (or pickup) in one lookup. A collider has at most one
// owner: the first to register it keeps it.
//
// ColliderLookupTable<T> is the storage the implementations share. Entries are
// enumerated in registration order, except that removing one moves the last
// entry into its place, so the order never depends on addresses or hashes.
#pragma once

#include <cstddef>
#include <ranges>
#include <span>
#include <vector>

#include <engine/core/errors.h>
#include <engine/core/ref.h>
#include <engine/physics/collider.h>
#include <foundation/containers/flat_hash_map.h>

namespace game::combat {

template <class T>
struct ColliderLookupEntry {
    engine::Ref<engine::Collider> collider;
    engine::Ref<T> owner;
};

template <class T>
class IColliderLookup {
public:
    using Entry = ColliderLookupEntry<T>;

    virtual ~IColliderLookup() = default;

    /// Adds the pair and returns true; false, changing nothing, when the collider has an owner.
    virtual bool TryRegisterCollider(engine::Collider& collider, T& owner) = 0;
    /// Removes the collider's entry; nothing when it has none.
    virtual void UnregisterCollider(const engine::Collider& collider) = 0;
    virtual std::span<const Entry> Entries() const = 0;

    std::size_t Count() const { return Entries().size(); }
    bool ContainsKey(const engine::Collider& collider) const { return Find(collider) != nullptr; }
    /// The live owner of a registered collider, or nullptr.
    T* TryGetValue(const engine::Collider& collider) const {
        const Entry* entry = Find(collider);
        return entry ? entry->owner.TryGet() : nullptr;
    }
    /// The owner of a registered collider; raises ArgumentError for one that is not registered.
    T& operator[](const engine::Collider& collider) const {
        const Entry* entry = Find(collider);
        if (!entry) throw engine::ArgumentError("The collider " + collider.LogName() + " is not registered.");
        return entry->owner.Get();
    }
    auto Keys() const {
        return Entries() | std::views::transform([](const Entry& entry) { return entry.collider; });
    }
    auto Values() const {
        return Entries() | std::views::transform([](const Entry& entry) { return entry.owner; });
    }

protected:
    virtual const Entry* Find(const engine::Collider& collider) const = 0;
};

/// The table behind a lookup; grows without limit, and allocates nothing while it holds no more
/// entries than it once did.
template <class T>
class ColliderLookupTable {
public:
    using Entry = ColliderLookupEntry<T>;

    explicit ColliderLookupTable(std::size_t initialCapacity = 0) {
        _entries.reserve(initialCapacity);
        _indexById.Reserve(static_cast<std::int32_t>(initialCapacity));
    }

    bool TryAdd(engine::Collider& collider, T& owner) {
        if (!_indexById.TryEmplace(collider.Id(), _entries.size()).second) return false;
        try {
            _entries.push_back({engine::Ref<engine::Collider>(collider), engine::Ref<T>(owner)});
        } catch (...) {
            _indexById.Erase(collider.Id());
            throw;
        }
        return true;
    }

    void Remove(const engine::Collider& collider) {
        const std::size_t* at = _indexById.Find(collider.Id());
        if (!at) return;
        const std::size_t index = *at;
        _indexById.Erase(collider.Id());
        if (index + 1 != _entries.size()) {
            _entries[index] = _entries.back();
            *_indexById.Find(_entries[index].collider.Id()) = index;
        }
        _entries.pop_back();
    }

    const Entry* Find(const engine::Collider& collider) const {
        const std::size_t* at = _indexById.Find(collider.Id());
        return at ? &_entries[*at] : nullptr;
    }

    std::span<const Entry> Entries() const noexcept { return _entries; }
    /// Entries it can hold without allocating: the most it ever held, or more.
    std::size_t Capacity() const noexcept { return _entries.capacity(); }

private:
    std::vector<Entry> _entries;
    foundation::FlatHashMap<engine::ObjectId, std::size_t> _indexById;
};

} // namespace game::combat
