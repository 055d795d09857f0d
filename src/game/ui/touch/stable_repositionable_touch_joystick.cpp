/*
 * Moves a touch joystick to the finger that presses it and turns the drag from that spot into an
 * input value. CacheLayout finds the rectangles involved, and the press, drag and reset steps do
 * nothing until it has succeeded. OnPointerDown places the visual at the touch and makes that the
 * neutral position, from which ProcessDragPosition measures. ResetJoystick centres the knob and
 * zeroes the value, and moves the visual home if the settings ask for it.
 */
#include <glm/geometric.hpp>

#include <engine/scene/scene_object.h>
#include <engine/ui/rect_utility.h>
#include <game/ui/touch/stable_repositionable_touch_joystick.h>

namespace game::ui {

void StableRepositionableTouchJoystick::Describe(engine::Schema<StableRepositionableTouchJoystick>& schema) {
    DescribeRepositionable(schema);
    schema.Field("_visualRoot", &StableRepositionableTouchJoystick::_visualRoot);
}

// ---- Layout --------------------------------------------------------------------------------

void StableRepositionableTouchJoystick::Initialize() {
    RepositionableTouchJoystick::Initialize();
    // Forced, so a repeated initialization records the rest positions anew; it must run before the
    // reset, which uses them.
    CacheLayout(true);
    ResetJoystick();
}

// Without force a complete cache is kept. Running again after a press has moved the visual would
// record the moved place as the initial one. An incomplete cache is tried again on each call.
void StableRepositionableTouchJoystick::CacheLayout(bool force) {
    if (_layoutCached && !force) return;
    // The visual is the authored root, else the parent of the background group, else this object's
    // own rectangle.
    engine::RectTransform* visual = _visualRoot.TryGet();
    if (!visual) {
        if (const engine::CanvasGroup* background = BackgroundGroup()) {
            if (const engine::SceneObject* parent = background->Object().Parent())
                visual = parent->GetComponent<engine::RectTransform>();
        }
    }
    if (!visual) visual = GetComponent<engine::RectTransform>();
    _resolvedVisualRoot = visual;
    _visualParentRect = visual ? visual->ParentRect() : nullptr;
    engine::RectTransform* knob = nullptr;
    if (const engine::CanvasGroup* group = KnobGroup()) knob = group->GetComponent<engine::RectTransform>();
    _knobRect = knob;
    _parentCanvasReference = Object().GetComponentInParent<engine::Canvas>(engine::Include::Inactive);
    // The canvas is not required here, since GetEventCamera can do without it.
    if (visual && _visualParentRect.IsAlive() && knob) {
        _initialVisualAnchoredPosition = visual->AnchoredPosition();
        _initialKnobAnchoredPosition = knob->AnchoredPosition();
        _neutralAnchoredPosition = _initialVisualAnchoredPosition;
        _layoutCached = true;
    } else {
        _layoutCached = false;
    }
}

const engine::Camera* StableRepositionableTouchJoystick::GetEventCamera() const {
    if (const engine::Canvas* canvas = _parentCanvasReference.TryGet()) {
        // An overlay canvas is drawn straight in screen space, so it needs no camera. Other modes
        // use the canvas's camera, or the joystick's target camera if the canvas has none.
        if (canvas->RenderMode() == engine::CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
        if (const engine::Camera* camera = canvas->WorldCamera()) return camera;
    }
    return TargetCamera();
}

// With the constraint on, the touch is tested against this object's own rectangle; without such a
// rectangle it is refused.
bool StableRepositionableTouchJoystick::CanUseScreenPoint(engine::Vector2 screenPoint) const {
    if (!ConstrainToInitialRect()) return true;
    const auto* rect = GetComponent<engine::RectTransform>();
    return rect && engine::RectUtility::RectangleContainsScreenPoint(*rect, screenPoint, GetEventCamera());
}

bool StableRepositionableTouchJoystick::TryScreenPointToAnchoredPosition(const engine::RectTransform* parent,
                                                                         const engine::RectTransform* child,
                                                                         const engine::Camera* camera,
                                                                         engine::Vector2 screenPoint,
                                                                         engine::Vector2& anchoredPosition) {
    // Zeroed first, so a failed conversion leaves no old value behind. Without a child the result
    // is the plain local point in the parent.
    anchoredPosition = engine::Vector2{0.f};
    if (!parent) return false;
    engine::Vector2 local{0.f};
    if (!engine::RectUtility::ScreenPointToLocalPointInRectangle(*parent, screenPoint, camera, local))
        return false;
    anchoredPosition = child ? LocalPointToAnchoredPosition(*parent, *child, local) : local;
    return true;
}

engine::Vector2 StableRepositionableTouchJoystick::LocalPointToAnchoredPosition(
    const engine::RectTransform& parent, const engine::RectTransform& child, engine::Vector2 point) {
    const engine::Rect area = parent.GetRect();
    const engine::Vector2 min{area.x, area.y};
    const engine::Vector2 size{area.width, area.height};
    const engine::Vector2 anchorMin = child.AnchorMin();
    const engine::Vector2 anchorMax = child.AnchorMax();
    // The point where an anchored position of zero puts the child's pivot. In a parent 400 wide
    // starting at x = -200, anchors at 0.5 give -200 + 200 = 0, so a local x of 50 stays 50. With
    // both anchors at 0 the reference is -200 and the same point becomes 250.
    const engine::Vector2 reference = min + size * (anchorMin + (anchorMax - anchorMin) * child.Pivot());
    return point - reference;
}

// ---- Pointers ------------------------------------------------------------------------------

void StableRepositionableTouchJoystick::OnPointerDown(engine::PointerEventData& data) {
    // While one pointer owns the joystick, presses of other pointers are ignored.
    if (_owner.HasOwner() && !_owner.Owns(&data)) return;
    CacheLayout(false);
    if (!_layoutCached || !CanUseScreenPoint(data.position)) return;
    engine::RectTransform* visual = _resolvedVisualRoot.TryGet();
    engine::Vector2 at{0.f};
    if (!visual || !TryScreenPointToAnchoredPosition(_visualParentRect.TryGet(), visual, GetEventCamera(),
                                                     data.position, at))
        return;
    // Taken only after the checks and the conversion have succeeded, so a refused touch does not
    // block the next one.
    if (!_owner.HasOwner()) _owner.Take(data);
    Press();
    visual->SetAnchoredPosition(at);
    _neutralAnchoredPosition = at;
    if (engine::RectTransform* knob = _knobRect.TryGet())
        knob->SetAnchoredPosition(_initialKnobAnchoredPosition);
    SetRawValue(engine::Vector2{0.f});
}

// ---- The knob ------------------------------------------------------------------------------

void StableRepositionableTouchJoystick::ProcessDragPosition(engine::Vector2 screenPoint) {
    CacheLayout(false);
    if (!_layoutCached) return;
    engine::Vector2 point{0.f};
    if (!TryScreenPointToAnchoredPosition(_visualParentRect.TryGet(), _resolvedVisualRoot.TryGet(),
                                          GetEventCamera(), screenPoint, point))
        return;
    // Listeners run before this drag's value and knob position are set.
    OnDragged.Raise();
    engine::Vector2 offset = point - _neutralAnchoredPosition;
    const float range = MaximumRange();
    const float length = glm::length(offset);
    // Shortens the offset to the range and keeps its direction: (30, 40) has length 50, so a range
    // of 25 scales it by 0.5 to (15, 20).
    if (length > range && length > 0.f) offset *= range / length;
    // Axes are dropped after the clamp, so with the vertical axis off that drag ends at (15, 0),
    // not (25, 0).
    if (!HorizontalAxisEnabled()) offset.x = 0.f;
    if (!VerticalAxisEnabled()) offset.y = 0.f;
    SetRawValue({EvaluateInputValue(offset.x), EvaluateInputValue(offset.y)});
    if (engine::RectTransform* knob = _knobRect.TryGet())
        knob->SetAnchoredPosition(_initialKnobAnchoredPosition + offset);
}

void StableRepositionableTouchJoystick::ResetJoystick() {
    CacheLayout(false);
    if (!_layoutCached) return;
    engine::RectTransform* visual = _resolvedVisualRoot.TryGet();
    if (!visual) return;
    if (ResetPositionOnRelease()) visual->SetAnchoredPosition(_initialVisualAnchoredPosition);
    // Read back from the visual, so the neutral point matches its place whether it went home or
    // stayed where it was.
    _neutralAnchoredPosition = visual->AnchoredPosition();
    if (engine::RectTransform* knob = _knobRect.TryGet())
        knob->SetAnchoredPosition(_initialKnobAnchoredPosition);
    SetTargetOpacity(InitialOpacity());
    SetRawValue(engine::Vector2{0.f});
}

} // namespace game::ui
