/*
 * Binds pooled health bars to enemies and keeps their fill, label and position current. SetView
 * subscribes a bar to its target's damage event, each hit runs UpdateBar, and OnLateUpdate copies
 * the followed object's position. Release hands the bar back to the pool, and ClearTarget drops
 * the subscription together with both references.
 */
#include <engine/content/schema.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/graphics/text.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/combat/damage/damage_taken_event.h>
#include <game/flow/run_manager.h>
#include <game/model/format/combat_number_formatter.h>
#include <game/ui/hud/enemy_health_bar.h>

namespace game::ui {

void EnemyHealthBar::Describe(engine::Schema<EnemyHealthBar>& schema) {
    schema.Field("_slider", &EnemyHealthBar::_slider);
    schema.Field("_text", &EnemyHealthBar::_text);
}

void EnemyHealthBar::OnCreate() {
    // Subscribed for the component's whole life rather than while enabled, so a run end or room
    // change also reaches a disabled bar. OnDestroy must remove the same pairs, because these
    // events outlive the bar.
    flow::RunManager::OnRunEnded.Add(this, &EnemyHealthBar::Release);
    flow::RunManager::DuringLevelTransition.Add(this, &EnemyHealthBar::Release);
}

void EnemyHealthBar::OnDestroy() {
    flow::RunManager::OnRunEnded.Remove(this, &EnemyHealthBar::Release);
    flow::RunManager::DuringLevelTransition.Remove(this, &EnemyHealthBar::Release);
    ClearTarget();
}

void EnemyHealthBar::SetView(combat::IDamageable* target) {
    // Setting the same target again changes nothing, so the damage handler is not added twice.
    if (engine::Ref<combat::IDamageable>(target) == _target) return;
    ClearTarget();
    _target = target;
    SetEnabled(target != nullptr);
    if (!target) return;
    engine::SceneObject& object = target->AsComponent().Object();
    // An enemy already marked for destruction is unbound at once, before the bar subscribes to it.
    if (object.IsDestroyRequested()) {
        ClearTarget();
        SetEnabled(false);
        return;
    }
    _follow = object.ChildCount() > 0 ? engine::Ref<engine::SceneObject>(object.Child(0))
                                      : engine::Ref<engine::SceneObject>(object);
    target->DamageTaken().Add(this, &EnemyHealthBar::OnDamageTaken);
    UpdateBar(target->CurrentHP(), target->MaxHealth());
}

void EnemyHealthBar::ClearTarget() {
    if (combat::IDamageable* target = _target.TryGet())
        target->DamageTaken().Remove(this, &EnemyHealthBar::OnDamageTaken);
    _target = nullptr;
    _follow = nullptr;
}

void EnemyHealthBar::OnDamageTaken(const combat::DamageTakenEvent& hit) {
    UpdateBar(hit.current, hit.max);
}

void EnemyHealthBar::UpdateBar(float current, float max) {
    // Health of 0 releases the bar, also when SetView binds an enemy that has none left. Otherwise
    // 30 of 40 fills the slider to 0.75.
    if (current <= 0.f) Release();
    // A maximum of 0 would divide by zero: such a bar shows empty.
    if (engine::Slider* slider = _slider.TryGet()) slider->SetValue(max > 0.f ? current / max : 0.f);
    if (engine::Text* label = _text.TryGet())
        label->SetText(model::CombatNumberFormatter::FormatRounded(current));
}

void EnemyHealthBar::OnLateUpdate() {
    const engine::SceneObject* follow = _follow.TryGet();
    // Covers a followed object that is gone as well as one only marked for destruction.
    if (!follow || follow->IsDestroyRequested()) {
        Release();
        return;
    }
    Transform().SetPosition(follow->Transform().Position());
}

void EnemyHealthBar::Release() {
    foundation::PoolableExtensions::Release(*this);
}

void EnemyHealthBarPool::Describe(engine::Schema<EnemyHealthBarPool>& schema) {
    schema.Field("_template", &EnemyHealthBarPool::_template);
}

void EnemyHealthBarPool::OnCreate() {
    MultiPool::OnCreate();
    s_instance = engine::Ref<EnemyHealthBarPool>(this);
    // Indexing with the template sets up its pool now, so it is the At(0) that TryGet takes bars
    // from.
    if (_template) (*this)[_template];
}

bool EnemyHealthBarPoolExtensions::TryGet(EnemyHealthBarPool& pool, EnemyHealthBar*& bar) {
    bar = nullptr;
    if (!pool.Enabled() || pool.Count() == 0) return false;
    bar = &pool.At(0).Get();
    return true;
}

} // namespace game::ui
