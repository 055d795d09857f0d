// Binding a configured tween to one property of an engine object, and two
// value adapters. Each Bind function takes a tween whose values, duration, ease
// and other settings the caller has set, starts it on the target through a
// fixed setter and returns its handle:
//
//   TweenExtensions::BindToLocalScale(engine::Tween(0.f, 1.f, 0.2f).Ease(engine::Ease::OutBack), _icon);
//   TweenExtensions::BindFlipbook(engine::Tween(0, 8, 0.8f, Frames).Loops(-1), _goo, _gooSprites);
//
// A tween whose target is gone ends (the tweening facility's rule); the
// relative-position binding also ends once the object it follows is gone, and
// the field-of-view and slider bindings check their target first
// (NullReferenceError). The setters are plain functions: binding allocates
// nothing but the flipbook's copy of its sprites.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include <engine/core/errors.h>
#include <engine/core/ref.h>
#include <engine/render/camera.h>
#include <engine/render/renderer.h>
#include <engine/render/sprite.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/scene_object.h>
#include <engine/tween/tween_builder.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/graphics/graphic.h>
#include <foundation/math/closed_range.h>

namespace foundation::TweenExtensions {

/// Local scale := (v, v, v).
engine::TweenHandle BindToLocalScale(const engine::TweenBuilder<float>& tween,
                                     const engine::Ref<engine::SceneObject>& target);
/// Colour := (r, g, b, v), the renderer's red, green and blue read back and kept.
engine::TweenHandle BindToAlpha(const engine::TweenBuilder<float>& tween,
                                const engine::Ref<engine::SpriteRenderer>& target);
/// The same for an interface graphic.
engine::TweenHandle BindToAlpha(const engine::TweenBuilder<float>& tween,
                                const engine::Ref<engine::Graphic>& target);
/// Sorting layer := the layer at index v (SetRenderLayer); an index past the layers raises, which
/// ends the tween with a logged error.
engine::TweenHandle BindToSortingLayer(const engine::TweenBuilder<std::int32_t>& tween,
                                       const engine::Ref<engine::SpriteRenderer>& target);
/// The vector property of that name of the renderer's own material := (v.x, v.y, 0, 0).
engine::TweenHandle BindToMaterialVector(const engine::TweenBuilder<engine::Vector2>& tween,
                                         const engine::Ref<engine::Renderer>& target,
                                         std::string_view property);
/// The camera's field of view := v. The camera is orthographic: its field is the half height it
/// shows, in world units (Camera::SetOrthographicSize, which refuses 0 and less). Raises
/// NullReferenceError when there is no camera.
engine::TweenHandle BindToFoV(const engine::TweenBuilder<float>& tween,
                              const engine::Ref<engine::Camera>& target);
/// The slider's value := v, through SetValue, which notifies when the value changes. Raises
/// NullReferenceError when there is no slider.
engine::TweenHandle BindToValue(const engine::TweenBuilder<float>& tween,
                                const engine::Ref<engine::Slider>& target);
/// World position := (v.x + p.x, v.y + p.y, 0), p the world position of `relativeTo` at each
/// value, so the target follows a moving reference and always sits at z 0.
engine::TweenHandle BindToPositionRelative(const engine::TweenBuilder<engine::Vector2>& tween,
                                           const engine::Ref<engine::SceneObject>& target,
                                           const engine::Ref<engine::SceneObject>& relativeTo);
/// World position := v + p, as above.
engine::TweenHandle BindToPositionRelative(const engine::TweenBuilder<engine::Vector3>& tween,
                                           const engine::Ref<engine::SceneObject>& target,
                                           const engine::Ref<engine::SceneObject>& relativeTo);
/// Sprite := sprites[v mod count], so a tween from 0 to n cycles through them; the sprites are
/// copied. Raises ArgumentError without sprites; a negative value raises IndexOutOfRangeError,
/// which ends the tween with a logged error.
engine::TweenHandle BindFlipbook(const engine::TweenBuilder<std::int32_t>& tween,
                                 const engine::Ref<engine::SpriteRenderer>& target,
                                 std::span<const engine::Sprite> sprites);

/// One axis of an object's world or local position, the others kept: setters for a tween bound
/// to the object (an arc moves x and y on their own eases).
void SetWorldX(engine::SceneObject& object, const float& x);
void SetWorldY(engine::SceneObject& object, const float& y);
void SetLocalX(engine::SceneObject& object, const float& x);
void SetLocalY(engine::SceneObject& object, const float& y);

/// Sets the colour's alpha, keeping red, green and blue.
void SetAlpha(float alpha, engine::SpriteRenderer& renderer);
void SetAlpha(float alpha, engine::Graphic& graphic);
/// Sets the sorting layer by its index; raises ArgumentOutOfRangeError past the layers.
void SetRenderLayer(std::int32_t layer, engine::SpriteRenderer& renderer);

/// The start value while the eased progress is at most one half, the end value after.
std::int32_t StepAdapter(const std::int32_t& start, const std::int32_t& end, float progress);
/// Each end of the range moves on its own; progress is not clamped, so an overshooting ease
/// overshoots both ends.
MinMax MinMaxMotionAdapter(const MinMax& start, const MinMax& end, float progress);
/// A tween of ranges from `from` to `to` over `duration` seconds, moved by MinMaxMotionAdapter.
engine::TweenBuilder<MinMax> Create(MinMax from, MinMax to, float duration);

namespace Error {
/// Raises NullReferenceError when the reference has no live target.
template <class T>
void IsNull(const engine::Ref<T>& object) {
    if (!object) throw engine::NullReferenceError();
}
} // namespace Error

} // namespace foundation::TweenExtensions
