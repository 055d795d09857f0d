/*
 * Keeps a room stocked with bags by comparing the number registered in the collider lookup with a
 * cap worked out anew at each test. A floor start clears the old bags, places the first ones and
 * launches SpawnBagsContinuously, which waits for room and an interval and then sends off
 * SpawnBagWave. Both placing paths go through SpawnBagSingle to GetSafe, which registers the bag
 * and so takes up a place at once. The bag's own events lead back: OnPickup credits the resource,
 * and OnPickupAnimationEnded releases the bag, which frees the place. One cancellation source
 * stops the loop and its waves together.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/physics/collider.h>
#include <engine/scene/first_instance.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <foundation/containers/pooled_array_handle.h>
#include <game/combat/enemies/rectangle_spawn_area.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/loot/halton_spawn_points.h>
#include <game/dungeon/loot/resource_bag_spawner.h>
#include <game/dungeon/pickups/collect_resource.h>
#include <game/flow/biome_selection.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/biomes/biomes_collection.h>
#include <game/model/items/resource.h>

namespace game::dungeon {
namespace {

const model::Stats* CurrentStats() {
    const flow::PlayerStatsManager* stats = flow::PlayerStatsManager::Instance();
    return stats ? &stats->Stats() : nullptr;
}

/// The spice of the biome chosen in the kitchen; nullptr without one or without a game manager.
const model::Resource* CurrentBiomeSpice() {
    const flow::GameManager* game = flow::GameManager::Instance();
    if (!game) return nullptr;
    const flow::BiomeSelection* selection = game->BiomeSelection();
    const model::BiomesCollection* biomes = game->TryGetBiomesConfig();
    if (!selection || !biomes) return nullptr;
    // The selection may lie outside the collection: with 3 biomes, -1 and 3 both give no spice,
    // which brings the cap to 0.
    const std::int32_t index = selection->SelectedBiome();
    if (index < 0 || index >= biomes->Count()) return nullptr;
    return (*biomes)[index].spiceDrop.TryGet();
}

engine::Vector2 PlayerPosition() {
    const combat::PlayerManager* player = combat::PlayerManager::Instance();
    if (!player) return {0.f, 0.f};
    const engine::Vector3 position = player->Transform().Position();
    return {position.x, position.y};
}

} // namespace

void ResourceBagSpawner::Describe(engine::Schema<ResourceBagSpawner>& schema) {
    schema.Field("_resourceBagPrefab", &ResourceBagSpawner::_resourceBagPrefab);
    schema.Field("BagResource", &ResourceBagSpawner::_bagResource);
    schema.Field("_spawnArea", &ResourceBagSpawner::_spawnArea);
    schema.Field("_onPickupGlobalFeedback", &ResourceBagSpawner::_onPickupGlobalFeedback).Required();
    schema.Field("_waveSpawnMinInterval", &ResourceBagSpawner::_waveSpawnMinInterval);
    schema.Field("_shouldStopSpawningOnDoorOpen", &ResourceBagSpawner::_shouldStopSpawningOnDoorOpen);
    // A base below 2 has no digits to mirror.
    schema.Field("_haltonBases", &ResourceBagSpawner::_haltonBases).AtLeast(2);
    schema.Field("_haltonMaxIndex", &ResourceBagSpawner::_haltonMaxIndex).AtLeast(1).AtMost(2048);
    schema.Field("_playerAvoidance", &ResourceBagSpawner::_playerAvoidance);
}

void ResourceBagSpawner::OnCreate() {
    // A later spawner leaves here before it subscribes, so _subscribed stays false and its
    // OnDestroy has nothing to undo.
    if (!engine::ClaimFirstInstance(s_instance, *this)) return;
    MultiPool::OnCreate();
    _releaseBuffer.reserve(INITIAL_CAPACITY);
    // A run's start and a level transition share one handler, so each of them first clears the
    // bags left from before.
    flow::RunManager::OnRunStarted.Add(this, &ResourceBagSpawner::OnFloorStart);
    flow::RunManager::DuringLevelTransition.Add(this, &ResourceBagSpawner::OnFloorStart);
    flow::RunManager::OnPlayerEnteredDoor.Add(this, &ResourceBagSpawner::OnFloorEnd);
    flow::RunManager::OnRunEnded.Add(this, &ResourceBagSpawner::OnFloorEnd);
    flow::RunManager::OnDoorOpened.Add(this, &ResourceBagSpawner::OnDoorOpened);
    flow::GameManager::OnGameplayScreenClosed.Add(this, &ResourceBagSpawner::DestroyAllBagsAndResetManager);
    _subscribed = true;
}

void ResourceBagSpawner::OnDestroy() {
    if (!_subscribed) return;
    flow::RunManager::OnRunStarted.Remove(this, &ResourceBagSpawner::OnFloorStart);
    flow::RunManager::DuringLevelTransition.Remove(this, &ResourceBagSpawner::OnFloorStart);
    flow::RunManager::OnPlayerEnteredDoor.Remove(this, &ResourceBagSpawner::OnFloorEnd);
    flow::RunManager::OnRunEnded.Remove(this, &ResourceBagSpawner::OnFloorEnd);
    flow::RunManager::OnDoorOpened.Remove(this, &ResourceBagSpawner::OnDoorOpened);
    flow::GameManager::OnGameplayScreenClosed.Remove(this,
                                                     &ResourceBagSpawner::DestroyAllBagsAndResetManager);
    // The loop and the waves use this object after each wait, so they are told to end when it
    // goes.
    foundation::TryCancel(_cancellationTokenSource);
    _subscribed = false;
}

bool ResourceBagSpawner::TryRegisterCollider(engine::Collider& collider, ResourceBag& bag) {
    return _colliderLookup.TryAdd(collider, bag);
}

void ResourceBagSpawner::UnregisterCollider(const engine::Collider& collider) {
    _colliderLookup.Remove(collider);
}

bool ResourceBagSpawner::BagsUnlocked() {
    const model::Stats* stats = CurrentStats();
    return stats && stats->cooking.IsSeasoningStationUnlocked();
}

// The stats are dereferenced without a test because BagsUnlocked is true only when they exist;
// keep that check first. Once unlocked and with a spice, a maxBags of 0 still gives 1, and 5 gives
// 5.
std::uint32_t ResourceBagSpawner::EffectiveMaxBags() {
    if (!BagsUnlocked() || !CurrentBiomeSpice()) return 0;
    return std::max<std::uint32_t>(CurrentStats()->resourceBags.maxBags, 1);
}

ResourceBagSpawner::Handle ResourceBagSpawner::GetResourceBagPool() {
    return (*this)[_resourceBagPrefab];
}

ResourceBag* ResourceBagSpawner::GetSafe(engine::Vector2 position) {
    if (!_resourceBagPrefab.TryGet()) return nullptr;
    ResourceBag& bag = GetResourceBagPool().Get(position);
    // The owner is looked up through the bag's pool, as ReleaseSafe does, so that the spawner that
    // registers a bag is also the one that unregisters it. A bag whose pool belongs to no spawner
    // is returned without registration or handlers.
    auto* owner = dynamic_cast<ResourceBagSpawner*>(bag.Pool().PoolComponent());
    if (!owner) return &bag;
    // The lookup is also the count behind the cap, so the bag template needs a collider for its
    // bags to be counted and found by ReleaseAllBags.
    if (engine::Collider* collider = bag.Collider()) owner->TryRegisterCollider(*collider, bag);
    bag.OnPickUp().Add(owner, &ResourceBagSpawner::OnPickup);
    bag.OnPickUpAnimationEnded().Add(owner, &ResourceBagSpawner::OnPickupAnimationEnded);
    return &bag;
}

void ResourceBagSpawner::ReleaseSafe(ResourceBag* bag) {
    // A bag already on its way to destruction must not enter the pool, which could hand it out
    // again.
    if (!bag || bag->Object().IsDestroyRequested()) return;
    auto* owner = dynamic_cast<ResourceBagSpawner*>(bag->Pool().PoolComponent());
    if (!owner) return;
    if (engine::Collider* collider = bag->Collider()) {
        collider->SetEnabled(false);
        owner->UnregisterCollider(*collider);
    }
    // GetSafe adds both handlers each time a bag is handed out, so they come off here to keep one
    // pair for each use of a pooled bag.
    bag->OnPickUp().Remove(owner, &ResourceBagSpawner::OnPickup);
    bag->OnPickUpAnimationEnded().Remove(owner, &ResourceBagSpawner::OnPickupAnimationEnded);
    foundation::PoolableExtensions::Release(*bag);
}

ResourceBag* ResourceBagSpawner::SpawnBagSingle(engine::Vector2 point, engine::Vector2 playerPosition) {
    // Squared lengths are compared, which spares a root. With an avoidance of 3, an offset of (1,
    // 2) gives 5 < 9 and the point is overwritten in place by a new one; (3, 0) gives 9, which is
    // not below 9, and the point stays.
    const engine::Vector2 offset = point - playerPosition;
    if (offset.x * offset.x + offset.y * offset.y < _playerAvoidance * _playerAvoidance)
        GetHaltonPoints(std::span<engine::Vector2>(&point, 1));
    return GetSafe(point);
}

void ResourceBagSpawner::GetHaltonPoints(std::span<engine::Vector2> points) const {
    HaltonSpawnPoints::Fill(HaltonSpawnPoints::SpawnRectOf(_spawnArea.TryGet()), _haltonBases,
                            _haltonMaxIndex, points);
}

void ResourceBagSpawner::ReleaseAllBags() {
    // Releasing changes the lookup, so the bags are gathered first.
    _releaseBuffer.clear();
    for (const Entry& entry : _colliderLookup.Entries()) {
        ResourceBag* bag = entry.owner.TryGet();
        if (bag && !bag->Object().IsDestroyRequested() && bag->IsActive()) _releaseBuffer.emplace_back(*bag);
    }
    // The buffer holds references rather than pointers, so a bag that disappears while others are
    // released resolves to nullptr, which ReleaseSafe ignores.
    for (const engine::Ref<ResourceBag>& bag : _releaseBuffer)
        ReleaseSafe(bag.TryGet());
    _releaseBuffer.clear();
}

// Releasing comes first, even when the cap turns out to be 0, so that old bags neither stay in a
// room without bags nor use up places meant for the new ones.
void ResourceBagSpawner::OnFloorStart() {
    ReleaseAllBags();
    // The previous loop must end before a new one starts, or two would run side by side and send
    // waves twice as often.
    foundation::TryCancel(_cancellationTokenSource);
    const std::uint32_t cap = EffectiveMaxBags();
    // No loop is started on this path, so bags unlocked later in the room first appear at the next
    // floor start.
    if (cap == 0) return;

    // Points past the cap would be skipped, so none is drawn for them.
    const std::uint32_t startBags = std::min(CurrentStats()->resourceBags.bagsAtLevelStart, cap);
    // With bagsAtLevelStart 8 and a cap of 5, five points are drawn.
    if (startBags > 0) {
        const engine::Vector2 player = PlayerPosition();
        foundation::PooledArrayHandle<engine::Vector2> points(static_cast<std::int32_t>(startBags));
        GetHaltonPoints(points.AsSpan());
        for (const engine::Vector2 point : points.AsSpan()) {
            if (static_cast<std::uint32_t>(ActiveCount()) >= EffectiveMaxBags()) break;
            SpawnBagSingle(point, player);
        }
    }
    // The loop starts even when no bag was placed at the start; the waves then fill the room
    // alone.
    SpawnBagsContinuously(foundation::GetCancellationTokenSource(*this, _cancellationTokenSource)).Forget();
}

// May run twice for one room, once when the door opens and again when the player enters it, so it
// has to accept a source that is already gone.
void ResourceBagSpawner::OnFloorEnd() {
    foundation::TryCancel(_cancellationTokenSource);
    _cancellationTokenSource.reset();
}

void ResourceBagSpawner::OnDoorOpened() {
    if (_shouldStopSpawningOnDoorOpen) OnFloorEnd();
}

void ResourceBagSpawner::DestroyAllBagsAndResetManager() {
    // Every bag handed out or given back hangs under this object.
    const engine::SceneObject& self = Object();
    // Counting down keeps the remaining indices valid whether or not a destroyed child leaves the
    // list at once.
    for (std::size_t i = self.ChildCount(); i-- > 0;)
        engine::Destroy(self.Child(i));
    // The pools and the lookup still refer to the destroyed bags. Both are emptied, which also
    // brings ActiveCount back to 0.
    for (const Handle pool : *this)
        pool.Clear();
    _colliderLookup = combat::ColliderLookupTable<ResourceBag>(INITIAL_CAPACITY);
}

// Credits the bag but does not release it: the bag stays registered until OnPickupAnimationEnded.
// The global feedback plays even when no resource or stats are there to credit.
void ResourceBagSpawner::OnPickup(ResourceBag& bag) {
    const model::Stats* stats = CurrentStats();
    if (const model::Resource* resource = _bagResource.TryGet(); resource && stats) {
        const engine::Vector3 position = bag.Transform().Position();
        CollectResource::Collect({position.x, position.y}, *resource, stats->resourceBags.resourcesPerBag);
    }
    if (engine::FeedbackPlayer* feedback = _onPickupGlobalFeedback.TryGet()) feedback->Play();
}

void ResourceBagSpawner::OnPickupAnimationEnded(ResourceBag& bag) {
    // A bag already back in the pool is inactive, so a late end of its animation does not release
    // it a second time.
    if (bag.Object().ActiveInHierarchy()) ReleaseSafe(&bag);
}

// Each round waits for a free place, then for the interval, then starts a wave without awaiting
// it. Waves can therefore overlap: ten bags at 0.2 seconds apart take about 2 seconds, so with an
// interval of 1 second the next wave starts halfway through. Both test the shared count before
// each bag, which keeps their sum within the cap.
engine::Task<> ResourceBagSpawner::SpawnBagsContinuously(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const std::uint64_t roundStart = engine::Time::FrameCount();
        while (!token.IsCancellationRequested() &&
               static_cast<std::uint32_t>(ActiveCount()) >= EffectiveMaxBags()) {
            if (co_await engine::NextFrame(token).SuppressCancellationThrow()) co_return;
        }
        // Read anew each round, so a changed stat applies from the next interval, not the one
        // being waited out.
        const float interval = CurrentStats() ? CurrentStats()->resourceBags.bagSpawnInterval : 0.f;
        const bool passed = co_await WaitForSpawnIntervalWhileRoomExists(interval, token);
        // The wait does not test the cap after its last frame, nor at all for a duration of 0 or
        // less, so it is tested again here.
        if (passed && static_cast<std::uint32_t>(ActiveCount()) < EffectiveMaxBags())
            SpawnBagWave(token).Forget();
        // An interval of 0 or less with waves that place nothing would go round for ever
        // inside one frame.
        if (engine::Time::FrameCount() == roundStart) {
            if (co_await engine::NextFrame(token).SuppressCancellationThrow()) co_return;
        }
    }
}

engine::Task<bool> ResourceBagSpawner::WaitForSpawnIntervalWhileRoomExists(float duration,
                                                                           engine::CancellationToken token) {
    float elapsed = 0.f;
    while (elapsed < duration && !token.IsCancellationRequested()) {
        // Reaching the cap drops the time waited: the next interval starts from 0.
        if (static_cast<std::uint32_t>(ActiveCount()) >= EffectiveMaxBags()) co_return false;
        // The current frame's time is added before the wait. A duration of 0.5 with frames of 0.2
        // passes after three of them: 0.2, 0.4, 0.6.
        elapsed += engine::Time::DeltaTime();
        if (co_await engine::NextFrame(token).SuppressCancellationThrow()) co_return false;
    }
    co_return !token.IsCancellationRequested();
}

engine::Task<> ResourceBagSpawner::SpawnBagWave(engine::CancellationToken token) {
    const model::Stats* stats = CurrentStats();
    const std::uint32_t count = stats ? stats->resourceBags.bagsPerWave : 0;
    if (count == 0) co_return;
    // The cap ends a wave long before a count this large would matter.
    const auto size = static_cast<std::int32_t>(std::min<std::uint32_t>(count, 4096));
    foundation::PooledArrayHandle<engine::Vector2> points(size);
    GetHaltonPoints(points.AsSpan());
    for (const engine::Vector2 point : points.AsSpan()) {
        // The token and the cap are tested before each bag, because during the delay the floor may
        // have ended or another wave may have filled the room.
        if (token.IsCancellationRequested()) co_return;
        if (static_cast<std::uint32_t>(ActiveCount()) >= EffectiveMaxBags()) co_return;
        // The points are drawn once for the whole wave, but the player moves between bags, so the
        // position to avoid is read for each.
        SpawnBagSingle(point, PlayerPosition());
        if (co_await engine::Delay(_waveSpawnMinInterval, token).SuppressCancellationThrow()) co_return;
    }
}

} // namespace game::dungeon
