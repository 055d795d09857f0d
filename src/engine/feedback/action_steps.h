// The steps that act at one moment (the camera shake then runs for its
// duration):
//
//   SoundStep        plays a clip as a sound effect; the play's intensity scales its volume
//   ParticlesStep    plays a particle system, or stops its emitting (the live particles
//                    finish) or stops and clears it; with its children unless told otherwise
//   CameraShakeStep  asks the cameras' shakers to shake (camera_shaker.h); the intensity
//                    scales its amplitude, and it shakes on the player's clock
//   SetActiveStep    activates or deactivates an object; RestoreInitialValues puts back the
//                    flag the object had when the player initialised
//   AnimatorStep     sets a trigger of an animator (a pose that plays once, as a flinch)
//   CallStep         calls wired operations (wiring.h)
//   DestroyStep      destroys an object
//   HoldStep         pauses the player until Resume (see feedback_player.h)
//
//   - SoundStep: { clip: sounds/hit, group: audio/sfx, volume: 0.8, pitch: 1.1 }
//   - ParticlesStep: { target: Sparks, action: StopAndClear, withChildren: false }
//   - CameraShakeStep: { duration: 0.3, amplitude: 0.15, frequency: 25 }
//   - SetActiveStep: { target: Slides/Second, value: true }
//   - AnimatorStep: { target: Sprite, trigger: Hurt }
//   - CallStep: { calls: [{ target: ., component: Door, operation: Open }] }
//   - DestroyStep: { target: ., delay: 0.5 }
//   - HoldStep:
//
// A step without a `target` works on the player's own object (for particles, the particle
// system on it).
#pragma once

#include <optional>
#include <string>

#include <engine/animation/animator.h>
#include <engine/audio/audio_clip.h>
#include <engine/audio/mixer_group.h>
#include <engine/content/wiring.h>
#include <engine/feedback/feedback_player.h>
#include <engine/render/particles/particle_system.h>
#include <engine/scene/scene_object.h>

namespace engine {

class SoundStep final : public FeedbackStepOf<SoundStep> {
public:
    static void Describe(Schema<SoundStep>& schema);

    AudioClip clip;
    Ref<MixerGroup> group; ///< None: straight to the output.
    float volume = 1.f;
    float pitch = 1.f;

private:
    void OnPlay(FeedbackPlayer& player, const FeedbackPlay& play) override;
};

enum class ParticlesAction : std::uint8_t { Play, Stop, StopAndClear };

class ParticlesStep final : public FeedbackStepOf<ParticlesStep> {
public:
    static void Describe(Schema<ParticlesStep>& schema);

    Ref<ParticleSystem> target;
    ParticlesAction action = ParticlesAction::Play;
    bool withChildren = true;

private:
    void OnPlay(FeedbackPlayer& player, const FeedbackPlay& play) override;
};

class CameraShakeStep final : public FeedbackStepOf<CameraShakeStep> {
public:
    static void Describe(Schema<CameraShakeStep>& schema);

    float duration = 0.2f;  ///< Seconds.
    float amplitude = 0.1f; ///< World units.
    float frequency = 20.f; ///< Wanders per second.

    float Duration() const override { return duration; }

private:
    void OnPlay(FeedbackPlayer& player, const FeedbackPlay& play) override;
};

class AnimatorStep final : public FeedbackStepOf<AnimatorStep> {
public:
    static void Describe(Schema<AnimatorStep>& schema);

    Ref<Animator> target; ///< Unset: the animator on the player's own object.
    std::string trigger;

private:
    void OnPlay(FeedbackPlayer& player, const FeedbackPlay& play) override;
};

class SetActiveStep final : public FeedbackStepOf<SetActiveStep> {
public:
    static void Describe(Schema<SetActiveStep>& schema);

    Ref<SceneObject> target;
    bool value = true; ///< The object's own active flag after the step.

private:
    void OnInitialize(FeedbackPlayer& player) override;
    void OnPlay(FeedbackPlayer& player, const FeedbackPlay& play) override;
    void OnRestore(FeedbackPlayer& player) override;
    SceneObject* Resolve(FeedbackPlayer& player) const;

    Transient<std::optional<bool>> _initial;
};

class CallStep final : public FeedbackStepOf<CallStep> {
public:
    static void Describe(Schema<CallStep>& schema);

    Wiring calls;

private:
    void OnPlay(FeedbackPlayer& player, const FeedbackPlay& play) override;
};

class DestroyStep final : public FeedbackStepOf<DestroyStep> {
public:
    static void Describe(Schema<DestroyStep>& schema);

    Ref<SceneObject> target;

private:
    void OnPlay(FeedbackPlayer& player, const FeedbackPlay& play) override;
};

class HoldStep final : public FeedbackStepOf<HoldStep> {
public:
    /// A hold has no delay of its own: it comes once the steps before it have ended.
    static void Describe(Schema<HoldStep>& schema) { schema.Field("active", &FeedbackStep::active); }

    bool IsHold() const noexcept override { return true; }

private:
    void OnPlay(FeedbackPlayer& /*player*/, const FeedbackPlay& /*play*/) override {}
};

} // namespace engine
