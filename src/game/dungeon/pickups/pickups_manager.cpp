/*
 * Keeps the pool, the collider table and the pickup listeners in step as drops are taken,
 * collected and given back. GetSafe and ReleaseSafe are the two ends of a drop's life, and
 * OnPickup closes the circle by sending a collected drop back through ReleaseSafe. Two game events
 * drive the bulk cleanups: a level transition releases the drops that are not grabbed, and the
 * closing of the gameplay screen destroys them all.
 */
#include <engine/content/schema.h>
#include <engine/feedback/feedback_player.h>
#include <engine/physics/collider.h>
#include <engine/scene/first_instance.h>
#include <engine/scene/scene_object.h>
#include <game/dungeon/pickups/pickups_manager.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>

namespace game::dungeon {

void PickupsManager::Describe(engine::Schema<PickupsManager>& schema) {
    schema.Field("_resourceDropPrefab", &PickupsManager::_resourceDropPrefab).Required();
    schema.Field("_pickupSound", &PickupsManager::_pickupSound);
}

void PickupsManager::OnCreate() {
    // A later manager stops here, before its pools are set up and before it subscribes;
    // `_subscribed` then stays false, which makes OnDestroy leave the events alone.
    if (!engine::ClaimFirstInstance(s_instance, *this)) return;
    MultiPool::OnCreate();
    _releaseBuffer.reserve(INITIAL_CAPACITY);
    flow::GameManager::OnGameplayScreenClosed.Add(this, &PickupsManager::DestroyAllPickupsAndResetManager);
    flow::RunManager::DuringLevelTransition.Add(this, &PickupsManager::ReleaseAllPickups);
    _subscribed = true;
}

void PickupsManager::OnDestroy() {
    if (!_subscribed) return;
    flow::GameManager::OnGameplayScreenClosed.Remove(this, &PickupsManager::DestroyAllPickupsAndResetManager);
    flow::RunManager::DuringLevelTransition.Remove(this, &PickupsManager::ReleaseAllPickups);
    _subscribed = false;
}

PickupsManager::Handle PickupsManager::GetResourceDropPool() {
    return (*this)[_resourceDropPrefab];
}

bool PickupsManager::TryRegisterCollider(engine::Collider& collider, IPickupAbleWorld& pickup) {
    return _colliderLookup.TryAdd(collider, pickup);
}

void PickupsManager::UnregisterCollider(const engine::Collider& collider) {
    _colliderLookup.Remove(collider);
}

void PickupsManager::OnPickup(ResourceDrop& pickup, std::uint64_t /*amount*/) {
    // A drop already given back is inactive in the pool, so this check keeps it from being
    // released a second time.
    if (pickup.Object().ActiveInHierarchy()) PickupsManagerExtensions::ReleaseSafe(pickup, true);
}

void PickupsManager::PlayFeedbacks() {
    if (engine::FeedbackPlayer* sound = _pickupSound.TryGet()) sound->Play();
}

void PickupsManager::ReleaseAllPickups() {
    // Releasing changes the lookup, so the free pickups are gathered first.
    _releaseBuffer.clear();
    for (const Entry& entry : _colliderLookup.Entries()) {
        auto* drop = dynamic_cast<ResourceDrop*>(entry.owner.TryGet());
        if (drop && !drop->Object().IsDestroyRequested() && !drop->Grabbed())
            _releaseBuffer.emplace_back(*drop);
    }
    for (const engine::Ref<ResourceDrop>& drop : _releaseBuffer) {
        if (ResourceDrop* pickup = drop.TryGet()) PickupsManagerExtensions::ReleaseSafe(*pickup, false);
    }
    _releaseBuffer.clear();
}

void PickupsManager::DestroyAllPickupsAndResetManager() {
    // Every pickup handed out or landed hangs under this object.
    const engine::SceneObject& self = Object();
    // Counts down so that the next index stays valid even if a destroyed child leaves the list at
    // once; with three children it visits 2, 1, 0.
    for (std::size_t i = self.ChildCount(); i-- > 0;)
        engine::Destroy(self.Child(i));
    for (const Handle pool : *this)
        pool.Clear();
    _colliderLookup = combat::ColliderLookupTable<IPickupAbleWorld>(INITIAL_CAPACITY);
}

namespace PickupsManagerExtensions {

ResourceDrop* GetSafe(const foundation::PoolHandle<ResourceDrop>& handle) {
    ResourceDrop& element = handle.Get();
    auto* manager = dynamic_cast<PickupsManager*>(element.Pool().PoolComponent());
    if (!manager) return &element;
    if (engine::Collider* collider = element.Collider()) {
        collider->SetEnabled(true);
        manager->TryRegisterCollider(*collider, element);
    }
    element.SetLayer(IPickupAble::SortingLayer::Environment);
    // Paired with the Remove in ReleaseSafe; without that, listeners could pile up on a drop each
    // time the pool hands it out again.
    element.OnPickup().Add(manager, &PickupsManager::OnPickup);
    return &element;
}

void ReleaseSafe(ResourceDrop& pickup, bool playSound) {
    // Cleared whatever the pool is, so that the next taker does not get a drop that still counts
    // as being collected.
    pickup.SetGrabbed(false);
    if (auto* manager = dynamic_cast<PickupsManager*>(pickup.Pool().PoolComponent())) {
        if (engine::Collider* collider = pickup.Collider()) {
            collider->SetEnabled(false);
            manager->UnregisterCollider(*collider);
        }
        pickup.OnPickup().Remove(manager, &PickupsManager::OnPickup);
        if (playSound) manager->PlayFeedbacks();
    }
    // Comes last: once released, the drop belongs to the pool again.
    foundation::PoolableExtensions::Release(pickup);
}

} // namespace PickupsManagerExtensions

} // namespace game::dungeon
