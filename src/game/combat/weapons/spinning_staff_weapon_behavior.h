// SpinningStaffWeaponBehavior: the staff itself, on the cook. It is enabled only
// while the staff is out and spinning, and its trigger with it. Every
// damageable that touches the trigger takes a hit (the staff's damage, never
// critical, with an outward push for monsters) at most weapon.staffHitsPerSecond
// times a second, and every physics step the monsters within the pull radius
// (the trigger's reach times weapon.staffPullRangeMultiplier) are drawn toward
// the cook: no pull inside the dead zone, rising to the full strength at the
// peak distance and easing to the outer-edge share at the rim. Bosses are
// never pulled. A kill makes the staff bigger and lets it spin longer.
//
// The last hit on each target is remembered by the target's identity, so a
// target that dies or goes back to its pool is never reached through it.
//
//   components:
//     CircleCollider: { radius: 1.2, isTrigger: true }
//     SpinningStaffWeaponBehavior: { _collider: . }
#pragma once

#include <vector>

#include <engine/core/engine_object.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <foundation/containers/flat_hash_map.h>
#include <game/model/stats/stats.h>

namespace engine {
class Collider;
template <class T>
class Schema;
} // namespace engine

namespace game::combat {

class BasicEnemy;
class IDamageable;
class SpinningStaffCooldownManager;

class SpinningStaffWeaponBehavior final : public engine::Component {
public:
    static void Describe(engine::Schema<SpinningStaffWeaponBehavior>& schema);

    /// weapon.staffHitsPerSecond.
    float DamageTicksPerSecond() const;
    /// Seconds between two hits on one target.
    float DamageInterval() const { return 1.f / DamageTicksPerSecond(); }
    /// The damage of one hit.
    float GetDamage() const;
    float GetKnockback() const;

    /// Hits the collider's damageable unless the staff is not spinning, the collider belongs to
    /// nothing that can be hit, or that target was hit less than an interval ago.
    bool TryHitEnemy(engine::Collider& collider);
    void HitTarget(IDamageable& target);
    void PullEnemiesInRange();
    /// The trigger's reach times max(weapon.staffPullRangeMultiplier, 1).
    float GetEffectivePullRadius(const model::Weapon& weapon) const;
    /// Alive, active and no boss.
    bool IsPullableEnemy(const BasicEnemy* enemy);
    void TryPullEnemy(BasicEnemy& enemy, const model::Weapon& weapon, float effectiveRadius);
    /// The share of the pull strength at a distance from the cook: see the file comment.
    static float GetPullDistanceMultiplier(float distance, float deadZoneRadius, float effectiveRadius,
                                           const model::Weapon& weapon);
    /// The kill reaction: the staff grows and spins longer.
    void OnEnemyKilled();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    struct DamageTimestamp {
        engine::ObjectId target;
        float time = 0.f;
    };

    void CleanUpTimestamps();

    engine::Ref<SpinningStaffCooldownManager> _manager;
    engine::Ref<engine::Collider> _collider;
    /// The time of the last hit on each target, in the order they were first hit.
    std::vector<DamageTimestamp> _enemyDamageTimestamp;
    /// Whether a monster may be pulled, by its identity; kept for the staff's life.
    foundation::FlatHashMap<engine::ObjectId, bool> _pullableEnemyCache;
    float _nextTimestampCleanup = 0.f;
};

} // namespace game::combat
