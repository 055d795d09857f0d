/*
 * Fills the given registry with the feedback enums, components and steps under the names content
 * uses. Steps go through RegisterFeedbackStep, which adds the record to this registry and the
 * maker to the table of the whole process.
 */
#include <engine/content/content_registry.h>
#include <engine/feedback/action_steps.h>
#include <engine/feedback/camera_shaker.h>
#include <engine/feedback/feedback_types.h>
#include <engine/feedback/tween_steps.h>

namespace engine {

void RegisterFeedbackTypes(ContentRegistry& registry) {
    // The strings are the spellings content writes, so changing one breaks the content that uses
    // it.
    registry.AddEnum<FeedbackTime>("FeedbackTime",
                                   {{"Scaled", FeedbackTime::Scaled}, {"Real", FeedbackTime::Real}});
    registry.AddEnum<ParticlesAction>("ParticlesAction", {{"Play", ParticlesAction::Play},
                                                          {"Stop", ParticlesAction::Stop},
                                                          {"StopAndClear", ParticlesAction::StopAndClear}});
    registry.AddComponent<FeedbackPlayer>("FeedbackPlayer");
    registry.AddComponent<CameraShaker>("CameraShaker");
    // A new engine step needs a line here: AddRecord alone would leave it without a maker, and
    // reading it would fail as an unknown step.
    RegisterFeedbackStep<ScaleStep>(registry, "ScaleStep");
    RegisterFeedbackStep<MoveStep>(registry, "MoveStep");
    RegisterFeedbackStep<RotateStep>(registry, "RotateStep");
    RegisterFeedbackStep<TintStep>(registry, "TintStep");
    RegisterFeedbackStep<OpacityStep>(registry, "OpacityStep");
    RegisterFeedbackStep<SoundStep>(registry, "SoundStep");
    RegisterFeedbackStep<ParticlesStep>(registry, "ParticlesStep");
    RegisterFeedbackStep<CameraShakeStep>(registry, "CameraShakeStep");
    RegisterFeedbackStep<SetActiveStep>(registry, "SetActiveStep");
    RegisterFeedbackStep<AnimatorStep>(registry, "AnimatorStep");
    RegisterFeedbackStep<CallStep>(registry, "CallStep");
    RegisterFeedbackStep<DestroyStep>(registry, "DestroyStep");
    RegisterFeedbackStep<HoldStep>(registry, "HoldStep");
}

} // namespace engine
