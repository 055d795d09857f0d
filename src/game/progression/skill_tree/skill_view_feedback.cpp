// The node view's feedback: the failed-purchase shake and sound, the purchase
// and reveal effects, the white flash, and the animated part's base pose.
#include <algorithm>
#include <numbers>

#include <engine/audio/mixer_group.h>
#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/feedback/sound_manager.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <engine/tasks/waits.h>
#include <engine/tween/tween_builder.h>
#include <engine/ui/rect_transform.h>
#include <game/kitchen/interaction/rising_interaction_sound_manager.h>
#include <game/progression/skill_tree/skill_tree_screen.h>
#include <game/progression/skill_tree/skill_view.h>

namespace game::progression {

// ---- Motion target ----------------------------------------------------------------------------

void SkillView::CacheMotionTargetState() {
    // The rest pose is taken once, so this must run before anything moves the target. Taken again
    // in mid-shake or after a scale change, it would make that passing pose the one restored
    // later.
    if (_hasCachedMotionTargetState) return;
    const engine::Transform& target = MotionTarget().Transform();
    _motionTargetBaseLocalPosition = target.LocalPosition();
    _motionTargetBaseScale = target.LocalScale();
    _motionTargetBaseRotationZ = target.LocalEulerAngles().z;
    _hasCachedMotionTargetState = true;
}

void SkillView::PrepareMotionTarget(engine::Vector2 scale, float rotationZ) {
    CacheMotionTargetState();
    engine::Transform& target = MotionTarget().Transform();
    // The given scale has only x and y, so the target keeps its own z scale. Likewise only the z
    // angle is replaced below.
    target.SetLocalScale({scale.x, scale.y, target.LocalScale().z});
    const engine::Vector3 euler = target.LocalEulerAngles();
    target.SetLocalEulerAngles({euler.x, euler.y, rotationZ});
}

void SkillView::ResetMotionTargetPresentation() {
    CacheMotionTargetState();
    engine::Transform& target = MotionTarget().Transform();
    // Position is restored as well, although PrepareMotionTarget never changes it, because the
    // shake does. If no pose was cached before, the call above caches the present one and this
    // changes nothing.
    target.SetLocalPosition(_motionTargetBaseLocalPosition);
    target.SetLocalScale(_motionTargetBaseScale);
    const engine::Vector3 euler = target.LocalEulerAngles();
    target.SetLocalEulerAngles({euler.x, euler.y, _motionTargetBaseRotationZ});
}

// ---- Failed purchase --------------------------------------------------------------------------

void SkillView::PlayFailedPurchaseFeedback() {
    // The shake runs on unawaited, so the sound starts with it. Only the sound has a cooldown:
    // quick repeated failures restart the shake each time but may stay silent.
    FailedPurchaseShake().Forget();
    PlayFailedPurchaseSound();
}

engine::Task<> SkillView::FailedPurchaseShake() {
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!(_failedPurchaseShakeDuration > 0.f) || !(_failedPurchaseShakeDistance > 0.f)) co_return;
    CacheMotionTargetState();
    // A shake still running ends here, back at the base position, and this one starts from it.
    _failedPurchaseShakeHandle.Cancel();
    // Held as a reference across the wait, because the object can be destroyed before the tween
    // ends. TryGet then gives null and the final reset is skipped.
    const engine::Ref<engine::SceneObject> target(&MotionTarget());
    target->Transform().SetLocalPosition(_motionTargetBaseLocalPosition);
    const auto step = [](SkillView& view, const float& progress) { view.ApplyShake(progress); };
    _failedPurchaseShakeHandle = engine::Tween(0.f, 1.f, _failedPurchaseShakeDuration)
                                     .Ease(_failedPurchaseShakeEase)
                                     .Time(engine::TweenTime::Real)
                                     .Bind(engine::Ref<SkillView>(this), step);
    try {
        co_await _failedPurchaseShakeHandle.Await(DestructionToken());
    } catch (const engine::OperationCanceledError&) {
        // Put back below like a finished shake.
    }
    if (engine::SceneObject* still = target.TryGet())
        still->Transform().SetLocalPosition(_motionTargetBaseLocalPosition);
}

