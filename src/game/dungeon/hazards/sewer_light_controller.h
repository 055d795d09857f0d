// SewerLightController: the sewer opening that a goo stream bursts out of,
// announcing and accompanying it. During the warning the opening glows up,
// starts the sound of goo rising and the eruption sound (each after its own
// offset) and swells so that the swelling ends with the warning. When the stream
// bursts out the opening snaps to its swollen size, flashes at full brightness
// and lets its light fade; while the stream narrows the rising sound fades out;
// once the stream has left, the opening contracts back to rest.
//
//   components:
//     SewerLightController:
//       _light: Glow
//       _emergeAudioSource: Emerge
//       _eruptionAudioSource: Eruption
//       _eruptionAudioPlayOffset: 0.6
//
// The swelling and contraction scale `_animatedTransform` (this object by
// default) relative to its scale at creation. Full glow is
// `_maxIntensityOverride`, or the light's authored intensity when that is 0 or
// less. A missing light, source or transform only drops its effect. All times
// are seconds of game time. Each kind of effect (light, delayed swelling,
// scale, rising sound, eruption sound, rising sound's fade) runs at most once:
// starting one ends the one running, where it stands. Room changes and the end
// of a run put everything back at rest, as do disabling and destroying.
#pragma once

#include <optional>

#include <engine/audio/audio_source.h>
#include <engine/content/schema.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/render/light.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <engine/tween/ease.h>
#include <foundation/tasks/child_cancellation_token_source.h>

namespace game::dungeon {

class SewerLightController final : public engine::Component {
public:
    static void Describe(engine::Schema<SewerLightController>& schema);

    /// A hazard's warning at this opening has begun and lasts `duration` seconds.
    void BeginWarningCharge(float duration);
    /// The hazard has just been placed at this opening.
    void OnStreamErupted();
    /// The stream starts to narrow: the rising sound fades out (one still waiting never starts).
    void FadeOutEmergeAudio();
    void OnStreamStartedNarrowingDown() { FadeOutEmergeAudio(); }
    /// The stream's tail has left the opening, or the stream was disabled.
    void OnStreamFullyExitedOpening();
    /// Contracts together with a narrowing stream.
    void SyncContractToStreamShrink(float duration, engine::Ease ease);
    /// Everything at rest: light off and disabled, sounds stopped, resting scale.
    void ResetVisualState();

    /// The full glow's intensity.
    float MaxIntensity() const noexcept { return _maxIntensity; }
    engine::Vector3 OriginalScale() const noexcept { return _originalScale; }
    engine::Vector3 ExpandedScale() const noexcept { return _expandedScale; }

private:
    using Source = std::optional<foundation::ChildCancellationTokenSource>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Ends the effect of a kind: cancelled, disposed and cleared.
    static void Cancel(Source& source);
    /// A fresh token for an effect of a kind, after ending the one running.
    engine::CancellationToken Restart(Source& source);
    engine::Transform* AnimatedTransform() const;

    // The light and the scale.
    void AnimateLightIntensity(float from, float to, float duration);
    void SetIntensity(float value);
    void FadeOut(float duration);
    void ScheduleExpand(float warningDuration);
    void AnimateScale(engine::Vector3 from, engine::Vector3 to, float duration, engine::Ease ease);
    void ContractTo(float duration, engine::Ease ease);
    void ResetScale();
    engine::Task<> AnimateLightIntensityAsync(float from, float to, float duration,
                                              engine::CancellationToken token);
    engine::Task<> RunDelayedExpandAsync(float delay, engine::CancellationToken token);
    engine::Task<> AnimateScaleAsync(engine::Vector3 from, engine::Vector3 to, float duration,
                                     engine::Ease ease, engine::CancellationToken token);

    // The sounds.
    void PlayEmergeAudio();
    void PlayEruptionAudio();
    void FadeEmergeAudio(float from, float to, float duration, bool stopAtEnd);
    void ResetAudioState();
    engine::Task<> PlayEmergeAudioAsync(engine::CancellationToken token);
    engine::Task<> PlayEruptionAudioAsync(engine::CancellationToken token);
    engine::Task<> FadeEmergeAudioAsync(float from, float to, float duration, bool stopAtEnd,
                                        engine::CancellationToken token);

    void CancelLightAnimation() { Cancel(_lightAnimationCancellationTokenSource); }
    void CancelDelayedExpand() { Cancel(_delayedExpandCancellationTokenSource); }
    void CancelScaleAnimation() { Cancel(_scaleAnimationCancellationTokenSource); }
    void CancelEmergeAudio() { Cancel(_emergeAudioCancellationTokenSource); }
    void CancelEruptionAudio() { Cancel(_eruptionAudioCancellationTokenSource); }
    void CancelEmergeAudioFade() { Cancel(_emergeAudioFadeCancellationTokenSource); }

    // References.
    engine::Ref<engine::SceneObject> _animatedTransform;
    engine::Ref<engine::Light> _light;
    engine::Ref<engine::AudioSource> _emergeAudioSource;
    engine::Ref<engine::AudioSource> _eruptionAudioSource;
    // Audio: offsets from the warning's start, volumes 0 to 1, fades in seconds.
    float _emergeAudioPlayOffset = 0.f;
    float _eruptionAudioPlayOffset = 0.f;
    float _emergeAudioVolume = 1.f;
    float _eruptionAudioVolume = 1.f;
    float _emergeAudioFadeInDuration = 0.1f;
    float _emergeAudioFadeOutDuration = 0.25f;
    // Light.
    float _fadeOutDuration = 0.15f;
    float _maxIntensityOverride = 0.f;
    // Entrance scale.
    engine::Vector3 _expandedScaleMultiplier{1.15f, 1.15f, 1.f};
    float _expandDuration = 0.2f;
    float _contractDuration = 0.4f;
    engine::Ease _expandEase = engine::Ease::OutBack;
    engine::Ease _contractEase = engine::Ease::OutCubic;

    float _maxIntensity = 0.f;
    engine::Vector3 _originalScale{1.f};
    engine::Vector3 _expandedScale{1.f};

    Source _lightAnimationCancellationTokenSource;
    Source _delayedExpandCancellationTokenSource;
    Source _scaleAnimationCancellationTokenSource;
    Source _emergeAudioCancellationTokenSource;
    Source _eruptionAudioCancellationTokenSource;
    Source _emergeAudioFadeCancellationTokenSource;
};

} // namespace game::dungeon
