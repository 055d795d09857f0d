// MeleeConeWeapon: the cook's main weapon, which fires by itself. It watches a
// cone in front of its muzzle (the muzzle's right axis is the aim); whenever
// its attack timer completes an interval it throws one knife at every target
// in the cone, one after another with a short gap, all within 80 % of the
// interval. On a resource-bag pickup it throws a burst at every live target
// within a radius of the cook instead, optionally all critical.
//
// The cone's size comes from the stats, read at every use: weapon.meleeRange
// (times the adrenaline range factor) and weapon.meleeAngle (degrees, the full
// opening); attacks per second are weapon.meleeAttackSpeed (times the
// adrenaline attack-speed factor), and none when that is not above 0. The hit
// tests use a cone slightly larger than the drawn one (the phantom factor), so
// targets at its very edge are still hit; a target counts as soon as any part
// of it reaches into the cone.
//
// The timer runs on physics steps while the weapon is enabled and keeps its
// value across disable and enable; the cook's hub enables it with its input.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/physics/physics_types.h>
#include <engine/scene/component.h>
#include <engine/tasks/task.h>
#include <game/combat/damage/damage_interfaces.h>

namespace engine {
class Collider;
template <class T>
class Schema;
class Transform;
} // namespace engine

namespace game::combat {

class MainWeaponHardConfig;
class SpawnProjectileOnFire;

class MeleeConeWeapon final : public engine::Component {
public:
    enum class OrderingType : std::int32_t { CloseToFar = 0, LeftToRight = 1 };

    static void Describe(engine::Schema<MeleeConeWeapon>& schema);

    /// Attacks per second.
    float FireRate() const;
    /// Seconds between attacks; infinite (never attacks) when the rate is not a positive number.
    float TickInterval() const;
    float BaseRange() const;
    /// Degrees, the full opening.
    float BaseAngle() const;
    float EffectiveRange() const { return BaseRange() * _phantomRangeMultiplier; }
    float EffectiveAngle() const { return BaseAngle() * _phantomRangeMultiplier; }
    float MaxAttackTime() const { return _maxPercentOfAnimation * TickInterval(); }
    /// The share of the interval elapsed, in [0, 1]; 0 when the weapon never attacks.
    float CurrentAttackChargePercent() const;
    float PhantomRangeMultiplier() const noexcept { return _phantomRangeMultiplier; }
    void SetPhantomRangeMultiplier(float multiplier) noexcept { _phantomRangeMultiplier = multiplier; }

    /// The spice-bag burst: a knife at every live target within range of the cook, each with
    /// the force-critical flag as given, all at once. Nothing for a range of 0 or less.
    void ThrowProjectilesInCircle(float range, bool forceCritical);
    /// Whether a collider reaches into the cone; see the file comment.
    bool IsInCone(const engine::Collider& collider, float rangeFactor) const;

    /// An attack interval completed, with or without targets.
    engine::Event<>& OnAttackStarted() noexcept { return _onAttackStarted; }
    /// One knife was thrown.
    engine::Event<>& OnSingleThrow() noexcept { return _onSingleThrow; }

    /// The targets of the latest scan (or burst); a target reached through two colliders is
    /// listed twice.
    const std::vector<engine::Ref<IDamageable>>& Targeted() const noexcept { return _targeted; }

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void EnsureContactFilter();
    void Scan();
    void Attack();
    engine::Task<> ThrowStaggered();
    void ThrowProjectile(IDamageable* target, bool forceCritical);
    void SortTargets(std::vector<engine::Ref<IDamageable>>& targets);
    engine::Vector2 MuzzlePosition() const;
    /// The muzzle's right axis normalised in 3D; zero when it has no length.
    engine::Vector2 Aim() const;

    engine::Ref<engine::SceneObject> muzzle;
    engine::Ref<const MainWeaponHardConfig> stats;
    engine::Ref<SpawnProjectileOnFire> spawnProjectileOnFire;
    float _baseKnifeDelay = 0.1f; ///< Seconds of scaled game time between two knives.
    float _maxPercentOfAnimation = 0.8f;
    /// Multiplies the cone size stats by this amount, so enemies slightly outside the visual cone
    /// will still be hit.
    float _phantomRangeMultiplier = 1.03f;
    OrderingType _orderingType = OrderingType::CloseToFar;
    engine::Event<> _onAttackStarted;
    engine::Event<> _onSingleThrow;
    float _attackTimer = 0.f; ///< Seconds since the last attack.
    engine::ContactFilter _contactFilter2D;
    std::vector<engine::Ref<IDamageable>> _targeted;
    std::vector<engine::Ref<IDamageable>> _orderedTargets;
    std::unordered_set<engine::ObjectId> _uniqueTargets; ///< Asked for membership only.
    bool _contactFilterInitialized = false;
    engine::Vector2 _sortOrigin{0.f};
    engine::Vector2 _sortLeft{0.f};
};

} // namespace game::combat
