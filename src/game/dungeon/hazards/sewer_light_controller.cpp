/*
 * Drives one light, one scaled object and two sounds through short cancellable tasks, each kind
 * owning its own cancellation slot. Hazards call in the order of the stream's life: warning,
 * eruption, narrowing, exit; each call replaces the tasks it conflicts with and starts from the
 * current value, so an interrupted effect continues without a jump. ResetVisualState is the common
 * way back to rest, used at creation, on disable and destroy, and by the run events subscribed to
 * while enabled.
 */
#include <algorithm>

#include <engine/core/time.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <engine/tween/tween_builder.h>
#include <game/dungeon/hazards/sewer_light_controller.h>
#include <game/flow/run_manager.h>

namespace game::dungeon {

namespace {
/// The swelling's length when the stream bursts out before the warning's swelling began.
constexpr float ERUPTION_SNAP_DURATION = 0.05f;
/// Below this the light counts as off.
constexpr float LIT_THRESHOLD = 0.001f;
} // namespace

void SewerLightController::Describe(engine::Schema<SewerLightController>& schema) {
    using S = SewerLightController;
    schema.Field("_animatedTransform", &S::_animatedTransform);
    schema.Field("_light", &S::_light);
    schema.Field("_emergeAudioSource", &S::_emergeAudioSource);
    schema.Field("_eruptionAudioSource", &S::_eruptionAudioSource);
    schema.Field("_emergeAudioPlayOffset", &S::_emergeAudioPlayOffset).AtLeast(0.f);
    schema.Field("_eruptionAudioPlayOffset", &S::_eruptionAudioPlayOffset).AtLeast(0.f);
    schema.Field("_emergeAudioVolume", &S::_emergeAudioVolume).AtLeast(0.f).AtMost(1.f);
    schema.Field("_eruptionAudioVolume", &S::_eruptionAudioVolume).AtLeast(0.f).AtMost(1.f);
    schema.Field("_emergeAudioFadeInDuration", &S::_emergeAudioFadeInDuration).AtLeast(0.f);
    schema.Field("_emergeAudioFadeOutDuration", &S::_emergeAudioFadeOutDuration).AtLeast(0.f);
    schema.Field("_fadeOutDuration", &S::_fadeOutDuration).AtLeast(0.f);
    schema.Field("_maxIntensityOverride", &S::_maxIntensityOverride).AtLeast(0.f);
    schema.Field("_expandedScaleMultiplier", &S::_expandedScaleMultiplier);
    schema.Field("_expandDuration", &S::_expandDuration).AtLeast(0.f);
    schema.Field("_contractDuration", &S::_contractDuration).AtLeast(0.f);
    schema.Field("_expandEase", &S::_expandEase);
    schema.Field("_contractEase", &S::_contractEase);
    schema.Operation("ResetVisualState", &S::ResetVisualState);
}

// --- Lifecycle ---

void SewerLightController::OnCreate() {
    // The default has to be filled in before the scale is read, since AnimatedTransform resolves
    // through this reference.
    if (!_animatedTransform) _animatedTransform = &Object();
    if (const engine::Transform* animated = AnimatedTransform()) _originalScale = animated->LocalScale();
    // Computed once from the resting scale: a rest of 1 with a multiplier of 1.15 swells to 1.15.
    // Later changes to the multiplier do not reach it.
    _expandedScale = _originalScale * _expandedScaleMultiplier;
    const engine::Light* light = _light.TryGet();
    // The authored intensity must be read before ResetVisualState below, which sets the light to
    // 0; read afterwards, full glow would be 0 as well.
    _maxIntensity = light && _maxIntensityOverride <= 0.f ? light->Intensity() : _maxIntensityOverride;
    ResetVisualState();
}

void SewerLightController::OnEnable() {
    flow::RunManager::DuringLevelTransition.Add(this, &SewerLightController::ResetVisualState);
    flow::RunManager::OnRunEnded.Add(this, &SewerLightController::ResetVisualState);
}

void SewerLightController::OnDisable() {
    flow::RunManager::DuringLevelTransition.Remove(this, &SewerLightController::ResetVisualState);
    flow::RunManager::OnRunEnded.Remove(this, &SewerLightController::ResetVisualState);
    // Besides restoring the resting look, this cancels the running tasks, which would otherwise
    // keep writing to the light, scale and sounds of a disabled object.
    ResetVisualState();
}

void SewerLightController::OnDestroy() {
    flow::RunManager::DuringLevelTransition.Remove(this, &SewerLightController::ResetVisualState);
    flow::RunManager::OnRunEnded.Remove(this, &SewerLightController::ResetVisualState);
    ResetVisualState();
}

// Empties the slot before cancelling. Code that runs in response to the cancellation then finds
// the slot free, and a source it puts there is not the one disposed here.
void SewerLightController::Cancel(Source& source) {
    if (!source) return;
    foundation::ChildCancellationTokenSource ending = std::move(*source);
    source.reset();
    ending.Cancel();
    ending.Dispose();
}

// Every effect task gets its token here, which is what keeps each kind down to one running task.
engine::CancellationToken SewerLightController::Restart(Source& source) {
    Cancel(source);
    return foundation::GetCancellationTokenSource(*this, source);
}

engine::Transform* SewerLightController::AnimatedTransform() const {
    engine::SceneObject* animated = _animatedTransform.TryGet();
    return animated ? &animated->Transform() : nullptr;
}

// --- What the hazards call ---

void SewerLightController::BeginWarningCharge(float duration) {
    PlayEmergeAudio();
    PlayEruptionAudio();
    // Starts from the present intensity rather than 0, so a warning that begins during a fade-out
    // rises from where the light stands.
    if (const engine::Light* light = _light.TryGet())
        AnimateLightIntensity(light->Intensity(), _maxIntensity, duration);
    ScheduleExpand(duration);
}

void SewerLightController::OnStreamErupted() {
    // A swelling still waiting for its delay would otherwise start after the burst and replace the
    // snap or the contraction.
    CancelDelayedExpand();
    // The authored duration wins when it is shorter than the snap: 0.2 s becomes 0.05 s, while
    // 0.03 s stays 0.03 s.
    if (const engine::Transform* animated = AnimatedTransform())
        AnimateScale(animated->LocalScale(), _expandedScale,
                     std::min(_expandDuration, ERUPTION_SNAP_DURATION), _expandEase);
    // The warning's glow must end before full intensity is set, or its next frame would overwrite
    // the flash. FadeOut then reads this full value as its starting point, so it has to come last.
    if (_light) {
        CancelLightAnimation();
        SetIntensity(_maxIntensity);
    }
    FadeOut(_fadeOutDuration);
}

void SewerLightController::OnStreamFullyExitedOpening() {
    ContractTo(_contractDuration, _contractEase);
}

void SewerLightController::SyncContractToStreamShrink(float duration, engine::Ease ease) {
    ContractTo(duration, ease);
}

void SewerLightController::ResetVisualState() {
    CancelLightAnimation();
    CancelDelayedExpand();
    CancelScaleAnimation();
    ResetAudioState();
    SetIntensity(0.f);
    ResetScale();
}

// --- The light ---

void SewerLightController::AnimateLightIntensity(float from, float to, float duration) {
    // Cancels even when the duration is 0, since an older animation would otherwise overwrite the
    // value set directly below.
    CancelLightAnimation();
    if (duration <= 0.f) {
        SetIntensity(to);
        return;
    }
    AnimateLightIntensityAsync(from, to, duration, Restart(_lightAnimationCancellationTokenSource)).Forget();
}

engine::Task<> SewerLightController::AnimateLightIntensityAsync(float from, float to, float duration,
                                                                engine::CancellationToken token) {
    float elapsed = 0.f;
    while (elapsed < duration && !token.IsCancellationRequested()) {
        // Time is added before the value is written, so the first step already moves: from 0 to 2
        // over 0.5 s, a frame of 0.1 s writes 0.4.
        elapsed += engine::Time::DeltaTime();
        SetIntensity(from + (to - from) * std::clamp(elapsed / duration, 0.f, 1.f));
        if (co_await engine::NextFrame(token).SuppressCancellationThrow()) co_return;
    }
    // Lands exactly on the end value. A cancelled animation skips this and leaves the intensity to
    // whatever replaced it.
    if (!token.IsCancellationRequested()) SetIntensity(to);
}

void SewerLightController::SetIntensity(float value) {
    engine::Light* light = _light.TryGet();
    if (!light) return;
    light->SetIntensity(value);
    // The light is switched by its value, so a fade that reaches 0 also disables it and the next
    // rise enables it again.
    light->SetEnabled(value > LIT_THRESHOLD);
}

void SewerLightController::FadeOut(float duration) {
    if (const engine::Light* light = _light.TryGet())
        AnimateLightIntensity(light->Intensity(), 0.f, duration);
}

// --- The scale ---

void SewerLightController::ScheduleExpand(float warningDuration) {
    CancelDelayedExpand();
    // The swelling starts late enough to end with the warning.
    const float delay = std::max(0.f, warningDuration - _expandDuration);
    // With a swelling of 0.2 s, a warning of 1 s waits 0.8 s first. A warning of 0.1 s gives a
    // delay of 0, and the swelling starts at once at its full length.
    if (delay > 0.f) {
        RunDelayedExpandAsync(delay, Restart(_delayedExpandCancellationTokenSource)).Forget();
        return;
    }
    if (const engine::Transform* animated = AnimatedTransform())
        AnimateScale(animated->LocalScale(), _expandedScale, _expandDuration, _expandEase);
}

engine::Task<> SewerLightController::RunDelayedExpandAsync(float delay, engine::CancellationToken token) {
    if (co_await engine::Delay(delay, token).SuppressCancellationThrow()) co_return;
    // The starting scale is read after the delay, because a contraction may have moved it since
    // the warning began.
    if (const engine::Transform* animated = AnimatedTransform())
        AnimateScale(animated->LocalScale(), _expandedScale, _expandDuration, _expandEase);
}

void SewerLightController::ContractTo(float duration, engine::Ease ease) {
    // Without this, a swelling still waiting would open the sewer again after the contraction.
    CancelDelayedExpand();
    if (const engine::Transform* animated = AnimatedTransform())
        AnimateScale(animated->LocalScale(), _originalScale, duration, ease);
}

void SewerLightController::AnimateScale(engine::Vector3 from, engine::Vector3 to, float duration,
                                        engine::Ease ease) {
    CancelScaleAnimation();
    engine::Transform* animated = AnimatedTransform();
    if (!animated) return;
    if (duration <= 0.f) {
        animated->SetLocalScale(to);
        return;
    }
    AnimateScaleAsync(from, to, duration, ease, Restart(_scaleAnimationCancellationTokenSource)).Forget();
}

engine::Task<> SewerLightController::AnimateScaleAsync(engine::Vector3 from, engine::Vector3 to,
                                                       float duration, engine::Ease ease,
                                                       engine::CancellationToken token) {
    constexpr auto SET_SCALE = [](engine::SceneObject& object, const engine::Vector3& scale) {
        object.Transform().SetLocalScale(scale);
    };
    // The tween writes through the bound object reference, using the setter above to apply each
    // interpolated scale.
    const engine::TweenHandle tween =
        engine::Tween(from, to, duration).Ease(ease).Bind(_animatedTransform, SET_SCALE);
    try {
        co_await tween.Await(token);
    } catch (const engine::OperationCanceledError&) {
        // Cancelled: the scale stays where it stands.
    }
}

void SewerLightController::ResetScale() {
    if (engine::Transform* animated = AnimatedTransform()) animated->SetLocalScale(_originalScale);
}

} // namespace game::dungeon
