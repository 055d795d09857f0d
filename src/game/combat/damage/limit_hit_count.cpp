/*
 * Counts the hits of one damage component and releases a hazard at the limit. Enabling zeroes the
 * count and subscribes to DamageDealt, each raise runs OnDamageDealt, and disabling unsubscribes.
 */
#include <engine/content/schema.h>
#include <game/combat/damage/deal_damage_on_trigger.h>
#include <game/combat/damage/limit_hit_count.h>
#include <game/dungeon/hazards/hazard.h>

namespace game::combat {

void LimitHitCount::Describe(engine::Schema<LimitHitCount>& schema) {
    schema.Field("_dealDamageOnTrigger", &LimitHitCount::_dealDamageOnTrigger);
    schema.Field("_hazard", &LimitHitCount::_hazard);
    schema.Field("_maxHitCount", &LimitHitCount::_maxHitCount);
}

void LimitHitCount::OnEnable() {
    _hitCount = 0;
    if (DealDamageOnTrigger* damage = _dealDamageOnTrigger.TryGet()) {
        damage->DamageDealt().Add(this, &LimitHitCount::OnDamageDealt);
        _subscribed = engine::Ref<DealDamageOnTrigger>(*damage);
    }
}

void LimitHitCount::OnDisable() {
    if (DealDamageOnTrigger* damage = _subscribed.TryGet())
        damage->DamageDealt().Remove(this, &LimitHitCount::OnDamageDealt);
    _subscribed = {};
}

void LimitHitCount::OnDamageDealt(IDamageable& /*damageable*/) {
    ++_hitCount;
    // With a limit of 3, the first two hits return here and the third releases; the count is not
    // reset, so a further hit would release again.
    if (_hitCount < _maxHitCount) return;
    if (dungeon::Hazard* hazard = _hazard.TryGet()) hazard->Release();
}

} // namespace game::combat
