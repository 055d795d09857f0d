/*
 * Turns pointer, selection and move events into a control's tint and into changes of the event
 * system's selection. The handlers set flags, CurrentSelectionState reduces them to one state, and
 * UpdateState fades the target graphic to that state's colour, so a change of flag has to be
 * followed by UpdateState. OnEnable and OnDisable keep a shared list of enabled controls, which
 * FindSelectable searches. A move runs from OnMove through a directional finder to Navigate, which
 * asks the event system for the new selection.
 */
#include <algorithm>
#include <cmath>

#include <engine/core/static_state.h>
#include <engine/ui/canvas_group.h>
#include <engine/ui/controls/selectable.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/rect_transform.h>

namespace engine {
namespace {

Static<std::vector<Ref<Selectable>>> s_selectables;

/// The point where a ray from the rectangle's centre in a direction leaves it, in its own space.
Vector2 PointOnRectEdge(const RectTransform* rect, Vector2 direction) {
    if (!rect) return Vector2{0.f};
    const float longest = std::max(std::abs(direction.x), std::abs(direction.y));
    // Scaling the longer component to 1 puts the point on a side: in a 200 by 100 rectangle
    // centred on 0, direction (2, 1) becomes (1, 0.5) and gives (100, 25). A zero direction is
    // left alone and gives the centre.
    if (longest > 0.f) direction /= longest;
    const Rect r = rect->GetRect();
    return r.Center() + Vector2{r.width, r.height} * direction * 0.5f;
}

} // namespace

void ColorBlock::Describe(Schema<ColorBlock>& schema) {
    schema.Field("normalColor", &ColorBlock::normalColor);
    schema.Field("highlightedColor", &ColorBlock::highlightedColor);
    schema.Field("pressedColor", &ColorBlock::pressedColor);
    schema.Field("selectedColor", &ColorBlock::selectedColor);
    schema.Field("disabledColor", &ColorBlock::disabledColor);
    schema.Field("colorMultiplier", &ColorBlock::colorMultiplier).AtLeast(0.f);
    schema.Field("fadeDuration", &ColorBlock::fadeDuration).AtLeast(0.f);
}

void Navigation::Describe(Schema<Navigation>& schema) {
    schema.Field("mode", &Navigation::mode);
    schema.Field("selectOnUp", &Navigation::selectOnUp);
    schema.Field("selectOnDown", &Navigation::selectOnDown);
    schema.Field("selectOnLeft", &Navigation::selectOnLeft);
    schema.Field("selectOnRight", &Navigation::selectOnRight);
}

// The span looks straight into the shared list, so enabling or disabling a control while holding
// the span can leave it dangling or out of step.
std::span<const Ref<Selectable>> Selectable::AllSelectables() {
    return s_selectables.Get();
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable == _interactable) return;
    _interactable = interactable;
    // A control that can no longer be used gives up the selection, unless the event system is
    // already in the middle of changing it.
    if (!IsInteractable()) {
        EventSystem* events = EventSystem::Current();
        if (events && events->SelectedObject() == &Object() && !events->AlreadySelecting())
            events->SetSelectedObject(nullptr);
    }
    UpdateState();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(Object());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    UpdateState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    UpdateState();
}

// The order of the tests is the priority: a selected control under the pointer shows Selected, not
// Highlighted, and a blocked one shows Disabled even while held.
SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateState(bool instant) {
    Graphic* graphic = _targetGraphic.TryGet();
    if (!graphic || _transition != SelectableTransition::ColorTint) return;
    Color color = _colors.normalColor;
    switch (CurrentSelectionState()) {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        color = _colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        color = _colors.pressedColor;
        break;
    case SelectionState::Selected:
        color = _colors.selectedColor;
        break;
    case SelectionState::Disabled:
        color = _colors.disabledColor;
        break;
    }
    graphic->CrossFadeTint(color * _colors.colorMultiplier, instant ? 0.f : _colors.fadeDuration);
}

void Selectable::Select() {
    EventSystem* events = EventSystem::Current();
    if (!events || events->AlreadySelecting()) return;
    events->SetSelectedObject(&Object());
}

void Selectable::OnCreate() {
    if (_targetGraphic.IsUnset()) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    s_selectables->push_back(Ref<Selectable>(this));
    const EventSystem* events = EventSystem::Current();
    // The selection may have changed while the control was disabled, so the flag is read from the
    // event system instead of waiting for an event.
    _hasSelection = events && events->SelectedObject() == &Object();
    _groupsAllowed = CanvasGroup::AllowsInteraction(Object());
    UpdateState(true);
}

void Selectable::OnDisable() {
    std::erase(s_selectables.Get(), Ref<Selectable>(this));
    // A control disabled under a held pointer cannot count on the matching exit or up event, so
    // the flags are cleared here; otherwise it could come back looking pressed.
    _pointerInside = _pointerDown = _hasSelection = false;
    UpdateState(true);
}

