/*
 * Turns the colliders of a scan into pickup flights. TryCollectColliders gathers the free world
 * pickups once, each collider then starts a chain around its pickup, a crowded chain is merged by
 * resource, and each pickup left goes through PickUpSingleInternalAsync: grab, flight, landing.
 * The grabbed flag is what keeps overlapping scans and chains from taking a pickup twice, so each
 * entry point tests IsFree first. The scan, chain and batch buffers are members reused from call
 * to call and hold nothing of value between calls.
 */
#include <algorithm>
#include <cmath>

#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/core/time.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <foundation/physics/physics_2d_extensions.h>
#include <game/dungeon/pickups/pickups_manager.h>
#include <game/dungeon/pickups/player_pickup_manager.h>
#include <game/dungeon/pickups/pot_pickup_manager.h>
#include <game/dungeon/pickups/resource_drop.h>
#include <game/effects/flights/arc.h>
#include <game/effects/vfx_animation.h>
#include <game/effects/vfx_pool.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/kitchen/interaction/rising_interaction_sound_controller.h>

namespace game::dungeon {
namespace {

constexpr std::size_t CHAIN_CAPACITY = 128;
constexpr std::size_t SCAN_CAPACITY = 256;

// Drops z, so distances in chains and flights are measured in the plane of the room.
engine::Vector2 PositionOf(const IPickupAble& pickup) {
    const engine::Vector3 position = pickup.AsComponent().Transform().Position();
    return {position.x, position.y};
}

/// Lying free: nobody is collecting it and its object is active.
bool IsFree(const IPickupAble& pickup) {
    return !pickup.Grabbed() && pickup.AsComponent().Object().ActiveInHierarchy();
}

} // namespace

void PlayerPickupManager::Describe(engine::Schema<PlayerPickupManager>& schema) {
    schema.Field("PICKUP_ABLE_LAYER", &PlayerPickupManager::PICKUP_ABLE_LAYER);
    schema.Field("_riseRelative", &PlayerPickupManager::_riseRelative).AtLeast(0.f).AtMost(1.f);
    schema.Field("_riseHeight", &PlayerPickupManager::_riseHeight);
    schema.Field("_duration", &PlayerPickupManager::_duration).AtLeast(0.f);
    // Zero is allowed: PickupAnimation then skips the division by this range and uses the plain
    // `_duration`.
    schema.Field("_potDurationRange", &PlayerPickupManager::_potDurationRange).AtLeast(0.f);
    schema.Field("_remapDurationRange", &PlayerPickupManager::_remapDurationRange);
    schema.Field("_easeRise", &PlayerPickupManager::_easeRise);
    schema.Field("_easeFall", &PlayerPickupManager::_easeFall);
    schema.Field("_pickupPanPrefab", &PlayerPickupManager::_pickupPanPrefab);
    schema.Field("_chainPickupRadius", &PlayerPickupManager::_chainPickupRadius).AtLeast(0.f);
    // A chain holds at least one pickup when this is compared, so a value of zero or less merges
    // each chain, however small.
    schema.Field("_batchPickupAnimationThreshold", &PlayerPickupManager::_batchPickupAnimationThreshold);
    schema.Field("_pickupPanSoundController", &PlayerPickupManager::_pickupPanSoundController);
    schema.Field("_pickupFlipDelay", &PlayerPickupManager::_pickupFlipDelay).AtLeast(0.f);
    schema.Field("_addDelayByCurrentDelay", &PlayerPickupManager::_addDelayByCurrentDelay);
}

void PlayerPickupManager::OnCreate() {
    // The filter is built once from the layer mask; changing PICKUP_ABLE_LAYER afterwards does not
    // reach the chain query.
    _contactFilter2D = engine::ContactFilter::Layers(PICKUP_ABLE_LAYER);
    _contactFilter2D.useTriggers = true;
    _chainPickupsBuffer.reserve(CHAIN_CAPACITY);
    _scanWorldPickupsBuffer.reserve(SCAN_CAPACITY);
}

engine::CancellationToken PlayerPickupManager::GameplayScreenToken() {
    const flow::GameManager* game = flow::GameManager::Instance();
    // Without a game manager the token is a default one, so the flight is not tied to the closing
    // of the gameplay screen.
    return game ? game->GameplayScreenClosedCancellationToken() : engine::CancellationToken();
}

// --- What the scan found ---

void PlayerPickupManager::TryCollectColliders(std::span<const engine::Ref<engine::Collider>> colliders,
                                              std::int32_t hitCount, PullMask thingsToPull,
                                              engine::Vector2 scanCenter, float scanRadius) {
    if (colliders.empty() || hitCount <= 0) return;
    // The hit count may exceed the span, so the smaller of the two is used: 70 hits reported over
    // 64 colliders are read as 64. The test for zero or less above must come first, since a
    // negative count cast to size_t would become huge.
    const std::size_t count = std::min(colliders.size(), static_cast<std::size_t>(hitCount));
    _scanWorldPickupsBuffer.clear();
    const PickupsManager* pickups = PickupsManager::Instance();
    if (PullMaskExtensions::Contains(thingsToPull, PullMask::PickupsWorlds) && pickups) {
        for (std::size_t i = 0; i < count; ++i) {
            const engine::Collider* collider = colliders[i].TryGet();
            IPickupAbleWorld* pickup = collider ? pickups->TryGetValue(*collider) : nullptr;
            // The candidates are collected before the first chain starts. They are a snapshot:
            // chains started below grab some of them, which is why AppendChainCandidatesFromScan
            // tests IsFree again.
            if (pickup && IsFree(*pickup)) _scanWorldPickupsBuffer.emplace_back(pickup);
        }
    }
    // Goes over the colliders, not the candidates, because pickups outside the world table are
    // found only through their component. A pickup that an earlier chain of this loop has grabbed
    // fails IsFree and starts no second chain.
    for (std::size_t i = 0; i < count; ++i)
        TryCollectCollider(colliders[i].TryGet(), thingsToPull, &_scanWorldPickupsBuffer, scanCenter,
                           scanRadius);
    _scanWorldPickupsBuffer.clear();
}

bool PlayerPickupManager::TryCollectCollider(engine::Collider* collider, PullMask thingsToPull) {
    // A radius of 0 means there is no scan to reuse, so the chain makes its own physics query.
    return TryCollectCollider(collider, thingsToPull, nullptr, {}, 0.f);
}

bool PlayerPickupManager::TryCollectCollider(engine::Collider* collider, PullMask thingsToPull,
                                             const Candidates* scanCandidates, engine::Vector2 scanCenter,
                                             float scanRadius) {
    if (!collider) return false;
    const PickupsManager* pickups = PickupsManager::Instance();
    if (PullMaskExtensions::Contains(thingsToPull, PullMask::PickupsWorlds) && pickups &&
        pickups->ContainsKey(*collider)) {
        IPickupAbleWorld* pickup = pickups->TryGetValue(*collider);
        // A registered pickup that is already taken ends the call here and does not go on to the
        // component lookup below.
        if (!pickup || !IsFree(*pickup)) return false;
        ChainPickupInstant(*pickup, scanCandidates, scanCenter, scanRadius);
        return true;
    }
    if (PullMaskExtensions::Contains(thingsToPull, PullMask::Pickups)) {
        auto* pickup = collider->Object().GetComponent<IPickupAble>();
        if (pickup && IsFree(*pickup)) {
            // A pickup found by its component is collected alone, without a chain or a pan flip.
            PickupInstant(*pickup);
            return true;
        }
    }
    return false;
}

// --- Chains ---

void PlayerPickupManager::ChainPickupInstant(IPickupAbleWorld& pickup) {
    ChainPickupInstant(pickup, nullptr, {}, 0.f);
}

void PlayerPickupManager::ChainPickupInstant(IPickupAbleWorld& pickup, const Candidates* scanCandidates,
                                             engine::Vector2 scanCenter, float scanRadius) {
    if (!IsFree(pickup)) return;
    // Reset only after the free test, so a refused pickup leaves the figures of the previous chain
    // in place.
    LastChainPickupCandidateCount = 0;
    LastChainPickupBatchedCount = 0;
    const engine::CancellationToken token = GameplayScreenToken();
    _chainPickupsBuffer.clear();

    const engine::Vector2 position = PositionOf(pickup);
    if (CanReuseScanForChain(position, scanCenter, scanRadius)) {
        // Counts all of the scan's candidates, not just those near the pickup; in the other branch
        // the figure is the number of colliders the query hit, pickups or not.
        LastChainPickupHitCount = scanCandidates ? static_cast<std::int32_t>(scanCandidates->size()) : 0;
        AppendChainCandidatesFromScan(&pickup, scanCandidates, _chainPickupRadius, &_chainPickupsBuffer);
    } else {
        const auto hits =
            foundation::Physics2DExtensions::OverlapCircle(position, _chainPickupRadius, _contactFilter2D);
        LastChainPickupHitCount = static_cast<std::int32_t>(hits.Count());
        const PickupsManager* pickups = PickupsManager::Instance();
        for (const engine::Ref<engine::Collider>& hit : hits) {
            const engine::Collider* collider = hit.TryGet();
            IPickupAbleWorld* found = collider && pickups ? pickups->TryGetValue(*collider) : nullptr;
            if (found && IsFree(*found)) _chainPickupsBuffer.emplace_back(found);
        }
    }
    // The starting pickup gets no special treatment: it is in the buffer because it lies at
    // distance 0 from itself. With an empty buffer nothing is collected and no pan flips.
    if (_chainPickupsBuffer.empty()) return;

    // One pan for the whole chain, at the position read before merging may send the starting
    // pickup back to its pool.
    PlayPanAnimation(position, token);
    LastChainPickupCandidateCount = static_cast<std::int32_t>(_chainPickupsBuffer.size());
    // Flights already in the air count too. With a threshold of 30 and 5 in flight, 25 candidates
    // make 30 and fly one by one, while 26 make 31 and are merged first. The merge may release the
    // starting pickup itself, so `pickup` must not be used after this line.
    if (_batchPickupAnimationThreshold < LastChainPickupCandidateCount + _activePickupAnimations)
        LastChainPickupBatchedCount = BatchResourceDrops(_chainPickupsBuffer);

    for (const engine::Ref<IPickupAbleWorld>& candidate : _chainPickupsBuffer) {
        IPickupAbleWorld* chained = candidate.TryGet();
        if (chained && IsFree(*chained))
            PickUpSingleInternalAsync(engine::Ref<IPickupAble>(chained), token).Forget();
    }
    _chainPickupsBuffer.clear();
}

bool PlayerPickupManager::CanReuseScanForChain(engine::Vector2 pickupPosition, engine::Vector2 scanCenter,
                                               float scanRadius) const {
    // The farthest point of the chain circle is the distance between the centres plus the chain
    // radius. With a chain radius of 1 and a scan radius of 3, a pickup 1.5 from the scan centre
    // needs 2.5 and reuses the scan; one at 2.5 needs 3.5 and is queried anew, since the scan
    // could have missed neighbours beyond its edge.
    return scanRadius > 0.f && scanRadius >= glm::distance(scanCenter, pickupPosition) + _chainPickupRadius;
}

void PlayerPickupManager::AppendChainCandidatesFromScan(const IPickupAbleWorld* pickup,
                                                        const Candidates* scanCandidates,
                                                        float chainPickupRadius, Candidates* results) {
    if (!pickup || !scanCandidates || !results) return;
    const engine::Vector2 center = PositionOf(*pickup);
    // Squared distances are compared, which spares a root for each candidate. With a radius of 1.5
    // the limit is 2.25: an offset of (1, 1) gives 2 and is in, (1.5, 0.5) gives 2.5 and is out. A
    // pickup exactly on the edge is in.
    const float limit = chainPickupRadius * chainPickupRadius;
    for (const engine::Ref<IPickupAbleWorld>& candidate : *scanCandidates) {
        const IPickupAbleWorld* found = candidate.TryGet();
        if (!found || !IsFree(*found)) continue;
        const engine::Vector2 offset = PositionOf(*found) - center;
        if (glm::dot(offset, offset) <= limit) results->push_back(candidate);
    }
}

std::int32_t PlayerPickupManager::BatchResourceDrops(Candidates& pickupsToAnimate) {
    _resourceDropBatchBuffer.clear();
    std::int32_t merged = 0;
    // From the last to the first: the latest pickup of a resource survives.
    for (std::size_t i = pickupsToAnimate.size(); i-- > 0;) {
        auto* drop = dynamic_cast<ResourceDrop*>(pickupsToAnimate[i].TryGet());
        const model::Resource* resource = drop ? drop->Resource() : nullptr;
        // Pickups that are not resource drops, or have no resource, stay in the list and keep
        // their own flight.
        if (!resource) continue;
        // Resources are the same only when their pointers are equal.
        const auto survivor = std::find_if(_resourceDropBatchBuffer.begin(), _resourceDropBatchBuffer.end(),
                                           [resource](const auto& entry) { return entry.first == resource; });
        ResourceDrop* kept = survivor == _resourceDropBatchBuffer.end() ? nullptr : survivor->second.TryGet();
        // Either this is the first drop seen of the resource, or the one noted for it is gone;
        // both ways the current drop becomes the survivor.
        if (!kept) {
            if (survivor == _resourceDropBatchBuffer.end())
                _resourceDropBatchBuffer.emplace_back(resource, *drop);
            else
                survivor->second = *drop;
            continue;
        }
        // The amount moves over before the drop is released. Amounts A3, B1, A2 are read from the
        // end: A2 and B1 survive, then A3 is added to A2, which leaves B1, A5 and returns 1.
        kept->SetAmount(kept->Amount() + drop->Amount());
        // Erasing while walking backwards shifts only entries already visited, so no pickup is
        // skipped.
        pickupsToAnimate.erase(pickupsToAnimate.begin() + static_cast<std::ptrdiff_t>(i));
        PickupsManagerExtensions::ReleaseSafe(*drop, false);
        ++merged;
    }
    _resourceDropBatchBuffer.clear();
    return merged;
}

// --- One pickup ---

void PlayerPickupManager::PickupInstant(IPickupAble& pickup) {
    PickUpSingleInternal(pickup, GameplayScreenToken());
}

void PlayerPickupManager::PickUpSingleInternal(IPickupAble& pickup,
                                               engine::CancellationToken cancellationToken) {
    PickUpSingleInternalAsync(engine::Ref<IPickupAble>(pickup), cancellationToken).Forget();
}

engine::Task<> PlayerPickupManager::PickUpSingleInternalAsync(engine::Ref<IPickupAble> pickup,
                                                              engine::CancellationToken cancellationToken) {
    IPickupAble* target = pickup.TryGet();
    if (!target || !IsFree(*target)) co_return;
    // Takes the object off the pickup layer for the flight; OnAnimationComplete puts it back.
    target->AsComponent().Object().SetLayer(0);
    // From here on IsFree is false, so other scans and chains, and ReleaseAllPickups during a
    // level transition, pass this pickup by.
    target->SetGrabbed(true);
    SetPickupColliderEnabled(*target, false);
    const flow::RunManager* run = flow::RunManager::Instance();
    // Commits the drop before the first wait, so during a round a flight that is cancelled later
    // does not cost the player the resource.
    if (auto* drop = dynamic_cast<ResourceDrop*>(target); drop && run && run->RoundInProgress())
        drop->CommitCollection();

    // Whatever ends the flight (a landing, a cancellation, this manager's end), the count
    // goes down, and a pickup that did not land lies in reach again.
    struct FlightGuard {
        PlayerPickupManager& self;
        engine::Ref<IPickupAble> pickup;
        bool landed = false;
        // Runs on each way out of the coroutine. The pickup is looked up again because it may have
        // been destroyed during the flight, and an inactive one is left with its collider as it
        // is.
        ~FlightGuard() {
            if (!landed) {
                if (IPickupAble* stranded = pickup.TryGet();
                    stranded && stranded->AsComponent().Object().ActiveInHierarchy())
                    SetPickupColliderEnabled(*stranded, true);
            }
            --self._activePickupAnimations;
        }
    };
    // Stands right before the guard, whose destructor takes it back. A return placed between the
    // two would leave the count one too high, and later chains would merge too soon.
    ++_activePickupAnimations;
    FlightGuard guard{*this, pickup};

    engine::Task<> flight = PickupAnimation(pickup, cancellationToken);
    // A cancellation comes back as true instead of as an exception, so the coroutine can end
    // quietly without the landing steps.
    const bool cancelled = co_await flight.SuppressCancellationThrow();
    if (cancelled) co_return;
    guard.landed = true;
    if (IPickupAble* landing = pickup.TryGet()) OnAnimationComplete(*landing);
}

engine::Task<> PlayerPickupManager::PickupAnimation(engine::Ref<IPickupAble> pickup,
                                                    engine::CancellationToken cancellationToken) {
    co_await engine::Delay(_pickupFlipDelay, cancellationToken);
    // Looked up again after the delay, since the pickup may be gone by now; the flight then ends
    // as completed and the caller finds nothing to land.
    IPickupAble* target = pickup.TryGet();
    if (!target) co_return;
    const PotPickupManager* pot = PotPickupManager::Instance();
    if (!pot) engine::Log::Warning("A pickup flies without a pot pickup point and lands where it is.", *this);
    const engine::Vector2 start = PositionOf(*target);
    engine::Vector2 end = pot ? pot->GetEndPosition(start) : start;
    // The share of the range that the way to the pot covers, capped at 1. With a range of 17 and a
    // distance of 8.5 it is 0.5, so a `_duration` of 0.5 and a `_remapDurationRange` of 0.3 give a
    // flight of 0.65 seconds; from 17 on it stays at 0.8.
    const float t =
        _potDurationRange == 0.f
            ? 0.f
            : std::clamp(std::min(_potDurationRange, glm::distance(start, end)) / _potDurationRange, 0.f,
                         1.f);
    target->SetLayer(IPickupAble::SortingLayer::VFX);
    end = pot ? pot->GetEndPosition(PositionOf(*target)) : PositionOf(*target);
    const engine::TweenHandle arc = effects::Arc::MoveArc(
        engine::Ref<engine::SceneObject>(target->AsComponent().Object()), PositionOf(*target), end,
        _duration + _remapDurationRange * t, _riseRelative, _riseHeight, _easeRise.y, _easeFall.y, false);
    // A cancellation here or in the delay above ends this task and reaches
    // PickUpSingleInternalAsync, which handles it.
    co_await arc.Await(cancellationToken);
}

void PlayerPickupManager::OnAnimationComplete(IPickupAble& pickup) {
    engine::SceneObject& object = pickup.AsComponent().Object();
    object.SetLayer(PICKUPABLE_LAYER_INT);
    // Landed pickups must hang under the manager, because DestroyAllPickupsAndResetManager
    // destroys only its own children.
    if (PickupsManager* pickups = PickupsManager::Instance()) object.SetParent(&pickups->Object(), true);
    pickup.SetGrabbed(false);
    pickup.Pickup();
    // Raised after Pickup, so a listener may be handed a drop that has already gone back to its
    // pool and should not expect it to be active.
    OnPickUpStatic.Raise(pickup);
}

void PlayerPickupManager::SetPickupColliderEnabled(IPickupAble& pickup, bool enabled) {
    auto* world = dynamic_cast<IPickupAbleWorld*>(&pickup);
    if (engine::Collider* collider = world ? world->Collider() : nullptr) collider->SetEnabled(enabled);
}

void PlayerPickupManager::PlayPanAnimation(engine::Vector2 position,
                                           engine::CancellationToken cancellationToken) {
    PlayPanAnimationAsync(position, cancellationToken).Forget();
}

engine::Task<> PlayerPickupManager::PlayPanAnimationAsync(engine::Vector2 position,
                                                          engine::CancellationToken cancellationToken) {
    // The visual needs both the pool and a prefab; when either is missing, the sound below still
    // plays.
    if (effects::VFXPool* pool = effects::VFXPool::Instance(); pool && _pickupPanPrefab.TryGet())
        (*pool)[_pickupPanPrefab].Get(position);
    // The same delay as in PickupAnimation, so that the sound falls together with the start of the
    // flights.
    co_await engine::Delay(_pickupFlipDelay, cancellationToken);
    if (kitchen::RisingInteractionSoundController* sound = _pickupPanSoundController.TryGet())
        sound->PlaySound();
}

engine::Task<> PlayerPickupManager::PickupWorldWithPanAsync(engine::Ref<IPickupAbleWorld> pickup,
                                                            engine::CancellationToken cancellationToken) {
    IPickupAbleWorld* target = pickup.TryGet();
    // Tested before the pan as well, so a pickup that is already taken does not flip a pan for
    // nothing.
    if (!target || !IsFree(*target)) co_return;
    PlayPanAnimation(PositionOf(*target), cancellationToken);
    // Collects only this pickup, without its neighbours, and lets the caller wait until it has
    // landed or its flight was cancelled.
    co_await PickUpSingleInternalAsync(engine::Ref<IPickupAble>(target), cancellationToken);
}

float PlayerPickupManager::CurrentDelay() const {
    // A pull time already past gives 0, never a negative delay.
    return std::max(0.f, _nextPull - engine::Time::GameTime());
}

void PlayerPickupManager::Pickup(IPickupAble& pickup) {
    const float delay = CurrentDelay();
    // The curve is read at the delay still left. At time 10 with `_nextPull` at 10.4, the delay is
    // 0.4; if the curve gives 0.05 there, the next pull moves to 10.45. Only this time is moved:
    // the pickup itself is collected right away.
    _nextPull = engine::Time::GameTime() + delay + _addDelayByCurrentDelay.Evaluate(delay);
    PickupInstant(pickup);
}

} // namespace game::dungeon
