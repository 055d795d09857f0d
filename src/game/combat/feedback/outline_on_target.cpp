/*
 * Polls a target's lock-on state each physics step and passes it to an outline component through
 * SetOutline, which skips the write when nothing would change.
 */
#include <engine/content/schema.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/combat/damage/lock_on_able_extensions.h>
#include <game/combat/feedback/outline_on_target.h>
#include <game/effects/outline/jump_flood_outline_target.h>

namespace game::combat {

void OutlineOnTarget::Describe(engine::Schema<OutlineOnTarget>& schema) {
    schema.Field("_target", &OutlineOnTarget::_target);
    schema.Field("_outline", &OutlineOnTarget::_outline);
}

void OutlineOnTarget::OnCreate() {
    // Resolved once; a later change of _target is not picked up.
    _lockOnAble = dynamic_cast<ILockOnAble*>(_target.TryGet());
    SetOutline(false);
}

void OutlineOnTarget::OnPhysicsStep() {
    const ILockOnAble* target = _lockOnAble.TryGet();
    const bool targetable = target && target->AsComponent().Enabled();
    // The short circuit keeps a missing target from being dereferenced.
    SetOutline(targetable && LockOnAbleExtensions::IsLockedOn(*target));
}

void OutlineOnTarget::OnDisable() {
    SetOutline(false);
}

void OutlineOnTarget::SetOutline(bool on) {
    effects::JumpFloodOutlineTarget* outline = _outline.TryGet();
    // With no outline to ask, the remembered state stands in, so only a real change gets past the
    // next check.
    const bool outlineShows = outline ? outline->Enabled() : _outlineEnabled;
    if (on == _outlineEnabled && on == outlineShows) return;
    _outlineEnabled = on;
    if (outline) outline->SetEnabled(on);
}

} // namespace game::combat
