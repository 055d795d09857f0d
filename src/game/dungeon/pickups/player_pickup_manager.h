// PlayerPickupManager: collects what the PickupCollider finds. A found world
// pickup is taken together with every free pickup within `_chainPickupRadius`
// of it: a pan flips at it, and `_pickupFlipDelay` later each one flies in an
// arc to the pot pickup point (PotPickupManager), lands, goes back to its pool
// and is announced by OnPickUpStatic.
//
// When a pickup counts: during a run it is credited the moment it is grabbed,
// before it flies; outside a run when it lands. A flight cancelled on the way
// (the return to the kitchen) leaves the pickup grabbed and, outside a run,
// uncredited.
//
// Dense fields stay cheap: the chain reuses the scan's candidates whenever its
// circle lies inside the scan's, and once more than
// `_batchPickupAnimationThreshold` flights would be in the air, the pickups of
// one chain merge by resource into one flight each.
//
// Lives on the player's dungeon object. The run manager collects the last
// drops after the boss's death with PickupWorldWithPanAsync.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <engine/content/template.h>
#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/physics/collider.h>
#include <engine/physics/physics_types.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <engine/tween/curve.h>
#include <game/dungeon/pickups/pickup_collider.h>
#include <game/dungeon/pickups/pickup_interfaces.h>
#include <game/effects/flights/ease2.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::effects {
class VFXAnimation;
}

namespace game::kitchen {
class RisingInteractionSoundController;
}

namespace game::model {
class Resource;
}

namespace game::dungeon {

class ResourceDrop;

class PlayerPickupManager final : public engine::Component {
public:
    /// The physics layer of pickups lying in a room.
    static constexpr int PICKUPABLE_LAYER_INT = 10;

    using Candidates = std::vector<engine::Ref<IPickupAbleWorld>>;

    static void Describe(engine::Schema<PlayerPickupManager>& schema);

    /// Every completed flight, with the pickup collected.
    inline static engine::StaticEvent<IPickupAble&> OnPickUpStatic;

    // --- What the scan found ---
    /// One scan: the first `hitCount` colliders, each collected with its chain.
    void TryCollectColliders(std::span<const engine::Ref<engine::Collider>> colliders, std::int32_t hitCount,
                             PullMask thingsToPull, engine::Vector2 scanCenter, float scanRadius);
    /// Collects what one collider stands for; true when a collection started.
    bool TryCollectCollider(engine::Collider* collider, PullMask thingsToPull);
    bool TryCollectCollider(engine::Collider* collider, PullMask thingsToPull,
                            const Candidates* scanCandidates, engine::Vector2 scanCenter, float scanRadius);

    // --- Chains ---
    void ChainPickupInstant(IPickupAbleWorld& pickup);
    void ChainPickupInstant(IPickupAbleWorld& pickup, const Candidates* scanCandidates,
                            engine::Vector2 scanCenter, float scanRadius);
    /// The chain circle around the pickup lies inside the scan circle.
    bool CanReuseScanForChain(engine::Vector2 pickupPosition, engine::Vector2 scanCenter,
                              float scanRadius) const;
    /// Appends the free candidates within `chainPickupRadius` of the pickup, itself included.
    static void AppendChainCandidatesFromScan(const IPickupAbleWorld* pickup,
                                              const Candidates* scanCandidates, float chainPickupRadius,
                                              Candidates* results);
    /// Merges the pickups of each resource into the latest of them; returns how many went.
    std::int32_t BatchResourceDrops(Candidates& pickupsToAnimate);

    // --- One pickup ---
    /// Grabs, credits, flies and completes the pickup; tied to the gameplay screen.
    void PickupInstant(IPickupAble& pickup);
    void PickUpSingleInternal(IPickupAble& pickup, engine::CancellationToken cancellationToken);
    /// Completes when the pickup has landed and gone back to its pool, or its flight was cancelled.
    engine::Task<> PickUpSingleInternalAsync(engine::Ref<IPickupAble> pickup,
                                             engine::CancellationToken cancellationToken);
    /// The flight to the pot point, after the pan's delay.
    engine::Task<> PickupAnimation(engine::Ref<IPickupAble> pickup,
                                   engine::CancellationToken cancellationToken);
    /// The landing: back on the pickup layer and under the pickups manager, then Pickup.
    void OnAnimationComplete(IPickupAble& pickup);
    /// Switches a world pickup's collider; nothing for other pickups.
    static void SetPickupColliderEnabled(IPickupAble& pickup, bool enabled);
    /// The pan flip at a point, and its sound once the pan hits.
    void PlayPanAnimation(engine::Vector2 position, engine::CancellationToken cancellationToken);
    /// A free pickup with the pan and its flight; completes at once for one taken already.
    engine::Task<> PickupWorldWithPanAsync(engine::Ref<IPickupAbleWorld> pickup,
                                           engine::CancellationToken cancellationToken);

    /// Scaled seconds left of the pull delay.
    float CurrentDelay() const;
    /// Lengthens the pull delay by the curve, then collects as PickupInstant does.
    void Pickup(IPickupAble& pickup);

    // Diagnostics of the last chain.
    std::int32_t LastChainPickupHitCount = 0;
    std::int32_t LastChainPickupCandidateCount = 0;
    std::int32_t LastChainPickupBatchedCount = 0;

    std::int32_t ActivePickupAnimations() const noexcept { return _activePickupAnimations; }

protected:
    void OnCreate() override;

private:
    engine::Task<> PlayPanAnimationAsync(engine::Vector2 position,
                                         engine::CancellationToken cancellationToken);
    static engine::CancellationToken GameplayScreenToken();

    /// Layers of the chain's own query.
    std::uint32_t PICKUP_ABLE_LAYER = 0;
    float _riseRelative = 0.5f;
    float _riseHeight = 2.f;
    float _duration = 0.5f;           ///< Seconds.
    float _potDurationRange = 17.f;   ///< World units.
    float _remapDurationRange = 0.3f; ///< Seconds added at `_potDurationRange` from the pot.
    effects::Ease2 _easeRise{engine::Ease::OutQuad};
    effects::Ease2 _easeFall{engine::Ease::InQuad};
    engine::TemplateRef<effects::VFXAnimation> _pickupPanPrefab;
    float _chainPickupRadius = 1.f;
    std::int32_t _batchPickupAnimationThreshold = 30;
    engine::Ref<kitchen::RisingInteractionSoundController> _pickupPanSoundController;
    float _pickupFlipDelay = 0.1f; ///< Seconds until the pan hits and the flight starts.
    engine::Curve _addDelayByCurrentDelay;
    float _nextPull = 0.f; ///< Scaled seconds.

    engine::ContactFilter _contactFilter2D;
    std::int32_t _activePickupAnimations = 0;
    Candidates _chainPickupsBuffer;
    Candidates _scanWorldPickupsBuffer;
    std::vector<std::pair<const model::Resource*, engine::Ref<ResourceDrop>>> _resourceDropBatchBuffer;
};

} // namespace game::dungeon
