/*
 * Zooms the content of a scroll rect about the midpoint between two fingers. Each update reads the
 * touchscreen: the first frame with exactly two touches inside the viewport only records their
 * distance and locks scrolling, and later frames scale by the ratio of the new distance to the
 * last. The lock saves the scroll axes and outlasts the pinch; they are given back once no touch
 * is pressed, when the touchscreen, content or viewport is missing, or on disable.
 */
#include <cmath>
#include <limits>

#include <engine/content/schema.h>
#include <engine/input/input_system.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/canvas.h>
#include <engine/ui/controls/scroll_rect.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/rect_utility.h>
#include <foundation/math/approximately.h>
#include <game/progression/skill_tree/ui_zoom_pinch.h>
#include <game/ui/widgets/ui_zoom_scroll.h>

namespace game::progression {

namespace {

const engine::InputDevice* CurrentTouchscreen() {
    const engine::InputSystem* input = engine::InputSystem::TryCurrent();
    return input ? input->CurrentDevice(engine::DeviceClass::Touchscreen) : nullptr;
}

/// The positions of the first two pressed touches; false unless exactly two are pressed.
bool TryGetTwoTouches(const engine::InputDevice& touchscreen, engine::Vector2& first,
                      engine::Vector2& second) {
    int pressed = 0;
    // The loop doesn't stop at two, so a third finger makes the result false. The outputs may have
    // been written even then, so they count only on true.
    for (const engine::Touch& touch : touchscreen.Touches()) {
        if (!touch.InProgress()) continue;
        if (pressed == 0) first = touch.position;
        if (pressed == 1) second = touch.position;
        ++pressed;
    }
    return pressed == 2;
}

bool AnyTouchPressed(const engine::InputDevice& touchscreen) {
    for (const engine::Touch& touch : touchscreen.Touches()) {
        if (touch.InProgress()) return true;
    }
    return false;
}

} // namespace

void UIZoomPinch::Describe(engine::Schema<UIZoomPinch>& schema) {
    schema.Field("_scrollRect", &UIZoomPinch::_scrollRect);
    schema.Field("zoomSpeed", &UIZoomPinch::zoomSpeed);
    schema.Field("zoomBounds", &UIZoomPinch::zoomBounds);
}

engine::RectTransform* UIZoomPinch::Content() const {
    const engine::ScrollRect* scroll = _scrollRect.TryGet();
    return scroll ? scroll->Content() : nullptr;
}

void UIZoomPinch::OnCreate() {
    if (!_scrollRect) _scrollRect = Object().GetComponent<engine::ScrollRect>();
    _canvas = Object().GetComponentInParent<engine::Canvas>(engine::Include::Inactive);
}

void UIZoomPinch::OnDisable() {
    // Disabling in mid-pinch must also give the axes back, or the scroll rect would stay
    // undraggable.
    ResetPinch();
    UnlockScroll();
}

void UIZoomPinch::ResetPinch() noexcept {
    // The next two-finger frame then starts afresh, so an old distance can't cause a jump in
    // scale.
    _pinching = false;
    _previousDistance = 0.f;
}

void UIZoomPinch::OnUpdate() {
    const engine::InputDevice* touchscreen = CurrentTouchscreen();
    engine::ScrollRect* scroll = _scrollRect.TryGet();
    const engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    if (!touchscreen || !Content() || !viewport) {
        ResetPinch();
        UnlockScroll();
        return;
    }
    // Waiting for the last finger keeps the one left after a pinch from dragging the content.
    if (_scrollLocked && !AnyTouchPressed(*touchscreen)) UnlockScroll();

    const engine::Canvas* canvas = _canvas.TryGet();
    // An overlay canvas is drawn straight in screen space, so its rectangle tests take no camera.
    const engine::Camera* camera =
        !canvas || canvas->RenderMode() == engine::CanvasRenderMode::ScreenSpaceOverlay
            ? nullptr
            : canvas->EventCamera();
    engine::Vector2 first, second;
    if (!TryGetTwoTouches(*touchscreen, first, second) ||
        !engine::RectUtility::RectangleContainsScreenPoint(*viewport, first, camera) ||
        !engine::RectUtility::RectangleContainsScreenPoint(*viewport, second, camera)) {
        // The lock stays until every finger is lifted.
        ResetPinch();
        return;
    }

    const float distance = glm::distance(first, second);
    if (!_pinching) {
        _previousDistance = distance;
        _pinching = true;
        LockScroll();
        return;
    }
    scroll->SetVelocity(engine::Vector2(0.f));
    // Two touches on the same point give a distance of 0, which must not become the divisor below.
    if (_previousDistance > std::numeric_limits<float>::denorm_min() &&
        !foundation::Approximately(distance, _previousDistance)) {
        const engine::Vector2 middle = (first + second) * 0.5f;
        engine::Vector2 anchorViewport;
        engine::Vector3 anchorWorld;
        // The same midpoint is needed both in viewport coordinates and in world space; if either
        // conversion fails, this frame doesn't zoom.
        if (engine::RectUtility::ScreenPointToLocalPointInRectangle(*viewport, middle, camera,
                                                                    anchorViewport) &&
            engine::RectUtility::ScreenPointToWorldPointInRectangle(*viewport, middle, camera, anchorWorld))
            Zoom(distance / _previousDistance, anchorViewport, anchorWorld);
    }
    _previousDistance = distance;
}

void UIZoomPinch::Zoom(float pinchScale, engine::Vector2 anchorViewport, engine::Vector3 anchorWorld) {
    engine::RectTransform* content = Content();
    const engine::ScrollRect* scroll = _scrollRect.TryGet();
    const engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    if (!content || !viewport) return;
    const float scale = content->Transform().LocalScale().x;
    // zoomSpeed weights the change, not the whole ratio. At scale 1 and speed 0.5, fingers going
    // from 200 to 220 apart give a ratio of 1.1 and a target of 1.05.
    float target = scale + scale * (pinchScale - 1.f) * zoomSpeed;
    // Comparisons with NaN are false, so it is tested for separately and becomes the maximum. The
    // next line repeats the test in case that bound is itself NaN.
    if (std::isnan(target) || target > zoomBounds.max) target = zoomBounds.max;
    if (std::isnan(target) || target < zoomBounds.min) target = zoomBounds.min;
    if (foundation::Approximately(target, scale)) return;
    ui::ContentZoom::ZoomAbout(*content, *viewport, target, anchorViewport, anchorWorld);
}

void UIZoomPinch::LockScroll() {
    engine::ScrollRect* scroll = _scrollRect.TryGet();
    // A second lock would save the axes already switched off, and unlocking would then restore
    // them as off.
    if (_scrollLocked || !scroll) return;
    _savedHorizontal = scroll->Horizontal();
    _savedVertical = scroll->Vertical();
    scroll->SetAxes(false, false);
    scroll->SetVelocity(engine::Vector2(0.f));
    _scrollLocked = true;
}

void UIZoomPinch::UnlockScroll() {
    if (!_scrollLocked) return;
    // Cleared even if the scroll rect is gone, so that a later pinch can lock again.
    _scrollLocked = false;
    if (engine::ScrollRect* scroll = _scrollRect.TryGet()) {
        scroll->SetAxes(_savedHorizontal, _savedVertical);
        scroll->SetVelocity(engine::Vector2(0.f));
    }
}

} // namespace game::progression
