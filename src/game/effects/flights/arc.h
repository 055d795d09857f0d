// Arc: the flight of something tossed from one point to another. It moves
// across at a constant speed while it rises to an apex `riseHeight` above the
// higher of its two ends and falls onto the end, each half with its own ease.
// The apex is reached after `riseRelative` (0 to 1) of the duration.
//
//   co_await Arc::MoveArc(pickup, from, to, 0.5f, 0.5f, 2.f, Ease::OutQuad, Ease::InQuad, false)
//       .Await(token);
//
// The motions write the transform's world position, or its local position when
// `relative` is true; z is left alone. The horizontal and rising motions write
// their start values at once, the fall only once it begins. Times are scaled
// game seconds. A flight whose transform is gone ends.
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/scene_object.h>
#include <engine/tween/ease.h>
#include <engine/tween/sequence_builder.h>
#include <engine/tween/tween_handle.h>

namespace game::effects::Arc {

/// Starts a sequence holding one arc from its beginning and returns its handle.
engine::TweenHandle MoveArc(const engine::Ref<engine::SceneObject>& bindTo, engine::Vector2 startPos,
                            engine::Vector2 endPos, float duration, float riseRelative, float riseHeight,
                            engine::Ease riseEaseY, engine::Ease fallEaseY, bool relative);

/// Adds the arc's three motions to a sequence being built, from `position` seconds on.
engine::SequenceBuilder& InsertArc(engine::SequenceBuilder& sequence, float position,
                                   const engine::Ref<engine::SceneObject>& bindTo, engine::Vector2 startPos,
                                   engine::Vector2 endPos, float duration, float riseRelative,
                                   float riseHeight, engine::Ease riseEaseY, engine::Ease fallEaseY,
                                   bool relative);

/// Starts the float motion on one axis of the transform's local position (relative) or world
/// position, the other axes kept.
engine::TweenHandle BindToX(const engine::TweenBuilder<float>& motion,
                            const engine::Ref<engine::SceneObject>& bindTo, bool relative);
engine::TweenHandle BindToY(const engine::TweenBuilder<float>& motion,
                            const engine::Ref<engine::SceneObject>& bindTo, bool relative);

} // namespace game::effects::Arc
