// The base of everything with an identity: scene objects, components, data
// assets and templates. Identities are never reused, so a reference to a
// destroyed object can never match a later one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; ///< 0 means no object.

    constexpr explicit operator bool() const noexcept { return generation != 0; }
    friend constexpr bool operator==(ObjectId, ObjectId) = default;
    /// One integer for the identity, as pools and maps key on it.
    constexpr std::uint64_t Key() const noexcept { return (std::uint64_t{generation} << 32) | index; }
};

class EngineObject {
public:
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject();

    ObjectId Id() const noexcept { return _id; }
    const std::string& Name() const noexcept { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// How logs name this object: its name and its type.
    virtual std::string LogName() const;

protected:
    EngineObject();
    explicit EngineObject(std::string name);

private:
    friend class ObjectRegistry;
    ObjectId _id;
    std::string _name;
};

namespace detail {
/// An interface an object was resolved as (its key), and that part of the object.
struct RememberedView {
    const void* key = nullptr;
    void* view = nullptr;
};

struct RegistrySlot {
    EngineObject* object = nullptr;
    std::uint32_t generation = 1;
    /// Two interfaces the object was resolved as, the one learned last first: a monster is looked
    /// up as something to hit and as something to aim at in one step. Forgotten when the object
    /// goes.
    RememberedView views[2];
};
} // namespace detail

/// Maps identities to live objects. Only the engine retires objects; game code
/// reaches objects through `Ref`.
class ObjectRegistry {
public:
    /// Every Ref resolves through here, so it is inline.
    static EngineObject* Find(ObjectId id) noexcept {
        const detail::RegistrySlot* slot = FindSlot(id);
        return slot ? slot->object : nullptr;
    }
    /// The live object's slot, or nullptr.
    static const detail::RegistrySlot* FindSlot(ObjectId id) noexcept {
        if (id.index >= _slotCount) return nullptr;
        const detail::RegistrySlot& slot = _slots[id.index];
        return slot.generation == id.generation && slot.object ? &slot : nullptr;
    }
    /// Remembers the live object under `id` as the interface `key` names, beside the one it
    /// was resolved as before.
    static void RememberView(ObjectId id, const void* key, void* view) noexcept;
    static std::size_t LiveCount() noexcept;

    /// Makes every reference to the object read as none, before its memory goes.
    static void Retire(EngineObject& object) noexcept;

private:
    friend class EngineObject;
    static ObjectId Register(EngineObject& object);
    static void Unregister(ObjectId id) noexcept;

    // The registry's slots as they stand (engine_object.cpp keeps them).
    static inline const detail::RegistrySlot* _slots = nullptr;
    static inline std::size_t _slotCount = 0;
};

} // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    std::size_t operator()(engine::ObjectId id) const noexcept {
        return std::hash<std::uint64_t>{}(id.Key());
    }
};
