/*
 * Turns each damage event into a number placed near the damageable. Enabling subscribes and stores
 * the source in _subscribed; the handler reads the position from that same component, and
 * disabling removes the handler from it.
 */
#include <cstdint>

#include <engine/content/schema.h>
#include <engine/core/numeric.h>
#include <engine/core/random.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/combat/feedback/show_damage_numbers.h>
#include <game/ui/numbers/damage_number.h>

namespace game::combat {

void ShowDamageNumbers::Describe(engine::Schema<ShowDamageNumbers>& schema) {
    schema.Field("_damageable", &ShowDamageNumbers::_damageable);
    schema.Field("damageNumberSpawnOffset", &ShowDamageNumbers::damageNumberSpawnOffset);
}

IDamageable* ShowDamageNumbers::Damageable() const {
    return dynamic_cast<IDamageable*>(_damageable.TryGet());
}

void ShowDamageNumbers::OnEnable() {
    IDamageable* damageable = Damageable();
    if (!damageable) return;
    _subscribed = &damageable->AsComponent();
    damageable->DamageTaken().Add(this, &ShowDamageNumbers::OnDamageTaken);
}

void ShowDamageNumbers::OnDisable() {
    auto* damageable = dynamic_cast<IDamageable*>(_subscribed.TryGet());
    // The pointer is taken out first, since the reset clears the only record of where the handler
    // was added.
    _subscribed.Reset();
    if (damageable) damageable->DamageTaken().Remove(this, &ShowDamageNumbers::OnDamageTaken);
}

void ShowDamageNumbers::OnDamageTaken(const DamageTakenEvent& hit) {
    ui::DamageNumberSpawner* spawner = ui::DamageNumberSpawner::Instance();
    const engine::Component* damageable = _subscribed.TryGet();
    // With no spawner, or with the damageable already gone, the hit passes without a number.
    if (!spawner || !damageable) return;
    const engine::Vector3 at = damageable->Transform().Position();
    const foundation::MinMax2& offset = damageNumberSpawnOffset;
    // Each axis is drawn separately. For a damageable at (2, 5), the default offsets put x between
    // 1.7 and 2.3 and y between 6.1 and 6.2.
    const float x = at.x + engine::Random::Range(offset.min.x, offset.max.x);
    const float y = at.y + engine::Random::Range(offset.min.y, offset.max.y);
    // What the attacker asked for, whole; a negative request shows 0.
    const auto shown = engine::SaturatingCast<std::uint32_t>(static_cast<double>(hit.amountDealt));
    spawner->ShowNumber(engine::Vector2(x, y), shown, hit.isCritical);
}

} // namespace game::combat
