/*
 * Adds an animator trigger and a knockback slide to the base binder's handling of death.
 * AboutToDie starts both after the base has run; final death and cleanup put the animator back
 * through ResetAnimator. The slide lives in _deathKnockBackMotion, which is cancelled on cleanup,
 * on disable and before a new slide starts.
 */
#include <cmath>

#include <engine/tween/tween_builder.h>
#include <engine/tween/tween_content.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/feedback/enemy_visuals_controller.h>
#include <game/combat/player/player_manager.h>

namespace game::combat {

void EnemyVisualsController::Describe(engine::Schema<EnemyVisualsController>& schema) {
    DescribeBinder(schema);
    schema.Field("_enemy", &EnemyVisualsController::_enemy);
    schema.Field("_animator", &EnemyVisualsController::_animator);
    schema.Field("_deathKnockBackForce", &EnemyVisualsController::_deathKnockBackForce);
    schema.Field("_deathKnockBackDuration", &EnemyVisualsController::_deathKnockBackDuration).AtLeast(0.f);
    schema.Field("_deathKnockBackCurve", &EnemyVisualsController::_deathKnockBackCurve);
}

std::int32_t EnemyVisualsController::AboutToDieTrigger() {
    // A function-local static, so the name is hashed at the first call only.
    static const std::int32_t trigger = engine::Animator::StringToHash("AboutToDie");
    return trigger;
}

void EnemyVisualsController::OnAboutToDie() {
    BindDamageableFeedbacks::OnAboutToDie();
    if (engine::Animator* animator = _animator.TryGet())
        animator->SetTrigger(AboutToDieTrigger(), "AboutToDie");
    StartDeathSlide();
}

void EnemyVisualsController::OnDeath(IKillable& killable) {
    BindDamageableFeedbacks::OnDeath(killable);
    ResetAnimator();
}

void EnemyVisualsController::ResetVisualStateForDungeonCleanup() {
    // A slide still running would go on writing the enemy's position after the cleanup.
    _deathKnockBackMotion.Cancel();
    BindDamageableFeedbacks::ResetVisualStateForDungeonCleanup();
    ResetAnimator();
}

void EnemyVisualsController::OnDisable() {
    _deathKnockBackMotion.Cancel();
}

void EnemyVisualsController::StartDeathSlide() {
    _deathKnockBackMotion.Cancel();
    BasicEnemy* enemy = _enemy.TryGet();
    const PlayerManager* player = PlayerManager::Instance();
    if (!enemy || !player) return;
    const engine::Vector3 p = Transform().Position();
    const engine::Vector3 q = player->Transform().Position();
    engine::Vector2 away(p.x - q.x, p.y - q.y);
    const float length = std::sqrt(away.x * away.x + away.y * away.y);
    // Normalising a near-zero vector would divide by about zero. With the player on the same spot,
    // the direction is zero and the slide leads nowhere.
    away = length > 0.00001f ? away / length : engine::Vector2(0.f);
    // From (3, 4) with the player at (0, 0), the length is 5, the direction (0.6, 0.8) and, at
    // force 10, the end (9, 12). The end's z is 0 whatever z the enemy had.
    const engine::Vector3 end(p.x + away.x * _deathKnockBackForce, p.y + away.y * _deathKnockBackForce, 0.f);
    const auto move = [](engine::SceneObject& slid, const engine::Vector3& position) {
        slid.Transform().SetPosition(position);
    };
    _deathKnockBackMotion = engine::Tween(enemy->Transform().Position(), end, _deathKnockBackDuration)
                                .Curve(_deathKnockBackCurve)
                                .Bind(engine::Ref<engine::SceneObject>(enemy->Object()), move);
}

void EnemyVisualsController::ResetAnimator() {
    engine::Animator* animator = _animator.TryGet();
    if (!animator) return;
    animator->Rebind();
    // The zero time step evaluates the rebound animator without advancing it, and is skipped while
    // its object is inactive in the hierarchy.
    if (animator->Object().ActiveInHierarchy()) animator->Update(0.f);
}

} // namespace game::combat
