// ColliderDamageableLookup: the scene's table from collider to damageable.
// Projectiles, weapons and contact damage turn a touched collider into a
// target through it; damageables register their main collider while enabled.
// The latest lookup created is the Instance; without one, registration is
// skipped and every resolution fails.
#pragma once

#include <cstddef>

#include <engine/scene/scene_singleton.h>
#include <game/combat/damage/collider_lookup.h>
#include <game/combat/damage/damage_interfaces.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {

class ColliderDamageableLookup final : public engine::SceneSingleton<ColliderDamageableLookup>,
                                       public IColliderLookup<IDamageable> {
public:
    static constexpr std::size_t INITIAL_CAPACITY = 128;

    static void Describe(engine::Schema<ColliderDamageableLookup>& /*schema*/) {}

    bool TryRegisterCollider(engine::Collider& collider, IDamageable& damageable) override {
        return _colliderLookup.TryAdd(collider, damageable);
    }
    void UnregisterCollider(const engine::Collider& collider) override { _colliderLookup.Remove(collider); }
    std::span<const Entry> Entries() const override { return _colliderLookup.Entries(); }
    /// Entries it can hold without allocating; a set sized to it holds every target there can be
    /// until the room holds more than it ever did.
    std::size_t Capacity() const noexcept { return _colliderLookup.Capacity(); }

protected:
    const Entry* Find(const engine::Collider& collider) const override {
        return _colliderLookup.Find(collider);
    }

private:
    ColliderLookupTable<IDamageable> _colliderLookup{INITIAL_CAPACITY};
};

} // namespace game::combat
