// ResourceBagSpawner: the room's golden slime bags. When a room starts it gives
// back the last room's bags, places resourceBags.bagsAtLevelStart of them, then
// sends a wave of resourceBags.bagsPerWave every resourceBags.bagSpawnInterval
// seconds of game time, never holding more than the cap: resourceBags.maxBags
// (at least 1), or none at all while the seasoning station is locked or the
// kitchen's biome drops no spice. The interval counts only while the room is
// below the cap; reaching it starts the count again. The timed waves end when
// the cook enters the door, when the run ends and, with
// _shouldStopSpawningOnDoorOpen, when the door opens; placed bags stay until the
// next room starts. The return to the kitchen destroys every bag.
//
// Bags stand at Halton points over _spawnArea's rectangle; a point nearer the
// cook than _playerAvoidance is drawn again once. A bag counts toward the cap
// from the moment it is handed out until it goes back to the pool, its pickup
// feedback included. Picking one up credits resourceBags.resourcesPerBag of
// BagResource to the run.
//
// Invariant: a bag handed out with GetSafe and not yet given back with
// ReleaseSafe is registered under its collider and listened to by its spawner;
// a given-back one is neither, its collider off, inactive in the pool. The
// spawner's object holds nothing but its bags: author nothing under it. The
// first spawner of a scene is the Instance; a later one destroys its own object.
//
//   ResourceBagSpawner: { _resourceBagPrefab: loot/golden_slime, BagResource: resources/gold,
//                         _spawnArea: SpawnArea, _onPickupGlobalFeedback: PickupFeedback }
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <engine/content/template.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <foundation/pooling/multi_pool.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/combat/damage/collider_lookup.h>
#include <game/dungeon/pickups/resource_bag.h>

namespace engine {
class FeedbackPlayer;
template <class T>
class Schema;
} // namespace engine

namespace game::combat {
class RectangleSpawnArea;
}

namespace game::model {
class Resource;
}

namespace game::dungeon {

class ResourceBagSpawner final : public foundation::MultiPool<ResourceBag>,
                                 public combat::IColliderLookup<ResourceBag> {
public:
    static constexpr std::size_t INITIAL_CAPACITY = 16;

    static void Describe(engine::Schema<ResourceBagSpawner>& schema);

    /// A template's pool, or a registered collider's bag.
    using MultiPool::operator[];
    using IColliderLookup::operator[];

    /// The scene's spawner; none once it is destroyed.
    static ResourceBagSpawner* Instance() noexcept { return s_instance.Get().TryGet(); }

    // --- The collider lookup: every bag handed out and not yet given back ---
    bool TryRegisterCollider(engine::Collider& collider, ResourceBag& bag) override;
    void UnregisterCollider(const engine::Collider& collider) override;
    std::span<const Entry> Entries() const override { return _colliderLookup.Entries(); }
    /// The bags that count toward the cap.
    std::int32_t ActiveCount() const noexcept {
        return static_cast<std::int32_t>(_colliderLookup.Entries().size());
    }

    /// The most bags a room holds now: 0 while bags are locked or the biome has no spice,
    /// else resourceBags.maxBags and at least 1.
    static std::uint32_t EffectiveMaxBags();
    /// Bags come with the seasoning station.
    static bool BagsUnlocked();

    /// The pool of the bag template.
    Handle GetResourceBagPool();
    /// A bag from the pool at the point, registered and listened to; nullptr without a template.
    ResourceBag* GetSafe(engine::Vector2 position);
    /// Gives a bag of a spawner back: collider off, unregistered, not listened to, into its pool.
    /// Nothing for a bag that is gone or that no spawner pooled.
    static void ReleaseSafe(ResourceBag* bag);
    /// A bag at the point, or at one fresh point when that is nearer the cook than
    /// _playerAvoidance (the fresh point is not tested again).
    ResourceBag* SpawnBagSingle(engine::Vector2 point, engine::Vector2 playerPosition);
    /// One Halton batch over the spawn rectangle.
    void GetHaltonPoints(std::span<engine::Vector2> points) const;
    void GetSpawnPoints(std::span<engine::Vector2> points) const { GetHaltonPoints(points); }

    // --- The room's lifecycle, driven by the run's events ---
    void OnFloorStart();
    void OnFloorEnd();
    void DestroyAllBagsAndResetManager();
    /// Gives back every bag handed out.
    void ReleaseAllBags();

    // --- A bag's events ---
    void OnPickup(ResourceBag& bag);
    void OnPickupAnimationEnded(ResourceBag& bag);

protected:
    void OnCreate() override;
    void OnDestroy() override;

    const Entry* Find(const engine::Collider& collider) const override {
        return _colliderLookup.Find(collider);
    }

private:
    void OnDoorOpened();
    engine::Task<> SpawnBagsContinuously(engine::CancellationToken token);
    /// Waits the spawn interval while the room stays below the cap: true when it passed, false
    /// when the cap was reached or the token cancelled.
    engine::Task<bool> WaitForSpawnIntervalWhileRoomExists(float duration, engine::CancellationToken token);
    engine::Task<> SpawnBagWave(engine::CancellationToken token);

    engine::TemplateRef<ResourceBag> _resourceBagPrefab;
    engine::Ref<const model::Resource> _bagResource;
    engine::Ref<combat::RectangleSpawnArea> _spawnArea;
    engine::Ref<engine::FeedbackPlayer> _onPickupGlobalFeedback;
    float _waveSpawnMinInterval = 0.2f; ///< Seconds between the bags of one wave.
    bool _shouldStopSpawningOnDoorOpen = false;
    engine::Vector2Int _haltonBases{2, 3};
    std::int32_t _haltonMaxIndex = 1024;
    float _playerAvoidance = 3.f; ///< World units.

    std::optional<foundation::ChildCancellationTokenSource> _cancellationTokenSource;
    combat::ColliderLookupTable<ResourceBag> _colliderLookup{INITIAL_CAPACITY};
    std::vector<engine::Ref<ResourceBag>> _releaseBuffer;
    bool _subscribed = false;

    inline static engine::Static<engine::Ref<ResourceBagSpawner>> s_instance;
};

} // namespace game::dungeon
