/*
 * Keeps the health of a simple target and carries a hit through to its death. Enabling restores
 * full health and enters the collider in the scene's lookup; TakeDamage lowers health, raises the
 * event and hands over to Kill, which calls Die only at zero health while enabled.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/physics/collider.h>
#include <foundation/math/approximately.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/damageable_mono.h>

namespace game::combat {

void DamageableMono::Describe(engine::Schema<DamageableMono>& schema) {
    schema.Field("MainCollider", &DamageableMono::_mainCollider).FormerName("_mainCollider");
    schema.Field("MaxHealth", &DamageableMono::_maxHealth).FormerName("_maxHealth");
    schema.Field("MaxDamageTakenPerInstance", &DamageableMono::_maxDamageTakenPerInstance)
        .FormerName("_maxDamageTakenPerInstance");
    schema.Operation("Kill", &DamageableMono::Kill);
    schema.Operation("SetMaxHealth", &DamageableMono::SetMaxHealth);
}

void DamageableMono::TakeDamage(float amount, engine::Transform* /*source*/, bool isCritical) {
    // Written as a negated comparison so that a NaN amount is rejected along with zero and
    // negative ones.
    if (!(amount > 0.f) || _currentHP <= 0.f) return;
    const float applied =
        _maxDamageTakenPerInstance > 0.f ? std::min(_maxDamageTakenPerInstance, amount) : amount;
    const float previous = _currentHP;
    // With a cap of 5, a hit of 8 on 12 health leaves 7; the event then carries 8 as amountDealt
    // and 5 as Difference.
    _currentHP = std::max(0.f, previous - applied);
    if (!foundation::Approximately(_currentHP, previous))
        _damageTaken.Raise(DamageTakenEvent(previous, _currentHP, _maxHealth, amount, isCritical));
    // Runs after the listeners, so one that restores health through SetMaxHealth prevents this
    // death.
    Kill();
}

void DamageableMono::Kill() {
    if (_currentHP <= 0.f && Enabled()) Die();
}

void DamageableMono::SetMaxHealth(float maxHealth) {
    _maxHealth = std::max(1.f, maxHealth);
    _currentHP = _maxHealth;
}

void DamageableMono::Die() {
    // Out of the lookup before anyone hears of the death.
    SetEnabled(false);
    _aboutToDie.Raise();
    _onDeath.Raise(*this);
    OnDeathStatic.Raise(*this);
}

void DamageableMono::OnEnable() {
    _currentHP = _maxHealth;
    ColliderDamageableLookup* lookup = ColliderDamageableLookup::Instance();
    engine::Collider* collider = _mainCollider.TryGet();
    // Remembered only when the lookup accepted it; if another owner holds the collider, OnDisable
    // must not remove that owner's entry.
    if (lookup && collider && lookup->TryRegisterCollider(*collider, *this)) _registeredCollider = collider;
}

void DamageableMono::OnDisable() {
    engine::Collider* collider = _registeredCollider.TryGet();
    _registeredCollider.Reset();
    if (ColliderDamageableLookup* lookup = ColliderDamageableLookup::Instance(); lookup && collider)
        lookup->UnregisterCollider(*collider);
}

} // namespace game::combat
