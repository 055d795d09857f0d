/*
 * Moves an on-screen stick to the point of the press and leaves the drag itself to TouchJoystick.
 * Initialize records where the background starts, OnPointerDown puts background, neutral point and
 * knob at one world position, and ResetJoystick uses the record to undo the move. Each use of the
 * background allows for its being absent.
 */
#include <engine/ui/canvas.h>
#include <engine/ui/controls/repositionable_touch_joystick.h>
#include <engine/ui/rect_utility.h>

namespace engine {

void RepositionableTouchJoystick::Describe(Schema<RepositionableTouchJoystick>& schema) {
    DescribeRepositionable(schema);
}

void RepositionableTouchJoystick::Initialize() {
    TouchJoystick::Initialize();
    if (const CanvasGroup* background = _background.TryGet())
        _initialBackgroundLocal = background->Transform().LocalPosition();
}

Vector3 RepositionableTouchJoystick::RestPosition() const {
    if (const CanvasGroup* background = _background.TryGet()) return background->Transform().Position();
    return Transform().Position();
}

bool RepositionableTouchJoystick::AcceptsPress(Vector2 screenPoint) const {
    if (!_constrainToInitialRect) return true;
    const auto* rect = GetComponent<RectTransform>();
    const Canvas* canvas = Canvas::RootOf(Object());
    return rect && RectUtility::RectangleContainsScreenPoint(*rect, screenPoint,
                                                             canvas ? canvas->EventCamera() : nullptr);
}

void RepositionableTouchJoystick::OnPointerDown(PointerEventData& data) {
    if (!AcceptsPress(data.position)) return;
    const Vector3 at = ScreenToWorld(data.position);
    if (CanvasGroup* background = _background.TryGet()) background->Transform().SetPosition(at);
    SetNeutralPosition(at);
    // The knob is placed after the background: if it is the background's child, moving the parent
    // later would carry it off the press point.
    if (RectTransform* knob = Knob()) knob->Transform().SetPosition(at);
    SetRawValue(Vector2{0.f});
    Press();
}

void RepositionableTouchJoystick::ResetJoystick() {
    // The background goes home before the base reset, so a RestPosition read from there on gives
    // the restored place.
    if (CanvasGroup* background = _background.TryGet(); background && _resetPositionOnRelease)
        background->Transform().SetLocalPosition(_initialBackgroundLocal);
    TouchJoystick::ResetJoystick();
}

void RepositionableTouchJoystick::ApplyOpacity(float opacity) {
    if (CanvasGroup* background = _background.TryGet()) background->SetAlpha(opacity);
    if (CanvasGroup* knob = _knobGroup.TryGet()) knob->SetAlpha(opacity);
    // One live group is enough to skip the base's own handling of opacity.
    if (!_background.IsAlive() && !_knobGroup.IsAlive()) TouchJoystick::ApplyOpacity(opacity);
}

} // namespace engine
