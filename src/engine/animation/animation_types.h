// The authorable types of animation: the data assets AnimationClip and
// AnimatorController with their records, the components Animator and
// ClipPlayer, the enums AnimatorParameterType and AnimatorConditionMode, and
// the engine's animated properties (animated_property.h).
#pragma once

namespace engine {

class ContentRegistry;

/// Registers the animation types; raises ArgumentError when one of them is registered already.
void RegisterAnimationTypes(ContentRegistry& registry);

} // namespace engine