void SkillView::ApplyShake(float progress) {
    constexpr float TURN = 2.f * std::numbers::pi_v<float>;
    const engine::Vector3 base = _motionTargetBaseLocalPosition;
    // The sway fades linearly while the sine makes the set number of full swings, so a whole
    // number of them starts and ends at offset 0 without a jump. With distance 10 and 3
    // oscillations, progress 0.25 gives 10 * 0.75 * sin(1.5 pi) = -7.5. It is added to the cached
    // base, not to the current position, so offsets never build up.
    const float sway = _failedPurchaseShakeDistance * (1.f - progress) *
                       std::sin(progress * TURN * static_cast<float>(_failedPurchaseShakeOscillations));
    MotionTarget().Transform().SetLocalPosition({base.x + sway, base.y, base.z});
}

void SkillView::PlayFailedPurchaseSound() {
    if (!_failedPurchaseAudioClip) return;
    const float now = engine::Time::RealTime();
    // A skipped sound leaves the stored time alone, so a steady run of failures is still heard
    // once per cooldown. The initial time of minus infinity lets the first one through.
    if (now - _lastFailedPurchaseSoundTime < _failedPurchaseSoundCooldown) return;
    _lastFailedPurchaseSoundTime = now;
    engine::OneShot options;
    options.group = _failedPurchaseAudioGroup;
    options.volume = _failedPurchaseVolume;
    // Ordering the two pitches lets them be authored either way round; equal values give a fixed
    // pitch.
    options.pitch = engine::Random::Range(std::min(_failedPurchaseMinPitch, _failedPurchaseMaxPitch),
                                          std::max(_failedPurchaseMinPitch, _failedPurchaseMaxPitch));
    options.priority = engine::AudioSystem::DEFAULT_PRIORITY;
    engine::SoundManager::PlayEffect(_failedPurchaseAudioClip, options);
}

// ---- Purchase, reveal and flash ---------------------------------------------------------------

void SkillView::PlayPurchaseFeedback() {
    if (SkillTree* screen = _skillTree.TryGet())
        screen->PlayPurchaseEffect(*this, IsBigSkill() || IsRareSkill());
    QueueFlashOverlay();
}

void SkillView::PlayRevealFeedback() {
    // Only the effect needs the screen; the sound and the flash play without it.
    if (SkillTree* screen = _skillTree.TryGet()) screen->PlayRevealEffect(*this);
    kitchen::RisingInteractionSoundManager::Play(kitchen::SoundType::SkillAppeared);
    QueueFlashOverlay();
}

void SkillView::PlayWhiteFlashFeedback() {
    QueueFlashOverlay();
}

void SkillView::QueueFlashOverlay() {
    // Flashes queued in a row add up.
    const float now = engine::Time::RealTime();
    // With a duration of 0.1, flashes at 5.00 and 5.04 move the end to 5.10 and then to 5.20. An
    // end already in the past is replaced by the present time, so a late flash still gets its full
    // length.
    _flashOverlayVisibleUntil = std::max(now, _flashOverlayVisibleUntil) + _revealFlashDuration;
    ShowFlashOverlay(true);
    // A running routine reads the end time anew each frame, so moving that time is enough and no
    // second loop is started.
    if (_flashOverlayRoutine && !_flashOverlayRoutine->IsCancellationRequested()) return;
    _flashOverlayRoutine.emplace();
    FlashOverlayRoutine(_flashOverlayRoutine->Token()).Forget();
}

engine::Task<> SkillView::FlashOverlayRoutine(engine::CancellationToken token) {
    while (!_revealPendingHidden && engine::Time::RealTime() < _flashOverlayVisibleUntil) {
        // On cancellation it leaves without touching the overlay or the source, which EndFlash
        // handles itself.
        if (co_await engine::NextFrame(token).SuppressCancellationThrow()) co_return;
    }
    ShowFlashOverlay(false);
    // The empty source tells QueueFlashOverlay that no loop is running. If it stayed set, the next
    // flash would start no routine and its overlay would not be hidden again.
    _flashOverlayRoutine.reset();
}

void SkillView::ShowFlashOverlay(bool shown) {
    // A node still waiting for its reveal keeps the overlay off, even when a flash is requested.
    if (engine::SceneObject* overlay = _flashingWhiteOverlay.TryGet())
        overlay->SetActive(shown && !_revealPendingHidden);
}

void SkillView::EndFlash() {
    // Cleared so that the next flash counts from its own start and not from time left over here.
    _flashOverlayVisibleUntil = 0.f;
    if (_flashOverlayRoutine) {
        // Taken out first: the routine's unwinding must find no source to reset.
        std::optional<engine::CancellationTokenSource> routine = std::move(_flashOverlayRoutine);
        _flashOverlayRoutine.reset();
        routine->Cancel();
    }
    ShowFlashOverlay(false);
}

} // namespace game::progression
