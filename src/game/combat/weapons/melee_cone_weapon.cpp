/*
 * Runs the weapon on physics steps: each step advances the timer, rescans the cone into a shared
 * target list and, once the interval is reached, starts an attack. The attack copies and sorts
 * that list and throws from the copy in a task that outlives the step, because the next scan
 * clears the original. The burst takes a separate route: it refills the same list from a full
 * circle, sorts it in place and throws at once. Both routes share the contact filter, the sorting
 * and the single throw.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/physics/shape_colliders.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <foundation/physics/physics_2d_extensions.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/lock_on_able_extensions.h>
#include <game/combat/player/player_manager.h>
#include <game/combat/player/player_stats.h>
#include <game/combat/weapons/adrenaline_factors.h>
#include <game/combat/weapons/main_weapon_hard_config.h>
#include <game/combat/weapons/melee_cone_weapon.h>
#include <game/combat/weapons/spawn_projectile_on_fire.h>

namespace game::combat {

namespace {

constexpr float AT_MUZZLE = 0.0001f;
constexpr float NO_LENGTH = 0.00001f;

float Dot(engine::Vector2 a, engine::Vector2 b) noexcept {
    return a.x * b.x + a.y * b.y;
}

float Length(engine::Vector2 v) noexcept {
    return std::sqrt(Dot(v, v));
}

// A target destroyed since it was listed yields the world origin, so sorting still has a key for
// it.
engine::Vector2 PositionOf(const engine::Ref<IDamageable>& target) {
    const IDamageable* live = target.TryGet();
    return live ? engine::Vector2(live->AsComponent().Transform().Position()) : engine::Vector2(0.f);
}

void RefreshLockOn(IDamageable& target) {
    if (auto* lockOn = dynamic_cast<ILockOnAble*>(&target)) LockOnAbleExtensions::RefreshLockOn(*lockOn);
}

} // namespace

void MeleeConeWeapon::Describe(engine::Schema<MeleeConeWeapon>& schema) {
    schema.Field("muzzle", &MeleeConeWeapon::muzzle);
    schema.Field("stats", &MeleeConeWeapon::stats);
    schema.Field("spawnProjectileOnFire", &MeleeConeWeapon::spawnProjectileOnFire);
    schema.Field("_baseKnifeDelay", &MeleeConeWeapon::_baseKnifeDelay).AtLeast(0.f);
    schema.Field("_maxPercentOfAnimation", &MeleeConeWeapon::_maxPercentOfAnimation).AtLeast(0.f);
    schema.Field("_phantomRangeMultiplier", &MeleeConeWeapon::_phantomRangeMultiplier);
    schema.Field("_orderingType", &MeleeConeWeapon::_orderingType);
}

// --- Derived numbers ---

float MeleeConeWeapon::FireRate() const {
    return CurrentStats().weapon.meleeAttackSpeed * AdrenalineFactors::AttackSpeedMultiplier();
}

float MeleeConeWeapon::TickInterval() const {
    const float rate = FireRate();
    // Infinity keeps the timer comparison in the physics step false for a zero, negative, NaN or
    // infinite rate. A rate of 2 gives 0.5 seconds.
    return std::isfinite(rate) && rate > 0.f ? 1.f / rate : std::numeric_limits<float>::infinity();
}

float MeleeConeWeapon::BaseRange() const {
    return CurrentStats().weapon.meleeRange * AdrenalineFactors::BaseAttackRangeMultiplier();
}

float MeleeConeWeapon::BaseAngle() const {
    return CurrentStats().weapon.meleeAngle;
}

float MeleeConeWeapon::CurrentAttackChargePercent() const {
    const float interval = TickInterval();
    if (!std::isfinite(interval) || interval <= 0.f) return 0.f;
    // The interval follows the live stats and can shrink below the time already counted: 0.5 s on
    // the timer against a new interval of 0.25 s would give 2, which the clamp holds at 1.
    return std::clamp(_attackTimer / interval, 0.f, 1.f);
}

// --- Each physics step ---

void MeleeConeWeapon::OnStart() {
    EnsureContactFilter();
}

void MeleeConeWeapon::EnsureContactFilter() {
    // Both target queries call this as well as OnStart, so neither relies on OnStart having run.
    // The layer mask is read from the configuration once; later changes to the asset do not reach
    // the filter. Without a configuration, all 32 layers are scanned.
    if (_contactFilterInitialized) return;
    _contactFilterInitialized = true;
    _contactFilter2D = engine::ContactFilter{};
    _contactFilter2D.useTriggers = true;
    _contactFilter2D.useLayerMask = true;
    const MainWeaponHardConfig* config = stats.TryGet();
    _contactFilter2D.layerMask = config ? config->targetAbleLayers : 0xFFFFFFFFu;
}

void MeleeConeWeapon::OnPhysicsStep() {
    _attackTimer += engine::Time::PHYSICS_STEP;
    // Scanning comes before the interval check so that an attack picks from this step's targets,
    // not the previous step's.
    Scan();
    if (_attackTimer >= TickInterval()) {
        // The timer restarts from 0 and the overshoot is dropped, so attacks fall on whole steps:
        // with steps of 0.02 s, an interval of 0.05 s fires every 0.06 s.
        _attackTimer = 0.f;
        Attack();
    }
}

void MeleeConeWeapon::Scan() {
    EnsureContactFilter();
    // Cleared before the lookup is checked, so a missing lookup leaves an empty list rather than
    // stale targets.
    _targeted.clear();
    const ColliderDamageableLookup* lookup = ColliderDamageableLookup::Instance();
    if (!lookup) return;
    auto found =
        foundation::Physics2DExtensions::OverlapCircle(MuzzlePosition(), EffectiveRange(), _contactFilter2D);
    for (const engine::Ref<engine::Collider>& hit : found.AsSpan()) {
        const engine::Collider* collider = hit.TryGet();
        if (!collider) continue;
        IDamageable* damageable = lookup->TryGetValue(*collider);
        // The circle query only narrows the candidates by range; the cone test then decides on
        // direction. The factor of 1 adds nothing to the phantom-enlarged range.
        if (!damageable || !IsInCone(*collider, 1.f) || !damageable->AsComponent().Enabled()) continue;
        _targeted.emplace_back(damageable);
        RefreshLockOn(*damageable);
    }
}

// Reduces the collider to a circle, rejects it by distance, then compares its direction with the
// aim after widening the cone's half angle by the angle the circle covers as seen from the muzzle.
bool MeleeConeWeapon::IsInCone(const engine::Collider& collider, float rangeFactor) const {
    engine::Vector2 centre{0.f};
    float radius = 0.f;
    if (const auto* circle = dynamic_cast<const engine::CircleCollider*>(&collider)) {
        const engine::Transform& transform = circle->Transform();
        centre = engine::Vector2(transform.TransformPoint(engine::Vector3(circle->Offset(), 0.f)));
        const engine::Vector3 scale = transform.LossyScale();
        // The larger axis scale is used so that an unevenly scaled circle is not underestimated;
        // the absolute value handles mirrored objects, whose scale is negative.
        radius = circle->Radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
    } else {
        // Any other shape is taken as the circle around its bounds, at the plain range.
        const engine::Bounds bounds = collider.GetBounds();
        centre = engine::Vector2(bounds.center);
        radius = Length(engine::Vector2(bounds.extents));
        rangeFactor = 1.f;
    }

    const engine::Vector2 axis = Aim();
    const engine::Vector2 offset = centre - MuzzlePosition();
    const float distance = Length(offset);
    // The radius is added so that touching the rim is enough: a range of 5, a phantom factor of
    // 1.03 and a radius of 0.5 reach centres up to 5.65 away.
    if (distance > BaseRange() * _phantomRangeMultiplier * rangeFactor + radius) return false;
    const float angle = BaseAngle() * _phantomRangeMultiplier;
    // A centre on the muzzle has no usable direction, and the division by distance below would
    // break down; a full circle has no sides to test.
    if (distance <= AT_MUZZLE || angle >= 360.f) return true;

    // Half the angle the circle covers: radius 0.5 at distance 1 gives 30 degrees. When the muzzle
    // lies inside the circle the ratio exceeds 1, and the clamp keeps asin defined, giving 90
    // degrees.
    const float reach = std::asin(std::clamp(radius / std::max(distance, NO_LENGTH), -1.f, 1.f));
    // An opening of 60 degrees becomes 61.8 with a factor of 1.03, so half is 30.9, plus 30 of
    // reach makes 60.9. The cap at pi matters because the cosine rises again beyond it, which
    // would narrow the test.
    const float half = std::clamp(angle * 0.5f * (std::numbers::pi_v<float> / 180.f) + reach, 0.f,
                                  std::numbers::pi_v<float>);
    return Dot(offset / distance, axis) >= std::cos(half);
}

// --- Attacks ---

void MeleeConeWeapon::Attack() {
    _onAttackStarted.Raise();
    // The task is left running on its own, so the physics step does not wait for the knives.
    if (!_targeted.empty()) ThrowStaggered().Forget();
}

engine::Task<> MeleeConeWeapon::ThrowStaggered() {
    const float count = static_cast<float>(_targeted.size());
    const float budget = TickInterval() * _maxPercentOfAnimation;
    // All knives of one attack leave within the budget.
    const float gap = _baseKnifeDelay * count > budget ? budget / count : _baseKnifeDelay;
    _orderedTargets = _targeted;
    SortTargets(_orderedTargets);
    // A new attack may refill the list meanwhile: the walk goes on over it from its index.
    for (std::size_t i = 0; i < _orderedTargets.size(); ++i) {
        // Resolved only at its turn, since a target may be destroyed during the delays; null is
        // then passed on and the throw event is still raised.
        ThrowProjectile(_orderedTargets[i].TryGet(), false);
        co_await engine::Delay(gap);
    }
}

void MeleeConeWeapon::ThrowProjectilesInCircle(float range, bool forceCritical) {
    // Also turns away a NaN range.
    if (!(range > 0.f)) return;
    EnsureContactFilter();
    _targeted.clear();
    _uniqueTargets.clear();
    const ColliderDamageableLookup* lookup = ColliderDamageableLookup::Instance();
    if (!lookup) return;

    const PlayerManager* player = PlayerManager::Instance();
    // The burst is centred on the player, whereas sorting still measures from the muzzle.
    const engine::Vector2 centre =
        player ? engine::Vector2(player->Transform().Position()) : MuzzlePosition();
    auto found = foundation::Physics2DExtensions::OverlapCircle(centre, range, _contactFilter2D);
    for (const engine::Ref<engine::Collider>& hit : found.AsSpan()) {
        const engine::Collider* collider = hit.TryGet();
        IDamageable* damageable = collider ? lookup->TryGetValue(*collider) : nullptr;
        if (!damageable || !damageable->AsComponent().Enabled() || !(damageable->CurrentHP() > 0.f)) continue;
        // A target with several colliders turns up once per collider; insertion fails for an
        // identity already seen, so the burst throws one knife at it.
        if (!_uniqueTargets.insert(damageable->AsComponent().Id()).second) continue;
        _targeted.emplace_back(damageable);
        RefreshLockOn(*damageable);
    }
    found.Dispose();

    SortTargets(_targeted);
    // Nothing is awaited here, so the list can be walked directly: the next step's scan cannot
    // clear it midway.
    for (const engine::Ref<IDamageable>& target : _targeted)
        ThrowProjectile(target.TryGet(), forceCritical);
}

void MeleeConeWeapon::ThrowProjectile(IDamageable* target, bool forceCritical) {
    if (SpawnProjectileOnFire* spawner = spawnProjectileOnFire.TryGet())
        spawner->FireTargetedProjectile(target, forceCritical);
    _onSingleThrow.Raise();
}

void MeleeConeWeapon::SortTargets(std::vector<engine::Ref<IDamageable>>& targets) {
    _sortOrigin = MuzzlePosition();
    const engine::Vector2 axis = Aim();
    // The aim turned a quarter turn anticlockwise: (1, 0) becomes (0, 1).
    _sortLeft = {-axis.y, axis.x};
    switch (_orderingType) {
    case OrderingType::CloseToFar:
        std::ranges::sort(targets, {}, [this](const engine::Ref<IDamageable>& target) {
            const engine::Vector2 offset = PositionOf(target) - _sortOrigin;
            // The squared distance gives the same order without a square root.
            return Dot(offset, offset);
        });
        return;
    case OrderingType::LeftToRight:
        // Along the aim's left normal: the target furthest to the aim's right comes first.
        std::ranges::sort(targets, {}, [this](const engine::Ref<IDamageable>& target) {
            // With the aim along +x, a target 2 below the muzzle gets -2 and precedes one 3 above
            // it.
            return Dot(PositionOf(target) - _sortOrigin, _sortLeft);
        });
        return;
    }
    // Reached only if the field holds a number outside the enum.
    throw engine::ArgumentOutOfRangeError("Unknown ordering of targets.");
}

engine::Vector2 MeleeConeWeapon::MuzzlePosition() const {
    const engine::SceneObject* origin = muzzle.TryGet();
    return engine::Vector2((origin ? origin->Transform() : Transform()).Position());
}

engine::Vector2 MeleeConeWeapon::Aim() const {
    const engine::SceneObject* origin = muzzle.TryGet();
    const engine::Vector3 right = (origin ? origin->Transform() : Transform()).Right();
    const float length = std::sqrt(right.x * right.x + right.y * right.y + right.z * right.z);
    // Normalising happens before z is dropped, so an axis tilted out of the plane gives a vector
    // shorter than 1: (0.6, 0, 0.8) becomes (0.6, 0).
    return length > NO_LENGTH ? engine::Vector2(right / length) : engine::Vector2(0.f);
}

} // namespace game::combat
