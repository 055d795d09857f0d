/*
 * Scales, and optionally moves, a control while it is highlighted, and switches a decoration
 * object along with it. The event handlers filter by the hover setting and interactability, then
 * lead to Highlight or Unhighlight, which replace the running tweens, set the highlighted flag and
 * refresh the decoration. A toggle's value reaches the decoration by a second path, through its
 * change event. Scale and position have separate handles, so each can be cancelled without the
 * other. OnCreate must run first, as it records the resting position that later moves are measured
 * from.
 */
#include <glm/geometric.hpp>

#include <engine/content/schema.h>
#include <engine/tween/tween_builder.h>
#include <engine/ui/controls/selectable.h>
#include <engine/ui/controls/toggle.h>
#include <game/ui/widgets/scale_on_highlight.h>

namespace game::ui {

namespace {

/// At the default scale already: closer than this in squared distance.
constexpr float AT_DEFAULT_SQR = 1e-10f;

void SetLocalScale(engine::SceneObject& object, const engine::Vector3& scale) {
    object.Transform().SetLocalScale(scale);
}
void SetLocalPosition(engine::SceneObject& object, const engine::Vector3& position) {
    object.Transform().SetLocalPosition(position);
}

} // namespace

void ScaleOnHighlight::Describe(engine::Schema<ScaleOnHighlight>& schema) {
    schema.Field("_selectable", &ScaleOnHighlight::_selectable);
    schema.Field("_defaultScale", &ScaleOnHighlight::_defaultScale);
    schema.Field("_scale", &ScaleOnHighlight::_scale);
    schema.Field("_scaleOnPointerHover", &ScaleOnHighlight::_scaleOnPointerHover);
    schema.Field("_showHighlightSpriteOnHover", &ScaleOnHighlight::_showHighlightSpriteOnHover);
    schema.Field("_keepHighlightSpriteWhenToggleIsOn", &ScaleOnHighlight::_keepHighlightSpriteWhenToggleIsOn);
    schema.Field("_enterDuration", &ScaleOnHighlight::_enterDuration).AtLeast(0.f);
    schema.Field("_exitDuration", &ScaleOnHighlight::_exitDuration).AtLeast(0.f);
    schema.Field("_enterEase", &ScaleOnHighlight::_enterEase);
    schema.Field("_exitEase", &ScaleOnHighlight::_exitEase);
    schema.Field("_moveOnHighlight", &ScaleOnHighlight::_moveOnHighlight);
    schema.Field("_highlightOffset", &ScaleOnHighlight::_highlightOffset);
    schema.Field("_moveDuration", &ScaleOnHighlight::_moveDuration).AtLeast(0.f);
    schema.Field("_moveEase", &ScaleOnHighlight::_moveEase);
    schema.Field("_highlightSprite", &ScaleOnHighlight::_highlightSprite);
}

void ScaleOnHighlight::OnCreate() {
    // The resting position is taken from the scene, whereas the resting scale is an authored
    // field. A position changed after this point is not picked up.
    _defaultLocalPos = Object().Transform().LocalPosition();
    // Stays null when the selectable is absent or is not a toggle; the toggle branches below are
    // then skipped.
    _toggle = dynamic_cast<engine::Toggle*>(_selectable.TryGet());
    if (_keepHighlightSpriteWhenToggleIsOn) {
        if (engine::Toggle* toggle = _toggle.TryGet())
            toggle->OnValueChanged.Add(this, &ScaleOnHighlight::OnToggleValueChanged);
    }
    // Brings the decoration in line from the start, for example when the toggle is already on and
    // the keep flag is set.
    UpdateHighlightSprite();
}

void ScaleOnHighlight::OnDestroy() {
    // Runs whatever the keep flag says, and does nothing once the toggle is gone.
    if (engine::Toggle* toggle = _toggle.TryGet())
        toggle->OnValueChanged.Remove(this, &ScaleOnHighlight::OnToggleValueChanged);
}

bool ScaleOnHighlight::IsInteractable() const {
    const engine::Selectable* selectable = _selectable.TryGet();
    // A missing selectable counts as not interactable, so without one neither Highlight nor
    // Unhighlight does anything.
    return selectable && selectable->IsInteractable();
}

bool ScaleOnHighlight::KeepHighlightVisible() const {
    const engine::Toggle* toggle = _toggle.TryGet();
    return _keepHighlightSpriteWhenToggleIsOn && toggle && toggle->IsOn();
}

// The decoration's visibility is worked out afresh from the flags on each call, so calling this
// again is harmless. With the keep flag set and the toggle on, it stays visible after the
// highlight ends.
void ScaleOnHighlight::UpdateHighlightSprite() {
    if (engine::SceneObject* sprite = _highlightSprite.TryGet())
        sprite->SetActive((_showHighlightSpriteOnHover && _isHighlighted) || KeepHighlightVisible());
}

void ScaleOnHighlight::RefreshToggleHighlightState() {
    UpdateHighlightSprite();
}

void ScaleOnHighlight::OnToggleValueChanged(bool /*isOn*/) {
    UpdateHighlightSprite();
}

void ScaleOnHighlight::OnPointerEnter(engine::PointerEventData& data) {
    if (_scaleOnPointerHover && IsInteractable()) Highlight(data);
}

// Checks the hover setting here because Unhighlight receives no event data and cannot tell a
// pointer from a key or pad.
void ScaleOnHighlight::OnPointerExit(engine::PointerEventData& /*data*/) {
    if (_scaleOnPointerHover && IsInteractable()) Unhighlight();
}

void ScaleOnHighlight::OnPointerClick(engine::PointerEventData& /*data*/) {
    // A press on a hovered control settles it back, as the pointer's way of confirming.
    if (_scaleOnPointerHover && IsInteractable()) Unhighlight();
}

void ScaleOnHighlight::OnSelect(engine::BaseEventData& data) {
    Highlight(data);
}

void ScaleOnHighlight::OnDeselect(engine::BaseEventData& /*data*/) {
    Unhighlight();
}

// Shared by hover and selection. The event data is needed to turn away pointer events when hover
// scaling is off, since a selection can carry them too.
void ScaleOnHighlight::Highlight(const engine::BaseEventData& data) {
    if (!_scaleOnPointerHover && data.AsPointer()) return;
    if (!IsInteractable()) return;
    // The old tween is cancelled before a new one is bound, or both would write the same scale.
    _scaleHandle.Cancel();
    _scaleHandle = DOScale(_scale, _enterDuration, _enterEase);
    if (_moveOnHighlight) {
        _moveHandle.Cancel();
        // The target is measured from the resting position and not from the current one, so
        // repeated highlights do not add up: with an offset of 5 in y, re-entering halfway back at
        // 2 still aims for 5.
        _moveHandle = DOMove(_defaultLocalPos + _highlightOffset, _moveDuration, _moveEase);
    }
    _isHighlighted = true;
    UpdateHighlightSprite();
}

void ScaleOnHighlight::Unhighlight() {
    if (!_scaleOnPointerHover) {
        const engine::Vector3 off = Object().Transform().LocalScale() - _defaultScale;
        // With hover scaling off, a control already at its default scale needs no exit tween.
        if (glm::dot(off, off) < AT_DEFAULT_SQR) return;
    }
    if (!IsInteractable()) return;
    _scaleHandle.Cancel();
    _scaleHandle = DOScale(_defaultScale, _exitDuration, _exitEase);
    if (_moveOnHighlight) {
        _moveHandle.Cancel();
        _moveHandle = DOMove(_defaultLocalPos, _moveDuration, _moveEase);
    }
    _isHighlighted = false;
    UpdateHighlightSprite();
}

// Starts from the current scale, so a reversed highlight continues without a jump. The caller
// keeps the handle; nothing is cancelled here.
engine::TweenHandle ScaleOnHighlight::DOScale(engine::Vector3 scale, float duration, engine::Ease ease) {
    return engine::Tween(Object().Transform().LocalScale(), scale, duration)
        .Ease(ease)
        .Time(engine::TweenTime::Real)
        .Bind(engine::Ref<engine::SceneObject>(&Object()), &SetLocalScale);
}

engine::TweenHandle ScaleOnHighlight::DOMove(engine::Vector3 localPosition, float duration,
                                             engine::Ease ease) {
    return engine::Tween(Object().Transform().LocalPosition(), localPosition, duration)
        .Ease(ease)
        .Time(engine::TweenTime::Real)
        .Bind(engine::Ref<engine::SceneObject>(&Object()), &SetLocalPosition);
}

void ScaleOnHighlight::StopTweens() {
    _scaleHandle.Cancel();
    _moveHandle.Cancel();
}

void ScaleOnHighlight::OnDisable() {
    // Tweens are stopped before the values are restored, so that neither writes over them
    // afterwards.
    StopTweens();
    if (_scaleOnPointerHover) Object().Transform().SetLocalScale(_defaultScale);
    if (_moveOnHighlight) Object().Transform().SetLocalPosition(_defaultLocalPos);
    // Cleared before the refresh, which reads it; the decoration can still stay on through the
    // toggle.
    _isHighlighted = false;
    UpdateHighlightSprite();
}

} // namespace game::ui
