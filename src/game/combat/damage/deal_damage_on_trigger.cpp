/*
 * Deals contact damage on behalf of a trigger component. TryDealDamage is the path of a hit: the
 * layer filter, the search for a damageable and the chest test can each turn it down, then
 * GetDamage picks the amount and the target takes damage, then the push, then the event. The
 * direction helpers serve only the push and change no state. The override set by
 * SetEnemyDamageOverride stays in force for later hits until it is cleared.
 */
#include <algorithm>
#include <limits>

#include <engine/physics/collider.h>
#include <engine/scene/scene_object.h>
#include <foundation/math/approximately.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/deal_damage_on_trigger.h>
#include <game/combat/damage/safe_normalize.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/room/boss_chest_drop_feedback.h>

namespace game::combat {

namespace {

// Layer i is bit i, so mask 6 (binary 110) holds layers 1 and 2. The range test comes first
// because shifting a 32-bit value by a negative count or by 32 or more is undefined.
bool OnLayers(std::uint32_t mask, int layer) noexcept {
    return layer >= 0 && layer < 32 && ((mask >> static_cast<unsigned>(layer)) & 1u) != 0;
}

} // namespace

bool DealDamageOnTrigger::TryDealDamage(engine::Collider& other) {
    IDamageable* damageable = nullptr;
    return TryDealDamage(other, damageable);
}

bool DealDamageOnTrigger::TryDealDamage(engine::Collider& other, IDamageable*& damageable) {
    damageable = nullptr;
    IDamageable* target = nullptr;
    if (!Enabled() || !CanDamage(other) || !TryResolveDamageable(other, target)) return false;
    if (IsEndLevelChest(*target)) return false;
    // Set only once the hit is certain, so a caller that gets false also gets a null damageable,
    // even when a chest was found.
    damageable = target;

    const float amount = GetDamage(*target, &other);
    // The transform is the source, so that an enemy immune to hazards can recognise it.
    target->TakeDamage(amount, &Transform(), false);
    TryApplyKnockback(*target);
    // Raised last, so a listener that releases the hazard does so after the damage and the push
    // have been dealt.
    _damageDealt.Raise(*target);
    return true;
}

bool DealDamageOnTrigger::CanDamage(const engine::Collider& other) const {
    return OnLayers(damageableLayers, other.Object().Layer());
}

bool DealDamageOnTrigger::TryResolveDamageable(const engine::Collider& other, IDamageable*& damageable) {
    damageable = other.Object().GetComponent<IDamageable>();
    if (damageable) return true;
    if (const ColliderDamageableLookup* lookup = ColliderDamageableLookup::Instance())
        damageable = lookup->TryGetValue(other);
    return damageable != nullptr;
}

void DealDamageOnTrigger::SetEnemyDamageOverride(float value) {
    _enemyDamageOverride = std::max(0.f, value);
}

float DealDamageOnTrigger::GetDamage(const IDamageable& damageable,
                                     const engine::Collider* hitCollider) const {
    if (IsPlayerTarget(damageable, hitCollider)) return playerDamage;
    // An override of 0 still counts, so enemies then take 0; only the negative
    // NoEnemyDamageOverride falls through to enemyDamage.
    return _enemyDamageOverride >= 0.f ? _enemyDamageOverride : enemyDamage;
}

bool DealDamageOnTrigger::IsPlayerTarget(const IDamageable& damageable, const engine::Collider* hitCollider) {
    if (engine::SceneObject::Cast<PlayerManager>(damageable.AsComponent())) return true;
    // No collider is the cook's, not even when the cook has none of its own.
    const PlayerManager* player = PlayerManager::Instance();
    return hitCollider && player && PlayerManagerExtensions::IsPlayerCollider(*player, hitCollider);
}

bool DealDamageOnTrigger::IsEndLevelChest(const IDamageable& damageable) {
    return dungeon::BossChestDropFeedback::IsOnOrAbove(damageable.AsComponent());
}

void DealDamageOnTrigger::TryApplyKnockback(IDamageable& damageable) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // amounts.
    if (!applyKnockback || !(knockbackAmount > 0.f)) return;
    auto* knockbackAble = dynamic_cast<IKnockbackAble*>(&damageable);
    if (!knockbackAble) return;
    // The offset is brought to length 1, so distance does not change the strength: (3, 4) becomes
    // (0.6, 0.8).
    const engine::Vector2 direction =
        SafeNormalize(GetKnockbackDirection(damageable.AsComponent().Transform()));
    knockbackAble->TakeKnockback(knockbackAmount, direction);
}

engine::Vector2 DealDamageOnTrigger::GetKnockbackDirection(const engine::Transform& target) const {
    switch (knockbackDirectionMode) {
    case KnockbackDirectionMode::AwayFromSource:
        return AwayFromSource(target);
    case KnockbackDirectionMode::PerpendicularToSourceForwardNearestSide:
        return PerpendicularToSourceForwardNearestSide(target);
    }
    // Reached only when the mode holds a number outside the enumeration.
    return AwayFromSource(target);
}

engine::Vector2 DealDamageOnTrigger::AwayFromSource(const engine::Transform& target) const {
    const engine::Vector2 away = engine::Vector2(target.Position()) - engine::Vector2(Transform().Position());
    // Offsets so small that their squares underflow to zero also count as coinciding.
    if (away.x * away.x + away.y * away.y <= std::numeric_limits<float>::denorm_min())
        return engine::Vector2(Transform().Right());
    return away;
}

engine::Vector2
DealDamageOnTrigger::PerpendicularToSourceForwardNearestSide(const engine::Transform& target) const {
    const engine::Vector2 up = engine::Vector2(Transform().Up());
    const engine::Vector2 offset =
        engine::Vector2(target.Position()) - engine::Vector2(Transform().Position());
    // The dot product's sign tells the side: up (0, 1) and offset (2, -3) give -3, so the push is
    // (0, -1).
    const float side = up.x * offset.x + up.y * offset.y;
    return side < 0.f && !foundation::Approximately(side, 0.f) ? -up : up;
}

} // namespace game::combat
