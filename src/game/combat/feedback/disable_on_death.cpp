/*
 * Keeps a list of components enabled from each enable of this one until its killable's AboutToDie,
 * which switches them off. The subscription is tracked in _subscribed, so disabling removes the
 * handler from the object that received it.
 */
#include <engine/content/schema.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/combat/feedback/disable_on_death.h>

namespace game::combat {

void DisableOnDeath::Describe(engine::Schema<DisableOnDeath>& schema) {
    schema.Field("_killable", &DisableOnDeath::_killable);
    schema.Field("_toDisable", &DisableOnDeath::_toDisable);
}

IKillable* DisableOnDeath::Killable() const {
    return dynamic_cast<IKillable*>(_killable.TryGet());
}

void DisableOnDeath::OnEnable() {
    if (IKillable* killable = Killable()) {
        _subscribed = &killable->AsComponent();
        killable->AboutToDie().Add(this, &DisableOnDeath::OnAboutToDie);
    }
    // Runs even when no killable was found; the list is then switched on and nothing here switches
    // it off.
    SetAllEnabled(true);
}

void DisableOnDeath::OnDisable() {
    auto* killable = dynamic_cast<IKillable*>(_subscribed.TryGet());
    _subscribed.Reset();
    if (killable) killable->AboutToDie().Remove(this, &DisableOnDeath::OnAboutToDie);
}

void DisableOnDeath::OnAboutToDie() {
    SetAllEnabled(false);
}

void DisableOnDeath::SetAllEnabled(bool enabled) const {
    for (const foundation::ComponentRef& behaviour : _toDisable) {
        if (engine::Component* component = behaviour.TryGet()) component->SetEnabled(enabled);
    }
}

} // namespace game::combat
