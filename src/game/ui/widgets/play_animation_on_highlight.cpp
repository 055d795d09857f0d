/*
 * Plays scale and z-rotation tweens in answer to pointer and selection events, and restarts a
 * feedback player on enable. Pointer events are forwarded to the selection handlers, which cancel
 * the running sequence and call Play; Play has AnimationExtensions::Create fill a sequence
 * builder, starts it and keeps the handle. That one handle is shared by the enter and exit
 * motions, so it has to be cancelled before each new start.
 */
#include <engine/content/schema.h>
#include <engine/tween/tween_builder.h>
#include <engine/ui/controls/selectable.h>
#include <engine/ui/rect_transform.h>
#include <foundation/math/angles.h>
#include <game/ui/widgets/play_animation_on_highlight.h>

namespace game::ui {

namespace {

void SetLocalScale(engine::SceneObject& object, const engine::Vector3& scale) {
    object.Transform().SetLocalScale(scale);
}

/// The angle about z; the other two are kept.
void SetLocalAngleZ(engine::SceneObject& object, const float& degrees) {
    engine::Vector3 angles = object.Transform().LocalEulerAngles();
    angles.z = degrees;
    object.Transform().SetLocalEulerAngles(angles);
}

} // namespace

void HighlightAnimation::Scale::Describe(engine::Schema<Scale>& schema) {
    schema.Field("value", &Scale::value);
    schema.Field("duration", &Scale::duration).AtLeast(0.f);
    schema.Field("ease", &Scale::ease);
}

void HighlightAnimation::Rotation::Describe(engine::Schema<Rotation>& schema) {
    schema.Field("value", &Rotation::value);
    schema.Field("duration", &Rotation::duration).AtLeast(0.f);
    schema.Field("ease", &Rotation::ease);
}

void HighlightAnimation::Describe(engine::Schema<HighlightAnimation>& schema) {
    schema.Field("scale", &HighlightAnimation::scale);
    schema.Field("rotation", &HighlightAnimation::rotation);
}

// Start values are read from the target when this is called, so a motion that interrupts another
// continues from the pose it finds. The builder is only filled here; the caller starts it.
void AnimationExtensions::Create(engine::SequenceBuilder& sequence, const HighlightAnimation& animation,
                                 engine::SceneObject& target, int loops) {
    const engine::Ref<engine::SceneObject> object(&target);
    const engine::Transform& transform = target.Transform();
    // Only the start angle is adjusted relative to the target angle; the tween still ends on the
    // authored value.
    const float angle =
        foundation::Math::GetClosestAngle(animation.rotation.value, transform.LocalEulerAngles().z);
    // Counts below 1 become 1, which also keeps the division of the duration below from dividing
    // by zero.
    const int runs = loops < 1 ? 1 : loops;
    // Both tweens are inserted at time 0 and so run side by side. The rotation's duration is
    // shared among its runs: 0.3 seconds with 2 runs is 0.15 out and 0.15 back, while 1 run takes
    // the full 0.3 and stays at the target angle.
    sequence.Time(engine::TweenTime::Real)
        .Insert(0.f,
                engine::Tween(transform.LocalScale(), animation.scale.value, animation.scale.duration)
                    .Ease(animation.scale.ease),
                object, &SetLocalScale)
        .Insert(0.f,
                engine::Tween(angle, animation.rotation.value,
                              animation.rotation.duration / static_cast<float>(runs))
                    .Ease(animation.rotation.ease)
                    .Loops(runs, engine::LoopType::PingPong),
                object, &SetLocalAngleZ);
}

void PlayAnimationOnHighlight::Describe(engine::Schema<PlayAnimationOnHighlight>& schema) {
    schema.Field("_selectable", &PlayAnimationOnHighlight::_selectable);
    schema.Field("_enter", &PlayAnimationOnHighlight::_enter);
    schema.Field("_exit", &PlayAnimationOnHighlight::_exit);
}

void PlayAnimationOnHighlight::OnCreate() {
    // An authored selectable wins; otherwise one on the same object is used, and finding none
    // leaves the control interactable.
    if (!_selectable) _selectable = Object().GetComponent<engine::Selectable>();
}

bool PlayAnimationOnHighlight::IsInteractable() const {
    const engine::Selectable* selectable = _selectable.TryGet();
    return !selectable || selectable->IsInteractable();
}

engine::RectTransform* PlayAnimationOnHighlight::RectTransform() const {
    return Object().GetComponent<engine::RectTransform>();
}

// Overwrites the stored handle without cancelling it, so a caller must cancel a running sequence
// first or lose its hold on it.
engine::TweenHandle PlayAnimationOnHighlight::Play(const HighlightAnimation& animation, int loops) {
    engine::SequenceBuilder sequence;
    AnimationExtensions::Create(sequence, animation, Object(), loops);
    _handle = sequence.Start();
    return _handle;
}

void PlayAnimationOnHighlight::OnPointerEnter(engine::PointerEventData& data) {
    if (IsInteractable()) OnSelect(data);
}

void PlayAnimationOnHighlight::OnPointerExit(engine::PointerEventData& data) {
    // Not guarded by interactability, unlike entering, so a control that was disabled for input
    // while highlighted still turns back.
    OnDeselect(data);
}

void PlayAnimationOnHighlight::OnSelect(engine::BaseEventData& /*data*/) {
    if (!IsInteractable()) return;
    _handle.Cancel();
    // Two runs bring the rotation back to the angle it started from, while the scale stays at the
    // enter value until the exit animation.
    Play(_enter, 2);
}

void PlayAnimationOnHighlight::OnDeselect(engine::BaseEventData& /*data*/) {
    _handle.Cancel();
    Play(_exit, 1);
}

void PlayAnimationOnHighlight::OnDisable() {
    // Cancelled first, so that the sequence does not write over the values set below.
    _handle.Cancel();
    engine::SceneObject& object = Object();
    SetLocalScale(object, _exit.scale.value);
    SetLocalAngleZ(object, _exit.rotation.value);
}

void PlayAnimationOnEnable::Describe(engine::Schema<PlayAnimationOnEnable>& schema) {
    schema.Field("_animation", &PlayAnimationOnEnable::_animation).Required();
}

void PlayAnimationOnEnable::OnEnable() {
    if (engine::FeedbackPlayer* animation = _animation.TryGet()) {
        // Stopped before playing, so a player that is still running begins again. A reference that
        // no longer resolves is skipped.
        animation->Stop();
        animation->Play();
    }
}

} // namespace game::ui
