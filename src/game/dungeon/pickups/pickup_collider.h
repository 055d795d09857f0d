// PickupCollider: the player's reach for pickups. Every physics step it scans a
// circle around its object, of the player's pickup range (stat
// `player.pickupRange`) or `_customPullRadius` when that is above 0, and hands
// what it finds to the PlayerPickupManager. With `_usePlayerDrivenScan` off it
// lets `_pullCollider`, a trigger circle of that radius, report what starts
// touching it instead (for sparse fields; dense ones want the scan).
//
//   components:
//     PickupCollider: { _pullCollider: ., playerPickupManager: ., _thingsToPull: 2 }   # PickupsWorlds
//
// The scan's layers are `_scanLayerMask`, or, when that is 0, every layer that
// meets this object's own layer. One scan handles at most `_scanCapacity`
// colliders (at least 8); the rest are met by later scans.
#pragma once

#include <cstdint>
#include <vector>

#include <engine/core/ref.h>
#include <engine/physics/collider.h>
#include <engine/physics/physics_types.h>
#include <engine/scene/component.h>

namespace engine {
class CircleCollider;
template <class T>
class Schema;
} // namespace engine

namespace game::dungeon {

class PlayerPickupManager;

/// What the collector takes, as bits.
enum class PullMask : std::uint8_t {
    None = 0,
    /// Any collider whose object carries a pickup.
    Pickups = 1,
    /// Pickups registered in the pickups manager's lookup.
    PickupsWorlds = 2,
    /// Named for gatherables; nothing collects them yet.
    Gatherable = 4,
};

constexpr PullMask operator|(PullMask a, PullMask b) noexcept {
    return static_cast<PullMask>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

namespace PullMaskExtensions {
/// The two masks share a bit.
constexpr bool Contains(PullMask source, PullMask flags) noexcept {
    return (static_cast<std::uint8_t>(source) & static_cast<std::uint8_t>(flags)) != 0;
}
} // namespace PullMaskExtensions

class PickupCollider final : public engine::Component {
public:
    static constexpr std::int32_t MIN_SCAN_CAPACITY = 8;

    static void Describe(engine::Schema<PickupCollider>& schema);

    /// The player's pickup range; 0 without a stats manager.
    static float PickupRadius();

    PullMask ThingsToPull() const noexcept { return static_cast<PullMask>(_thingsToPull); }
    /// The radius of the scan: the custom one when above 0, else the pickup range.
    float ScanRadius() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::CircleCollider> _pullCollider;
    engine::Ref<PlayerPickupManager> playerPickupManager;
    std::uint8_t _thingsToPull = 0; ///< PullMask bits.
    float _customPullRadius = 0.f;
    bool _usePlayerDrivenScan = true;
    std::int32_t _scanCapacity = 512;
    std::uint32_t _scanLayerMask = 0;

    engine::ContactFilter _scanFilter;
    std::vector<engine::Ref<engine::Collider>> _scanResults;
};

} // namespace game::dungeon
