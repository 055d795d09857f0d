// PickupsManager: the scene's pool of resource pickups and its table from each
// live pickup's collider to the pickup, so that a collider found by the
// collector's scan resolves to its pickup in one lookup. All loot uses the one
// pickup template `_resourceDropPrefab`.
//
// Invariant: a pickup taken with PickupsManagerExtensions::GetSafe and not yet
// given back with ReleaseSafe is registered under its collider, has its
// collider on (unless it is being collected) and has the manager listening to
// its OnPickup; a released one is unregistered, its collider off, inactive in
// the pool.
//
// A room transition gives back every free pickup without sound (pickups in
// flight finish and go back when they land); the return to the kitchen destroys
// every pickup object and empties the table. The first manager of a scene is
// the Instance; a later one destroys its own object and does nothing else.
#pragma once

#include <cstddef>
#include <vector>

#include <engine/content/template.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <foundation/pooling/multi_pool.h>
#include <game/combat/damage/collider_lookup.h>
#include <game/dungeon/pickups/pickup_interfaces.h>
#include <game/dungeon/pickups/resource_drop.h>

namespace engine {
class FeedbackPlayer;
template <class T>
class Schema;
} // namespace engine

namespace game::dungeon {

class PickupsManager final : public foundation::MultiPool<ResourceDrop>,
                             public combat::IColliderLookup<IPickupAbleWorld> {
public:
    static constexpr std::size_t INITIAL_CAPACITY = 256;

    static void Describe(engine::Schema<PickupsManager>& schema);

    /// A template's pool, or a registered collider's pickup.
    using MultiPool::operator[];
    using IColliderLookup::operator[];

    /// The scene's manager; none once it is destroyed.
    static PickupsManager* Instance() noexcept { return s_instance.Get().TryGet(); }

    /// The pool of the pickup template.
    Handle GetResourceDropPool();

    // --- The collider lookup: every registered pickup, those being collected included ---
    bool TryRegisterCollider(engine::Collider& collider, IPickupAbleWorld& pickup) override;
    void UnregisterCollider(const engine::Collider& collider) override;
    std::span<const Entry> Entries() const override { return _colliderLookup.Entries(); }

    /// Listens to every live pickup: a pickup that completes its collection goes back with sound.
    void OnPickup(ResourceDrop& pickup, std::uint64_t amount);
    /// Plays the pickup sound, when there is one.
    void PlayFeedbacks();
    /// Gives back every free pickup without sound; pickups being collected are left alone.
    void ReleaseAllPickups();
    /// Destroys every pickup object, empties every pool and the lookup.
    void DestroyAllPickupsAndResetManager();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    const Entry* Find(const engine::Collider& collider) const override {
        return _colliderLookup.Find(collider);
    }

private:
    engine::TemplateRef<ResourceDrop> _resourceDropPrefab;
    engine::Ref<engine::FeedbackPlayer> _pickupSound;
    combat::ColliderLookupTable<IPickupAbleWorld> _colliderLookup{INITIAL_CAPACITY};
    std::vector<engine::Ref<ResourceDrop>> _releaseBuffer;
    bool _subscribed = false;

    inline static engine::Static<engine::Ref<PickupsManager>> s_instance;
};

/// Taking pickups from the pool and giving them back with the lookup kept in step.
namespace PickupsManagerExtensions {

/// A pickup from the pool at the origin, active; when its pool is a PickupsManager also
/// collider on, registered, on the room layer and listened to. Nullptr when none is had.
ResourceDrop* GetSafe(const foundation::PoolHandle<ResourceDrop>& handle);
/// Not grabbed; when its pool is a PickupsManager also collider off, unregistered, not listened
/// to and, with `playSound`, the pickup sound; then back into its pool.
void ReleaseSafe(ResourceDrop& pickup, bool playSound);

} // namespace PickupsManagerExtensions

} // namespace game::dungeon
