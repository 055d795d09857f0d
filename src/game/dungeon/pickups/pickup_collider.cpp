/*
 * Finds colliders within reach and passes them to the pickup manager, which decides what to
 * collect. OnCreate prepares the filter and a result buffer that every scan reuses, and
 * OnPhysicsStep fills, hands over and empties that buffer. The scan and the trigger callback
 * exclude each other through _usePlayerDrivenScan, so a collider is reported by one route only.
 */
#include <algorithm>
#include <span>

#include <engine/content/schema.h>
#include <engine/physics/physics.h>
#include <engine/physics/query_shape.h>
#include <engine/physics/shape_colliders.h>
#include <engine/scene/scene_object.h>
#include <foundation/math/approximately.h>
#include <game/dungeon/pickups/pickup_collider.h>
#include <game/dungeon/pickups/player_pickup_manager.h>
#include <game/flow/stats/player_stats_manager.h>

namespace game::dungeon {

void PickupCollider::Describe(engine::Schema<PickupCollider>& schema) {
    schema.Field("_pullCollider", &PickupCollider::_pullCollider);
    schema.Field("playerPickupManager", &PickupCollider::playerPickupManager);
    // 7 is all three PullMask bits together: 1 + 2 + 4.
    schema.Field("_thingsToPull", &PickupCollider::_thingsToPull).AtMost(std::uint8_t{7});
    schema.Field("_customPullRadius", &PickupCollider::_customPullRadius);
    schema.Field("_usePlayerDrivenScan", &PickupCollider::_usePlayerDrivenScan);
    schema.Field("_scanCapacity", &PickupCollider::_scanCapacity).AtLeast(MIN_SCAN_CAPACITY);
    schema.Field("_scanLayerMask", &PickupCollider::_scanLayerMask);
}

float PickupCollider::PickupRadius() {
    const flow::PlayerStatsManager* stats = flow::PlayerStatsManager::Instance();
    return stats ? stats->Stats().player.pickupRange : 0.f;
}

float PickupCollider::ScanRadius() const {
    return _customPullRadius > 0.f ? _customPullRadius : PickupRadius();
}

void PickupCollider::OnCreate() {
    // Builds one bit per layer: if only layers 0 and 5 meet this object's layer, the mask is 1 +
    // 32 = 33.
    std::uint32_t mask = _scanLayerMask;
    if (mask == 0) {
        const int own = Object().Layer();
        for (int layer = 0; layer < 32; ++layer) {
            if (engine::Physics::LayersMeet(own, layer)) mask |= 1u << layer;
        }
    }
    _scanFilter = engine::ContactFilter::Layers(mask);
    // World pickups are registered under trigger colliders, which the scan would miss without
    // this.
    _scanFilter.useTriggers = true;
    // The buffer's size is what limits a scan, so it is set once here and never shrunk by the
    // clearing after a scan.
    _scanResults.resize(static_cast<std::size_t>(std::max(MIN_SCAN_CAPACITY, _scanCapacity)));
}

void PickupCollider::OnStart() {
    if (engine::CircleCollider* pull = _pullCollider.TryGet()) {
        pull->SetRadius(ScanRadius());
        // The trigger circle is on only when the scan is off.
        pull->SetEnabled(!_usePlayerDrivenScan);
    }
}

void PickupCollider::OnPhysicsStep() {
    PlayerPickupManager* manager = playerPickupManager.TryGet();
    if (!_usePlayerDrivenScan || !manager) return;
    const float radius = ScanRadius();
    // The disabled circle still follows the stat, but is written only when the radius really
    // differs, not every step.
    if (engine::CircleCollider* pull = _pullCollider.TryGet();
        pull && !foundation::Approximately(pull->Radius(), radius))
        pull->SetRadius(radius);

    const engine::Vector3 position = Transform().Position();
    const engine::Vector2 center(position.x, position.y);
    const std::int32_t hits =
        engine::Physics::Overlap(engine::QueryShape::Circle(center, radius), _scanFilter,
                                 std::span<engine::Ref<engine::Collider>>(_scanResults));
    manager->TryCollectColliders(_scanResults, hits, ThingsToPull(), center, radius);
    // Only the slots just filled are reset, so no references linger until the next scan; the max
    // keeps a negative count from reaching fill_n.
    std::fill_n(_scanResults.begin(), std::max(0, hits), engine::Ref<engine::Collider>());
}

void PickupCollider::OnTriggerEnter(engine::Collider& other) {
    if (_usePlayerDrivenScan) return;
    if (PlayerPickupManager* manager = playerPickupManager.TryGet())
        manager->TryCollectCollider(&other, ThingsToPull());
}

} // namespace game::dungeon
