/*
 * Deals the staff's repeated contact damage and drags monsters toward the player while the
 * component is enabled. Trigger callbacks lead through TryHitEnemy, which limits the rate per
 * target, to HitTarget, which applies damage, knockback and the kill reaction on the cooldown
 * manager. Separately, each physics step walks the live enemies, filters them by range and kind,
 * and adds a force shaped by their distance from the player. The stats are read from CurrentStats
 * as they are needed, so a change takes effect in mid-spin.
 */
#include <algorithm>
#include <cmath>

#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/physics/collider.h>
#include <engine/physics/rigid_body.h>
#include <engine/physics/shape_colliders.h>
#include <engine/scene/scene_object.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/safe_normalize.h>
#include <game/combat/damage/weapon_damage_tracker.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/combat/player/player_manager.h>
#include <game/combat/player/player_stats.h>
#include <game/combat/weapons/projectile_extensions.h>
#include <game/combat/weapons/spinning_staff_cooldown_manager.h>
#include <game/combat/weapons/spinning_staff_weapon_behavior.h>
#include <game/combat/weapons/stats_extensions.h>
#include <game/dungeon/loot/drop_loot_boss.h>

namespace game::combat {

namespace {

// The staff's stats are filed under this projectile type; damage, knockback and the damage source
// are all looked up with it, so they must keep using the same value.
constexpr ProjectileType STAFF = ProjectileType::QuarterSpatula;
/// Seconds between two clean-ups of the hit times.
constexpr float TIMESTAMP_CLEANUP_INTERVAL = 0.5f;

float Clamp01(float value) noexcept {
    return std::clamp(value, 0.f, 1.f);
}

const model::Weapon& WeaponStats() {
    return CurrentStats().weapon;
}

} // namespace

void SpinningStaffWeaponBehavior::Describe(engine::Schema<SpinningStaffWeaponBehavior>& schema) {
    schema.Field("_manager", &SpinningStaffWeaponBehavior::_manager);
    schema.Field("_collider", &SpinningStaffWeaponBehavior::_collider);
}

// --- Numbers ---

float SpinningStaffWeaponBehavior::DamageTicksPerSecond() const {
    return WeaponStats().staffHitsPerSecond;
}

float SpinningStaffWeaponBehavior::GetDamage() const {
    return static_cast<float>(StatsExtensions::GetEffectiveDamage(WeaponStats(), STAFF));
}

float SpinningStaffWeaponBehavior::GetKnockback() const {
    return StatsExtensions::GetKnockback(WeaponStats(), STAFF);
}

// --- Lifecycle ---

void SpinningStaffWeaponBehavior::OnCreate() {
    // The trigger is on only while the staff is: a staff switched off before it was first
    // enabled keeps it off too.
    if (engine::Collider* collider = _collider.TryGet()) collider->SetEnabled(false);
}

void SpinningStaffWeaponBehavior::OnEnable() {
    if (engine::Collider* collider = _collider.TryGet()) collider->SetEnabled(true);
}

// Only the trigger is switched off. The hit times stay, so a staff that is quickly enabled again
// still has to wait out the interval on a target it has just hit.
void SpinningStaffWeaponBehavior::OnDisable() {
    if (engine::Collider* collider = _collider.TryGet()) collider->SetEnabled(false);
}

// --- Hits ---

void SpinningStaffWeaponBehavior::OnTriggerEnter(engine::Collider& other) {
    TryHitEnemy(other);
}

// Entering alone would give one hit per contact. Staying repeats the attempt for as long as the
// colliders overlap, and the interval in TryHitEnemy decides which attempts count.
void SpinningStaffWeaponBehavior::OnTriggerStay(engine::Collider& other) {
    TryHitEnemy(other);
}

bool SpinningStaffWeaponBehavior::TryHitEnemy(engine::Collider& collider) {
    if (!IsActiveAndEnabled()) return false;
    const ColliderDamageableLookup* lookup = ColliderDamageableLookup::Instance();
    IDamageable* target = lookup ? lookup->TryGetValue(collider) : nullptr;
    if (!target) return false;

    // The time is kept per target and not per collider, so several colliders that lead to the same
    // target share one interval.
    const engine::ObjectId id = target->AsComponent().Id();
    const float now = engine::Time::GameTime();
    auto entry = std::ranges::find(_enemyDamageTimestamp, id, &DamageTimestamp::target);
    // At 4 hits a second the interval is 0.25 s: after a hit at 10.0 an attempt at 10.2 is refused
    // and one at 10.25 goes through.
    if (entry != _enemyDamageTimestamp.end() && now - entry->time < DamageInterval()) return false;

    // The time is kept before the hit: a hit may end in a kill whose reactions reach this staff.
    if (entry != _enemyDamageTimestamp.end())
        entry->time = now;
    else
        _enemyDamageTimestamp.push_back({id, now});
    // The iterator must not be used from here on: push_back may have moved the entries, and
    // reactions to the hit may change the list again.
    HitTarget(*target);
    return true;
}

void SpinningStaffWeaponBehavior::HitTarget(IDamageable& target) {
    // The damage may destroy the target, so after TakeDamage it is reached only through this
    // reference, which then gives null.
    const engine::Ref<IDamageable> hit(&target);
    // Read before the hit because the tracker works from the health the target had beforehand.
    const float healthBefore = target.CurrentHP();
    target.TakeDamage(GetDamage(), &Transform(), false);
    WeaponDamageTracker::RegisterAppliedDamage(ProjectileExtensions::ToDamageSource(STAFF), healthBefore,
                                               hit.TryGet());

    // Monsters are pushed away from the staff; chests and plants stand firm.
    if (auto* enemy = AsEnemy(hit.TryGet()); enemy && enemy->IsActiveAndEnabled()) {
        // Measured in the plane from the staff's own position, unlike the pull, which is directed
        // at the player.
        const engine::Vector2 outward =
            engine::Vector2(enemy->Transform().Position()) - engine::Vector2(Transform().Position());
        enemy->TakeKnockback(GetKnockback(), SafeNormalize(outward));
    }

    // This applies to whatever took the damage, not just monsters. A target that no longer exists
    // after the hit brings no kill reaction.
    if (const IDamageable* live = hit.TryGet(); live && live->CurrentHP() <= 0.f) OnEnemyKilled();
}

void SpinningStaffWeaponBehavior::OnEnemyKilled() {
    SpinningStaffCooldownManager* manager = SpinningStaffCooldownManager::Instance();
    if (!manager) return;
    const model::Weapon& weapon = WeaponStats();
    manager->GrowStaff(weapon.staffGrowOnKill);
    manager->ExtendDuration(weapon.staffExtendOnKill);
}

void SpinningStaffWeaponBehavior::OnUpdate() {
    CleanUpTimestamps();
}

void SpinningStaffWeaponBehavior::CleanUpTimestamps() {
    const float now = engine::Time::GameTime();
    if (now < _nextTimestampCleanup) return;
    _nextTimestampCleanup = now + TIMESTAMP_CLEANUP_INTERVAL;
    const float interval = DamageInterval();
    // An entry this old would no longer block a hit in TryHitEnemy, so dropping it changes no
    // outcome and only keeps the list short.
    std::erase_if(_enemyDamageTimestamp,
                  [now, interval](const DamageTimestamp& entry) { return now - entry.time >= interval; });
}

// --- The pull ---

void SpinningStaffWeaponBehavior::OnPhysicsStep() {
    PullEnemiesInRange();
}

void SpinningStaffWeaponBehavior::PullEnemiesInRange() {
    const model::Weapon& weapon = WeaponStats();
    const EnemyManager* enemies = EnemyManager::Instance();
    // Written as a negated comparison so that a NaN strength ends here as well as zero or a
    // negative one.
    if (!(weapon.staffPullStrength > 0.f) || !enemies) return;

    const float radius = GetEffectivePullRadius(weapon);
    const engine::Vector2 centre = engine::Vector2(Transform().Position());
    // The pull only adds forces, so the live set stays as it is during the walk.
    for (std::size_t i = 0; i < enemies->ActiveEnemies().size(); ++i) {
        BasicEnemy* enemy = enemies->ActiveEnemies()[i].TryGet();
        if (!IsPullableEnemy(enemy)) continue;
        const engine::Vector2 offset = engine::Vector2(enemy->Transform().Position()) - centre;
        if (std::sqrt(offset.x * offset.x + offset.y * offset.y) > radius) continue;
        TryPullEnemy(*enemy, weapon, radius);
    }
}

// For a circle of radius 1.2 at scale 2 and a multiplier of 1.5 the result is 1.2 * 2 * 1.5 = 3.6,
// so a larger scale also widens the pull. Another shape counts by the larger half side of its
// bounds. Without a collider the radius is 0, and TryPullEnemy then applies no force.
float SpinningStaffWeaponBehavior::GetEffectivePullRadius(const model::Weapon& weapon) const {
    float reach = 0.f;
    if (const auto* circle = dynamic_cast<const engine::CircleCollider*>(_collider.TryGet())) {
        const engine::Vector3 scale = Transform().LossyScale();
        reach = circle->Radius() * std::max(scale.x, scale.y);
    } else if (const engine::Collider* collider = _collider.TryGet()) {
        const engine::Vector3 extents = collider->GetBounds().extents;
        reach = std::max(extents.x, extents.y);
    }
    return reach * std::max(weapon.staffPullRangeMultiplier, 1.f);
}

bool SpinningStaffWeaponBehavior::IsPullableEnemy(const BasicEnemy* enemy) {
    if (!enemy || !enemy->IsActiveAndEnabled()) return false;
    // The true stored here is a placeholder that the next line replaces on first sight, so the
    // component search runs once per object. The answer is not refreshed: a boss component added
    // later would go unnoticed.
    const auto [answer, added] = _pullableEnemyCache.TryEmplace(enemy->Object().Id(), true);
    if (added) *answer = enemy->Object().GetComponent<dungeon::DropLootBoss>() == nullptr;
    return *answer;
}

void SpinningStaffWeaponBehavior::TryPullEnemy(BasicEnemy& enemy, const model::Weapon& weapon,
                                               float effectiveRadius) {
    const PlayerManager* player = PlayerManager::Instance();
    engine::RigidBody* body = enemy.Rigidbody();
    if (!(weapon.staffPullStrength > 0.f) || !enemy.Enabled() || enemy.CurrentHP() <= 0.f || !player || !body)
        return;

    // The range check in PullEnemiesInRange measures from the staff, but direction and strength
    // use the distance to the player, so this distance can exceed effectiveRadius.
    const engine::Vector2 toPlayer = engine::Vector2(player->Transform().Position()) - body->Position();
    const float distance = std::sqrt(toPlayer.x * toPlayer.x + toPlayer.y * toPlayer.y);
    const float deadZone = std::max(weapon.staffPullDeadZoneRadius, 0.f);
    // Past this line distance is above 0, which the division below needs, and the radius is larger
    // than the dead zone, which the multiplier's ramps need.
    if (distance <= deadZone || effectiveRadius <= deadZone) return;

    const float multiplier = GetPullDistanceMultiplier(distance, deadZone, effectiveRadius, weapon);
    if (multiplier > 0.f) body->AddForce(toPlayer / distance * weapon.staffPullStrength * multiplier);
}

// With a dead zone of 1, a radius of 5, a peak percent of 0.5 and an outer edge of 0.2, the peak
// lies at 3. Distance 2 gives 0.5, distance 3 gives 1, distance 4 gives 1 - 0.8 * 0.5 = 0.6, and
// from 5 outward it stays at 0.2.
float SpinningStaffWeaponBehavior::GetPullDistanceMultiplier(float distance, float deadZoneRadius,
                                                             float effectiveRadius,
                                                             const model::Weapon& weapon) {
    const float z = deadZoneRadius;
    const float r = effectiveRadius;
    float peak = z + (r - z) * Clamp01(weapon.staffPullPeakDistancePercent);
    // A peak percent of 0 would leave the rising ramp without width, so the peak moves to the
    // middle, 3 in the example above.
    if (peak <= z) peak = z + (r - z) * 0.5f;

    if (distance <= peak) return peak == z ? 0.f : Clamp01((distance - z) / (peak - z));
    const float outerEdge = Clamp01(weapon.staffPullOuterEdgeMultiplier);
    // With a peak percent of 1 there is no falling ramp to divide by; beyond the rim the
    // multiplier then stays at 1.
    const float towardRim = peak == r ? 0.f : Clamp01((distance - peak) / (r - peak));
    return 1.f + (outerEdge - 1.f) * towardRim;
}

} // namespace game::combat
