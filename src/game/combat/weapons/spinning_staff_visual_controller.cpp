/*
 * Turns the manager's two events into staff motion and reports back when a motion has run to its
 * end. OnFire and OnRetract each cancel whatever is under way and start a detached task; both
 * tasks go through PlayStaffAnimation and share the one _animation source, so a motion that was
 * replaced does not report completion. The turning in OnUpdate does not depend on these tasks: it
 * follows the enabled state of the weapon behaviour.
 */
#include <engine/animation/animator.h>
#include <engine/audio/audio_source.h>
#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <engine/tasks/waits.h>
#include <foundation/feedback/feedback_extensions.h>
#include <game/combat/player/player_stats.h>
#include <game/combat/weapons/spinning_staff_cooldown_manager.h>
#include <game/combat/weapons/spinning_staff_visual_controller.h>
#include <game/combat/weapons/spinning_staff_weapon_behavior.h>

namespace game::combat {

namespace {

// An unset reference or a destroyed player is passed over, so callers need no check of their own.
void StopIfPlaying(const engine::Ref<engine::FeedbackPlayer>& feedback) {
    engine::FeedbackPlayer* player = feedback.TryGet();
    if (player && player->IsPlaying()) player->Stop();
}

} // namespace

void SpinningStaffVisualController::Describe(engine::Schema<SpinningStaffVisualController>& schema) {
    schema.Field("_manager", &SpinningStaffVisualController::_manager);
    schema.Field("_weaponBehavior", &SpinningStaffVisualController::_weaponBehavior);
    schema.Field("_visuals", &SpinningStaffVisualController::_visuals);
    schema.Field("_animator", &SpinningStaffVisualController::_animator);
    schema.Field("_drawFeedback", &SpinningStaffVisualController::_drawFeedback);
    schema.Field("_retractFeedback", &SpinningStaffVisualController::_retractFeedback);
    schema.Field("_extendAnimationTime", &SpinningStaffVisualController::_extendAnimationTime).AtLeast(0.f);
    schema.Field("_retractAnimationTime", &SpinningStaffVisualController::_retractAnimationTime).AtLeast(0.f);
    schema.Field("_useFeedbackInsteadOfAnimation",
                 &SpinningStaffVisualController::_useFeedbackInsteadOfAnimation);
    schema.Field("_baseRotationSpeed", &SpinningStaffVisualController::_baseRotationSpeed);
    schema.Field("_percentOfAttackSpeedConvertedToRotationSpeed",
                 &SpinningStaffVisualController::_percentOfAttackSpeedConvertedToRotationSpeed);
    schema.Field("_loopingWhooshSound", &SpinningStaffVisualController::_loopingWhooshSound);
}

// The name is hashed on the first call and kept in a function-local static, so later calls only
// return the number.
std::int32_t SpinningStaffVisualController::Extend() {
    static const std::int32_t id = engine::Animator::StringToHash("Extend");
    return id;
}

std::int32_t SpinningStaffVisualController::Retract() {
    static const std::int32_t id = engine::Animator::StringToHash("Retract");
    return id;
}

void SpinningStaffVisualController::OnEnable() {
    if (SpinningStaffCooldownManager* manager = _manager.TryGet()) {
        manager->OnStaffFired().Add(this, &SpinningStaffVisualController::OnFire);
        manager->OnStaffDurationOver().Add(this, &SpinningStaffVisualController::OnRetract);
    }
}

void SpinningStaffVisualController::OnDisable() {
    if (engine::AudioSource* whoosh = _loopingWhooshSound.TryGet()) whoosh->Stop();
    if (SpinningStaffCooldownManager* manager = _manager.TryGet()) {
        manager->OnStaffFired().Remove(this, &SpinningStaffVisualController::OnFire);
        manager->OnStaffDurationOver().Remove(this, &SpinningStaffVisualController::OnRetract);
    }
    // The token is cancelled before the players are stopped. Stopping a player may let the task
    // that awaits it resume, and that task must then find its token cancelled, or it would report
    // a finished draw or put-away.
    foundation::TryCancel(_animation);
    StopIfPlaying(_drawFeedback);
    StopIfPlaying(_retractFeedback);
}

// --- Draw and put-away ---

void SpinningStaffVisualController::OnFire() {
    // The same order as in OnDisable: cancel first, then stop the opposite player, so that a
    // put-away cut short by a new draw does not raise _onRetractComplete.
    foundation::TryCancel(_animation);
    StopIfPlaying(_retractFeedback);
    // Nobody awaits the task; its result reaches the outside only through the completion event.
    ExtendStaffAnimation().Forget();
}

void SpinningStaffVisualController::OnRetract() {
    foundation::TryCancel(_animation);
    StopIfPlaying(_drawFeedback);
    RetractStaffAnimation().Forget();
}

engine::Task<> SpinningStaffVisualController::ExtendStaffAnimation() {
    if (co_await PlayStaffAnimation(_drawFeedback, Extend(), _extendAnimationTime)) _onExtendComplete.Raise();
}

engine::Task<> SpinningStaffVisualController::RetractStaffAnimation() {
    if (co_await PlayStaffAnimation(_retractFeedback, Retract(), _retractAnimationTime))
        _onRetractComplete.Raise();
}

engine::Task<bool>
SpinningStaffVisualController::PlayStaffAnimation(engine::Ref<engine::FeedbackPlayer> feedback,
                                                  std::int32_t trigger, float animationTime) {
    // The token is held in a local from before the first wait, so this task goes on watching its
    // own source after a later motion has put another one into _animation.
    const engine::CancellationToken token = foundation::GetCancellationTokenSource(*this, _animation);
    if (_useFeedbackInsteadOfAnimation) {
        // A player destroyed while it plays has nothing more to show: the animation is over.
        if (engine::FeedbackPlayer* player = feedback.TryGet())
            co_await foundation::FeedbackExtensions::PlayFeedbacksAsync(*player).SuppressCancellationThrow();
        // The player is not given the token, so cancellation is looked up only after the wait.
        // With no player set there is no wait, and the motion counts as finished at once. The
        // trigger and animationTime play no part in this mode.
        co_return !token.IsCancellationRequested();
    }
    if (engine::Animator* animator = _animator.TryGet()) animator->SetTrigger(trigger);
    // The suppressed wait yields true when it was cancelled, hence the negation. The delay runs
    // even without an animator, so the completion event still comes after animationTime.
    co_return !co_await engine::Delay(animationTime, token).SuppressCancellationThrow();
}

// --- The spin ---

void SpinningStaffVisualController::OnUpdate() {
    const SpinningStaffWeaponBehavior* staff = _weaponBehavior.TryGet();
    engine::SceneObject* visuals = _visuals.TryGet();
    if (!staff || !staff->IsActiveAndEnabled() || !visuals) return;
    // With 2 hits a second, a share of 0.5 and a frame of 0.02 s this gives 0.02, which turns the
    // default base speed of 360 into 7.2 degrees about z for the frame.
    const float turns = CurrentStats().weapon.staffHitsPerSecond *
                        _percentOfAttackSpeedConvertedToRotationSpeed * engine::Time::DeltaTime();
    const engine::Vector3 degrees = _baseRotationSpeed * turns;
    engine::Transform& transform = visuals->Transform();
    // The step is multiplied onto the current local rotation, so the angle carries on from frame
    // to frame and a new spin starts from where the last one stopped.
    transform.SetLocalRotation(transform.LocalRotation() * engine::Rotation::FromEuler(degrees));
}

} // namespace game::combat
