/*
 * Zooms a scroll view's content while holding one point of it still on screen. Wheel events reach
 * the event overload of OnScroll and zoom at once; a gamepad's action callback only stores the
 * stick's value, which OnUpdate turns into a little zoom each frame. Both paths get the point to
 * hold from GetZoomAnchor and end in the three-argument OnScroll, which works out the clamped
 * scale and passes it to ZoomAbout. The action subscription lasts from OnEnable to OnDisable.
 */
#include <cmath>

#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/ui/controls/scroll_rect.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/rect_utility.h>
#include <foundation/math/approximately.h>
#include <game/flow/input/input_listener.h>
#include <game/ui/widgets/ui_zoom_scroll.h>

namespace game::ui {

namespace ContentZoom {

// The anchor is remembered in the content's own space, the scale is changed, and the content is
// then shifted back by however far that same content point has moved in the viewport.
void ZoomAbout(engine::RectTransform& content, const engine::RectTransform& viewport, float scale,
               engine::Vector2 anchorViewport, engine::Vector3 anchorWorld) {
    engine::Transform& transform = content.Transform();
    // Must be read before SetLocalScale: afterwards the same world point would map to a different
    // content point and the drift would come out as zero.
    const engine::Vector3 anchorInContent = transform.InverseTransformPoint(anchorWorld);
    const engine::Vector3 before = transform.LocalScale();
    transform.SetLocalScale({scale, scale, before.z});
    const engine::Vector3 after =
        viewport.Transform().InverseTransformPoint(transform.TransformPoint(anchorInContent));
    const engine::Vector2 drift = engine::Vector2(after.x, after.y) - anchorViewport;
    // With the content's pivot at the viewport's origin and the anchor 100 units to its right,
    // going from scale 1 to 1.1 carries the point to 110, so the content moves 10 to the left. The
    // drift is in viewport units, which match the anchored position's when the content's parent
    // has the viewport's scale and rotation.
    content.SetAnchoredPosition(content.AnchoredPosition() - drift);
}

} // namespace ContentZoom

namespace {

/// Not-a-number and anything above the range give its top; then anything below gives its bottom.
float ClampScale(float target, const foundation::MinMax& bounds) noexcept {
    // Comparisons with not-a-number are false, so it needs its own test. The second test matters
    // when the upper bound is itself not-a-number. If the bounds are reversed, the lower one wins,
    // as it is applied last.
    if (std::isnan(target) || target > bounds.max) target = bounds.max;
    if (std::isnan(target) || target < bounds.min) target = bounds.min;
    return target;
}

} // namespace

void UIZoomScroll::Describe(engine::Schema<UIZoomScroll>& schema) {
    schema.Field("_scrollRect", &UIZoomScroll::_scrollRect);
    schema.Field("zoomSpeed", &UIZoomScroll::zoomSpeed);
    schema.Field("zoomBounds", &UIZoomScroll::zoomBounds);
}

engine::RectTransform* UIZoomScroll::Content() const {
    const engine::ScrollRect* scroll = _scrollRect.TryGet();
    return scroll ? scroll->Content() : nullptr;
}

void UIZoomScroll::OnCreate() {
    // An authored reference wins; the lookup only fills an empty one.
    if (!_scrollRect) _scrollRect = Object().GetComponent<engine::ScrollRect>();
}

void UIZoomScroll::OnEnable() {
    // Without a listener at this moment the stick stays unheard until the next enable; wheel
    // events do not depend on this subscription.
    if (flow::InputListener* input = flow::InputListener::Instance()) {
        engine::InputAction& wheel = input->UI().ScrollWheel();
        wheel.Performed.Add(this, &UIZoomScroll::OnScrollPerformed);
        // Kept so that OnDisable unsubscribes from this same action without needing the listener's
        // instance again.
        _scrollWheel = &wheel;
    }
}

void UIZoomScroll::OnDisable() {
    if (engine::InputAction* wheel = _scrollWheel.TryGet())
        wheel->Performed.Remove(this, &UIZoomScroll::OnScrollPerformed);
    _scrollWheel = nullptr;
    // A stick held while the view closes sends its return to zero to nobody: without this the
    // view would go on zooming by itself when it opens again.
    _controllerScroll = 0.f;
}

void UIZoomScroll::OnScrollPerformed(const engine::InputActionContext& context) {
    const engine::ScrollRect* scroll = _scrollRect.TryGet();
    // The wheel has its own path through the pointer event. If a mouse's value were stored here,
    // OnUpdate would apply it again on every frame until another value came.
    if (context.deviceClass != engine::DeviceClass::Gamepad || context.device == 0 || !scroll || !Content() ||
        !scroll->Viewport())
        return;
    _controllerScroll = context.ReadVector2().y;
}

void UIZoomScroll::OnUpdate() {
    if (foundation::Approximately(_controllerScroll, 0.f)) return;
    const engine::ScrollRect* scroll = _scrollRect.TryGet();
    const engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    if (!viewport) return;
    engine::Vector2 anchorViewport;
    engine::Vector3 anchorWorld;
    // No event is passed, so the anchor is the viewport's centre.
    GetZoomAnchor(nullptr, *viewport, anchorViewport, anchorWorld);
    // The stick is a rate, hence the frame time: held at 1 with a zoomSpeed of 0.1, it enlarges
    // the content by about a tenth per second at any frame rate. The wheel's delta is a finished
    // step and is not scaled by time.
    OnScroll(_controllerScroll * engine::Time::DeltaTime(), anchorViewport, anchorWorld);
}

void UIZoomScroll::OnScroll(engine::PointerEventData& data) {
    const engine::ScrollRect* scroll = _scrollRect.TryGet();
    const engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    if (!Content() || !viewport) return;
    engine::Vector2 anchorViewport;
    engine::Vector3 anchorWorld;
    GetZoomAnchor(&data, *viewport, anchorViewport, anchorWorld);
    OnScroll(data.scrollDelta.y, anchorViewport, anchorWorld);
}

void UIZoomScroll::OnScroll(float scrollDelta, engine::Vector2 anchorViewport, engine::Vector3 anchorWorld) {
    if (foundation::Approximately(scrollDelta, 0.f)) return;
    engine::RectTransform* content = Content();
    const engine::ScrollRect* scroll = _scrollRect.TryGet();
    const engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    if (!content || !viewport) return;
    const float scale = content->Transform().LocalScale().x;
    // Steps are proportional to the current scale. At speed 0.1 one unit takes 1 to 1.1 and the
    // next to 1.21; from 1.9 it would reach 2.09, which an upper bound of 2 cuts to 2.
    const float target = ClampScale(scale + scale * zoomSpeed * scrollDelta, zoomBounds);
    // At a bound the scale no longer changes, and the content is left where it is.
    if (foundation::Approximately(target, scale)) return;
    ContentZoom::ZoomAbout(*content, *viewport, target, anchorViewport, anchorWorld);
}

bool UIZoomScroll::ShouldZoomOnCursor(const engine::PointerEventData* data) {
    const flow::InputListener* input = flow::InputListener::Instance();
    return data && input &&
           input->CurrentControlScheme() == flow::InputListener::ControlScheme::KeyboardAndMouse;
}

void UIZoomScroll::GetZoomAnchor(const engine::PointerEventData* data, const engine::RectTransform& viewport,
                                 engine::Vector2& anchorViewport, engine::Vector3& anchorWorld) const {
    if (ShouldZoomOnCursor(data)) {
        const engine::Camera* camera =
            data->enterEventCamera ? data->enterEventCamera.TryGet() : data->pressEventCamera.TryGet();
        // Both conversions must succeed; if either fails, the centre below overwrites both
        // outputs, so the two always describe the same point.
        if (engine::RectUtility::ScreenPointToLocalPointInRectangle(viewport, data->position, camera,
                                                                    anchorViewport) &&
            engine::RectUtility::ScreenPointToWorldPointInRectangle(viewport, data->position, camera,
                                                                    anchorWorld))
            return;
    }
    const engine::Rect rect = viewport.GetRect();
    // The rectangle's origin is added because it need not be zero: an x of -100 and a width of 200
    // give a centre of 0.
    anchorViewport = engine::Vector2(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);
    anchorWorld = viewport.Transform().TransformPoint(engine::Vector3(anchorViewport, 0.f));
}

} // namespace game::ui
