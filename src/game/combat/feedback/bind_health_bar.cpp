/*
 * Asks for a pooled health bar when a damageable takes a hit it survives, and stops listening once
 * one is handed over. Enabling subscribes to the damageable and remembers it in _subscribed; a hit
 * that gets no bar leaves the subscription in place, and disabling drops whatever is left of it.
 */
#include <engine/content/schema.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/combat/feedback/bind_health_bar.h>
#include <game/ui/hud/enemy_health_bar.h>

namespace game::combat {

void BindHealthBar::Describe(engine::Schema<BindHealthBar>& schema) {
    schema.Field("_damageable", &BindHealthBar::_damageable);
}

IDamageable* BindHealthBar::Damageable() const {
    return dynamic_cast<IDamageable*>(_damageable.TryGet());
}

void BindHealthBar::OnEnable() {
    IDamageable* damageable = Damageable();
    if (!damageable) return;
    _subscribed = &damageable->AsComponent();
    damageable->DamageTaken().Add(this, &BindHealthBar::OnDamageTaken);
}

void BindHealthBar::OnDisable() {
    Unsubscribe();
}

void BindHealthBar::Unsubscribe() {
    auto* damageable = dynamic_cast<IDamageable*>(_subscribed.TryGet());
    _subscribed.Reset();
    if (damageable) damageable->DamageTaken().Remove(this, &BindHealthBar::OnDamageTaken);
}

void BindHealthBar::OnDamageTaken(const DamageTakenEvent& hit) {
    if (hit.current <= 0.f) return;
    ui::EnemyHealthBarPool* pool = ui::EnemyHealthBarPool::Instance();
    ui::EnemyHealthBar* bar = nullptr;
    if (!pool || !ui::EnemyHealthBarPoolExtensions::TryGet(*pool, bar) || !bar) return;
    // Fetched before Unsubscribe, which resets _subscribed and would leave nothing to hand to the
    // bar.
    IDamageable* damageable = dynamic_cast<IDamageable*>(_subscribed.TryGet());
    Unsubscribe();
    bar->SetView(damageable);
}

} // namespace game::combat
