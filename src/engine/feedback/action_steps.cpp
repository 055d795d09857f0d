/*
 * Carries out the steps that act at a single moment: the player calls OnPlay when a step falls
 * due, and the step passes its authored fields on to the sound, particle, shake, animator, object
 * or wiring call. Nothing here waits or tracks progress. Only SetActiveStep keeps state between
 * calls, a flag stored by OnInitialize and written back by OnRestore.
 */
#include <algorithm>

#include <engine/feedback/action_steps.h>
#include <engine/feedback/camera_shaker.h>
#include <engine/feedback/sound_manager.h>

namespace engine {

void SoundStep::Describe(Schema<SoundStep>& schema) {
    DescribeStep(schema);
    schema.Field("clip", &SoundStep::clip);
    schema.Field("group", &SoundStep::group);
    schema.Field("volume", &SoundStep::volume).AtLeast(0.f);
    schema.Field("pitch", &SoundStep::pitch).AtLeast(0.f);
}

void SoundStep::OnPlay(FeedbackPlayer& /*player*/, const FeedbackPlay& play) {
    OneShot options;
    options.group = group;
    // The floor catches a negative intensity, which the field's own minimum cannot. There is no
    // ceiling here: volume 0.8 at intensity 1.5 asks for 1.2.
    options.volume = std::max(0.f, volume * play.intensity);
    options.pitch = pitch;
    SoundManager::PlayEffect(clip, options);
}

void ParticlesStep::Describe(Schema<ParticlesStep>& schema) {
    DescribeStep(schema);
    schema.Field("target", &ParticlesStep::target);
    schema.Field("action", &ParticlesStep::action);
    schema.Field("withChildren", &ParticlesStep::withChildren);
}

void ParticlesStep::OnPlay(FeedbackPlayer& player, const FeedbackPlay& /*play*/) {
    // The player's own particle system stands in only for an unset target; a target that was set
    // but resolves to null makes the step do nothing.
    ParticleSystem* system = target.IsUnset() ? player.GetComponent<ParticleSystem>() : target.TryGet();
    if (!system) return;
    switch (action) {
    case ParticlesAction::Play:
        system->Play(withChildren);
        break;
    case ParticlesAction::Stop:
        system->Stop(withChildren, ParticleStopBehavior::StopEmitting);
        break;
    case ParticlesAction::StopAndClear:
        system->Stop(withChildren, ParticleStopBehavior::StopEmittingAndClear);
        break;
    }
}

void CameraShakeStep::Describe(Schema<CameraShakeStep>& schema) {
    DescribeStep(schema);
    schema.Field("duration", &CameraShakeStep::duration).AtLeast(0.f);
    schema.Field("amplitude", &CameraShakeStep::amplitude).AtLeast(0.f);
    schema.Field("frequency", &CameraShakeStep::frequency).AtLeast(0.f);
}

void CameraShakeStep::OnPlay(FeedbackPlayer& /*player*/, const FeedbackPlay& play) {
    // At intensity 0 the amplitude is 0, which CameraShaker's own ShakeCamera ignores, so a shake
    // already running goes on.
    CameraShaker::Shake({duration, amplitude * play.intensity, frequency, play.time == FeedbackTime::Real});
}

void AnimatorStep::Describe(Schema<AnimatorStep>& schema) {
    DescribeStep(schema);
    schema.Field("target", &AnimatorStep::target);
    schema.Field("trigger", &AnimatorStep::trigger).Required();
}

void AnimatorStep::OnPlay(FeedbackPlayer& player, const FeedbackPlay& /*play*/) {
    Animator* animator = target.IsUnset() ? player.GetComponent<Animator>() : target.TryGet();
    if (animator) animator->SetTrigger(trigger);
}

void SetActiveStep::Describe(Schema<SetActiveStep>& schema) {
    DescribeStep(schema);
    schema.Field("target", &SetActiveStep::target);
    schema.Field("value", &SetActiveStep::value);
}

SceneObject* SetActiveStep::Resolve(FeedbackPlayer& player) const {
    return target.IsUnset() ? &player.Object() : target.TryGet();
}

void SetActiveStep::OnInitialize(FeedbackPlayer& player) {
    const SceneObject* object = Resolve(player);
    // Empty when no object was found, so that OnRestore can tell a flag never read from a stored
    // false.
    _initial.value = object ? std::optional<bool>(object->ActiveSelf()) : std::nullopt;
}

void SetActiveStep::OnPlay(FeedbackPlayer& player, const FeedbackPlay& /*play*/) {
    // Deactivating the player's own object stops the player, so the steps still to come in that
    // run do not start.
    if (SceneObject* object = Resolve(player)) object->SetActive(value);
}

void SetActiveStep::OnRestore(FeedbackPlayer& player) {
    SceneObject* object = Resolve(player);
    if (object && _initial.value) object->SetActive(*_initial.value);
}

void CallStep::Describe(Schema<CallStep>& schema) {
    DescribeStep(schema);
    schema.Field("calls", &CallStep::calls);
}

void CallStep::OnPlay(FeedbackPlayer& /*player*/, const FeedbackPlay& /*play*/) {
    calls.Invoke();
}

void DestroyStep::Describe(Schema<DestroyStep>& schema) {
    DescribeStep(schema);
    schema.Field("target", &DestroyStep::target);
}

void DestroyStep::OnPlay(FeedbackPlayer& player, const FeedbackPlay& /*play*/) {
    // Tests for unset rather than null, so a set target that is already gone never causes the
    // player's own object to be destroyed instead.
    if (target.IsUnset()) {
        Destroy(player.Object());
    } else {
        Destroy(target);
    }
}

} // namespace engine
