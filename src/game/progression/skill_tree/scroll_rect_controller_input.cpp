/*
 * Moves the skill tree's content towards a skill picked by keyboard or gamepad. Navigate input
 * records which kind of device was used last and in which frame, and a later selection event
 * consults that record to decide whether to glide. While enabled, the component listens to both
 * events, and disabling it removes the listeners and clears the record, the drag flag and the
 * running tween. Drag events block new glides and stop the current one.
 */
#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/tween/tween_builder.h>
#include <engine/ui/controls/scroll_rect.h>
#include <engine/ui/rect_transform.h>
#include <game/flow/input/input_listener.h>
#include <game/progression/skill_tree/scroll_rect_controller_input.h>

namespace game::progression {

using ui::DisplayTooltipOnHover;
using ControlScheme = flow::InputListener::ControlScheme;

namespace {

/// The maths library's vector equality.
bool IsZero(engine::Vector2 value) noexcept {
    // Compares the squared length, so a vector shorter than about 0.00001 counts as zero.
    return value.x * value.x + value.y * value.y < 1e-10f;
}

std::int64_t CurrentFrame() noexcept {
    return static_cast<std::int64_t>(engine::Time::FrameCount());
}

} // namespace

void ScrollRectControllerInput::Describe(engine::Schema<ScrollRectControllerInput>& schema) {
    schema.Field("_scrollRect", &ScrollRectControllerInput::_scrollRect);
    schema.Field("_duration", &ScrollRectControllerInput::_duration).AtLeast(0.f);
    schema.Field("_ease", &ScrollRectControllerInput::_ease);
}

void ScrollRectControllerInput::OnCreate() {
    // An authored scroll view wins; the component on the same object is only the fallback.
    if (!_scrollRect) _scrollRect = Object().GetComponent<engine::ScrollRect>();
}

void ScrollRectControllerInput::OnEnable() {
    DisplayTooltipOnHover::OnSkillSelected.Add(this, &ScrollRectControllerInput::OnSkillSelected);
    if (flow::InputListener* input = flow::InputListener::Instance()) {
        engine::InputAction& navigate = input->UI().Navigate();
        navigate.Performed.Add(this, &ScrollRectControllerInput::OnNavigatePerformed);
        // Remembered so that OnDisable unsubscribes from this very action without needing the
        // input listener, which may be absent by then.
        _navigate = &navigate;
    }
}

void ScrollRectControllerInput::OnDisable() {
    DisplayTooltipOnHover::OnSkillSelected.Remove(this, &ScrollRectControllerInput::OnSkillSelected);
    if (engine::InputAction* navigate = _navigate.TryGet())
        navigate->Performed.Remove(this, &ScrollRectControllerInput::OnNavigatePerformed);
    _navigate = nullptr;
    _handle.Cancel();
    // A drag cut short by disabling may never get its end event, and a flag left set would block
    // centring after the next enable.
    _isDragging = false;
    ClearNavigationInput();
}

void ScrollRectControllerInput::ClearNavigationInput() noexcept {
    _lastNavigationWasKeyboard = false;
    _lastNavigationWasGamepad = false;
    _lastNavigationFrame = -1;
}

void ScrollRectControllerInput::OnNavigatePerformed(const engine::InputActionContext& context) {
    // A zero vector names no direction, so it returns before the record is touched and the last
    // real navigation stays in force.
    if (IsZero(context.ReadVector2())) return;
    // Input without a device matches neither class, so it clears the record just as a device of
    // another class does.
    const bool hasDevice = context.device != 0;
    _lastNavigationWasKeyboard = hasDevice && context.deviceClass == engine::DeviceClass::Keyboard;
    _lastNavigationWasGamepad = hasDevice && context.deviceClass == engine::DeviceClass::Gamepad;
    if (_lastNavigationWasKeyboard || _lastNavigationWasGamepad) {
        _lastNavigationFrame = CurrentFrame();
    } else {
        ClearNavigationInput();
    }
}

bool ScrollRectControllerInput::ShouldCenterOnSelection() const {
    const flow::InputListener* input = flow::InputListener::Instance();
    if (_isDragging || !input) return false;
    // The gamepad flag has no frame limit: it holds until other navigation input or disabling
    // clears it.
    if (input->CurrentControlScheme() != ControlScheme::KeyboardAndMouse) return _lastNavigationWasGamepad;
    // With a grace of 1, a key press in frame 100 covers selections in frames 100 and 101, but not
    // 102.
    return _lastNavigationWasKeyboard && CurrentFrame() - _lastNavigationFrame <= NavigationFrameGrace;
}

void ScrollRectControllerInput::OnSkillSelected(engine::RectTransform& skillTransform,
                                                ui::SkillSelectionSource source) {
    if (source != ui::SkillSelectionSource::Navigation || !ShouldCenterOnSelection()) return;
    engine::ScrollRect* scroll = _scrollRect.TryGet();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;

    // Both positions are brought into the view's local space, so their difference is a distance in
    // the view's own units. With the content at (0, 0) and the skill at (300, -120), the target is
    // (-300, 120). An axis that does not scroll keeps the content's present coordinate.
    const engine::Transform& view = scroll->Transform();
    const engine::Vector3 c = view.InverseTransformPoint(content->Transform().Position());
    const engine::Vector3 s = view.InverseTransformPoint(skillTransform.Transform().Position());
    // Two running tweens would both write the content's position, so the old one ends before the
    // new one starts. The new one sets out from wherever the content now stands.
    _handle.Cancel();
    // With the content anchored at the view's pivot, this brings the skill to the pivot.
    const engine::Vector2 target(scroll->Horizontal() ? c.x - s.x : c.x,
                                 scroll->Vertical() ? c.y - s.y : c.y);
    _handle =
        engine::Tween(content->AnchoredPosition(), target, _duration)
            .Ease(_ease)
            .Time(engine::TweenTime::Real)
            .Bind(engine::Ref<engine::RectTransform>(content), &engine::RectTransform::SetAnchoredPosition);
}

void ScrollRectControllerInput::OnBeginDrag(engine::PointerEventData& /*data*/) {
    _isDragging = true;
    // A glide left running would pull the content against the pointer.
    _handle.Cancel();
}

void ScrollRectControllerInput::OnEndDrag(engine::PointerEventData& /*data*/) {
    // The cancelled glide is not resumed; the content stays where it was dragged until another
    // navigation selection moves it.
    _isDragging = false;
}

} // namespace game::progression
