// EnemyVisualsController: the feedback binder of an enemy. Beyond the binder's
// part, when death begins it sets the animator trigger "AboutToDie" (the dying
// pose) and slides the enemy `_deathKnockBackForce` units straight away from
// the player character over `_deathKnockBackDuration` seconds, so that it
// drifts off during its death delay. When death is final, and at every spawn
// and cleanup, the animator goes back to its default state.
//
// Disabling it stops the slide but, unlike the plain binder, leaves a pending
// hide alone: a soft-pooled enemy is disabled as it goes back to its pool,
// and its next spawn cancels the hide instead.
//
//   components:
//     EnemyVisualsController:
//       _damageable: { target: ., component: BasicEnemy }
//       _enemy: .
//       _animator: Visuals/Sprite
//       _animateAbleParent: Visuals
//       _onAboutToDie: Visuals/AboutToDie
#pragma once

#include <cstdint>

#include <engine/animation/animator.h>
#include <engine/tween/curve.h>
#include <engine/tween/tween_handle.h>
#include <game/combat/feedback/bind_damageable_feedbacks.h>

namespace game::combat {

class BasicEnemy;

class EnemyVisualsController final : public BindDamageableFeedbacks {
public:
    static void Describe(engine::Schema<EnemyVisualsController>& schema);

    /// The animator trigger of the dying pose.
    static std::int32_t AboutToDieTrigger();

    void ResetVisualStateForDungeonCleanup() override;
    void OnAboutToDie() override;
    void OnDeath(IKillable& killable) override;

    bool IsSliding() const noexcept { return _deathKnockBackMotion.IsActive(); }

protected:
    void OnDisable() override;

private:
    void StartDeathSlide();
    void ResetAnimator();

    engine::Ref<BasicEnemy> _enemy;
    engine::Ref<engine::Animator> _animator;
    float _deathKnockBackForce = 10.f;    ///< World units.
    float _deathKnockBackDuration = 0.1f; ///< Seconds of scaled game time.
    engine::Curve _deathKnockBackCurve{{0.f, 0.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 1.f}};
    engine::TweenHandle _deathKnockBackMotion;
};

} // namespace game::combat