// Polls the groups, as their state can change without a call on this control, and repaints when
// the answer differs. _groupsAllowed leaves out _interactable, whose setter repaints by itself.
void Selectable::OnUpdate() {
    const bool allowed = CanvasGroup::AllowsInteraction(Object());
    if (allowed == _groupsAllowed) return;
    _groupsAllowed = allowed;
    UpdateState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    UpdateState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    UpdateState();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    EventSystem* events = EventSystem::Current();
    if (IsInteractable() && _navigation.mode != NavigationMode::None && events)
        events->SetSelectedObject(&Object(), &data);
    // Set even when the control is not interactable: the state stays Disabled, but turns to
    // Pressed if interaction is allowed while the button is held.
    _pointerDown = true;
    UpdateState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    _pointerDown = false;
    UpdateState();
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    UpdateState();
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    UpdateState();
}

Selectable* Selectable::FindSelectable(Vector3 direction) const {
    if (glm::dot(direction, direction) == 0.f) return nullptr;
    direction = glm::normalize(direction);
    const engine::Transform& transform = Transform();
    // The edge point is found in the control's own space, so the world direction is first turned
    // back by its rotation.
    const Vector3 local = glm::inverse(transform.Rotation()) * direction;
    const Vector2 edge = PointOnRectEdge(GetComponent<RectTransform>(), {local.x, local.y});
    const Vector3 from = transform.TransformPoint({edge.x, edge.y, 0.f});
    float best = -INFINITY;
    Selectable* pick = nullptr;
    for (const Ref<Selectable>& ref : s_selectables.Get()) {
        Selectable* other = ref.TryGet();
        if (!other || other == this || !other->IsInteractable() ||
            other->_navigation.mode == NavigationMode::None)
            continue;
        const auto* rect = other->GetComponent<RectTransform>();
        const Vector2 centre = rect ? rect->GetRect().Center() : Vector2{0.f};
        const Vector3 toward = other->Transform().TransformPoint({centre.x, centre.y, 0.f}) - from;
        const float ahead = glm::dot(direction, toward);
        // Straight ahead and near scores highest: the cosine over the distance.
        if (ahead <= 0.f) continue;
        // Going right, a control 100 straight ahead scores 100 / 10000 = 0.01 and beats a nearer,
        // diagonal one at (60, 60) with 60 / 7200, about 0.0083. The skip above also rules out a
        // zero divisor. On a tie, the control enabled first is kept.
        const float score = ahead / glm::dot(toward, toward);
        if (score > best) {
            best = score;
            pick = other;
        }
    }
    return pick;
}

namespace {
// Automatic passes for both axes, None and Explicit for neither; the finders answer Explicit
// before asking this.
bool Along(NavigationMode mode, bool horizontal) {
    return mode == NavigationMode::Automatic ||
           mode == (horizontal ? NavigationMode::Horizontal : NavigationMode::Vertical);
}
} // namespace

// The four directional finders turn the control's own axis into world space, so a rotated control
// navigates along its own sides. Explicit returns the authored neighbour without asking whether it
// is interactable.
Selectable* Selectable::FindSelectableOnLeft() const {
    if (_navigation.mode == NavigationMode::Explicit) return _navigation.selectOnLeft.TryGet();
    return Along(_navigation.mode, true) ? FindSelectable(Transform().Rotation() * Vector3{-1.f, 0.f, 0.f})
                                         : nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (_navigation.mode == NavigationMode::Explicit) return _navigation.selectOnRight.TryGet();
    return Along(_navigation.mode, true) ? FindSelectable(Transform().Rotation() * Vector3{1.f, 0.f, 0.f})
                                         : nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
    if (_navigation.mode == NavigationMode::Explicit) return _navigation.selectOnUp.TryGet();
    return Along(_navigation.mode, false) ? FindSelectable(Transform().Rotation() * Vector3{0.f, 1.f, 0.f})
                                          : nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (_navigation.mode == NavigationMode::Explicit) return _navigation.selectOnDown.TryGet();
    return Along(_navigation.mode, false) ? FindSelectable(Transform().Rotation() * Vector3{0.f, -1.f, 0.f})
                                          : nullptr;
}

void Selectable::Navigate(BaseEventData&, Selectable* target) {
    // An explicit neighbour may be inactive, since it does not come from the list of enabled
    // controls; the selection then stays where it is.
    if (!target || !target->IsActive()) return;
    if (EventSystem* events = EventSystem::Current(); events && !events->AlreadySelecting())
        events->SetSelectedObject(&target->Object());
}

// The finders are virtual, so a subclass can redirect or stop one direction and leave the rest as
// they are.
void Selectable::OnMove(AxisEventData& data) {
    switch (data.moveDir) {
    case MoveDirection::Left:
        Navigate(data, FindSelectableOnLeft());
        break;
    case MoveDirection::Right:
        Navigate(data, FindSelectableOnRight());
        break;
    case MoveDirection::Up:
        Navigate(data, FindSelectableOnUp());
        break;
    case MoveDirection::Down:
        Navigate(data, FindSelectableOnDown());
        break;
    case MoveDirection::None:
        break;
    }
}

} // namespace engine
