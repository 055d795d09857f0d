// The feedback types that content can author: the components FeedbackPlayer
// and CameraShaker, the enums FeedbackTime and ParticlesAction, and the
// engine's steps (tween_steps.h, action_steps.h), each under its type's name
// ("ScaleStep", "HoldStep").
#pragma once

namespace engine {

class ContentRegistry;

/// Registers the feedback types; raises ArgumentError when one of them is registered already.
/// Steps use the tween records and enums, which RegisterTweenTypes registers.
void RegisterFeedbackTypes(ContentRegistry& registry);

} // namespace engine
