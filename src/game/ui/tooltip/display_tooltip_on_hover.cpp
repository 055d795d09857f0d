/*
 * Turns the UI events of one skill node into calls on the scene's TooltipController. Navigation
 * arms `_hovering` and `_timer`, which OnUpdate runs until it calls ShowTooltip; pointers go
 * straight through ShowPersistentTouchSelection. OnDeselect is the way out, but a press on the
 * tooltip is only noted in `_tooltipPress`, and OnUpdate settles it once the pointer is released.
 * ShowTooltip hands this component to the controller as owner, and the buy button comes back
 * through that owner to PurchaseFromTooltip.
 */
#include <engine/content/schema.h>
#include <engine/core/errors.h>
#include <engine/core/time.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/rect_transform.h>
#include <game/progression/skill_tree/skill_view.h>
#include <game/ui/tooltip/display_tooltip_on_hover.h>
#include <game/ui/tooltip/tooltip_controller.h>

namespace game::ui {

void DisplayTooltipOnHover::Describe(engine::Schema<DisplayTooltipOnHover>& schema) {
    schema.Field("anchorRect", &DisplayTooltipOnHover::anchorRect);
    schema.Field("showDelay", &DisplayTooltipOnHover::showDelay);
    schema.Field("skillView", &DisplayTooltipOnHover::skillView).Required();
    schema.Operation("ShowPersistentTouchSelection", &DisplayTooltipOnHover::ShowPersistentTouchSelection);
}

engine::RectTransform& DisplayTooltipOnHover::SelfRect() const {
    if (engine::RectTransform* anchor = anchorRect.TryGet()) return *anchor;
    engine::RectTransform* own = Object().GetComponent<engine::RectTransform>();
    if (!own) throw engine::NullReferenceError("A skill node's tooltip trigger needs a RectTransform.");
    return *own;
}

bool DisplayTooltipOnHover::Handles() const {
    const progression::SkillView* view = skillView.TryGet();
    return IsActiveAndEnabled() && view && view->IsVisible();
}

bool DisplayTooltipOnHover::IsTouchPointer(const engine::BaseEventData* data) noexcept {
    return data != nullptr;
}

// The kind of event data decides: pointer data gives TouchPointer, anything else Navigation.
// MousePointer is never returned here.
SkillSelectionSource DisplayTooltipOnHover::GetSelectionSource(const engine::BaseEventData& data) noexcept {
    return data.AsPointer() ? SkillSelectionSource::TouchPointer : SkillSelectionSource::Navigation;
}

// ---- Pointer -------------------------------------------------------------------------------
// The event system always sends pointer data, and every pointer counts as touch: hovering with
// a mouse shows nothing, pressing shows the persistent tooltip.

void DisplayTooltipOnHover::OnPointerEnter(engine::PointerEventData& data) {
    if (!Handles() || IsTouchPointer(&data)) return;
    _hovering = true;
    _timer = 0.f;
    OnSkillHovered.Raise(SelfRect());
}

void DisplayTooltipOnHover::OnPointerExit(engine::PointerEventData& data) {
    if (!Handles() || IsTouchPointer(&data)) return;
    engine::BaseEventData none;
    OnDeselect(none);
}

// A press followed by a click comes through here and through OnPointerClick, so OnSkillSelected is
// raised twice and its listeners must accept a repeat.
void DisplayTooltipOnHover::OnPointerDown(engine::PointerEventData& data) {
    if (Handles() && IsTouchPointer(&data)) ShowPersistentTouchSelection();
}

void DisplayTooltipOnHover::OnPointerClick(engine::PointerEventData& data) {
    if (Handles() && IsTouchPointer(&data)) ShowPersistentTouchSelection();
}

// ---- Selection -----------------------------------------------------------------------------

void DisplayTooltipOnHover::OnSelect(engine::BaseEventData& data) {
    if (!Handles()) return;
    // A new selection settles the matter; a press left noted here would let OnUpdate select the
    // node a second time.
    _tooltipPress.reset();
    if (GetSelectionSource(data) == SkillSelectionSource::TouchPointer) {
        ShowPersistentTouchSelection();
        return;
    }
    _hovering = true;
    _persistentTouchSelection = false;
    // Starts the whole delay again. With `showDelay` at 0.12 and frames of 0.05 s the timer reads
    // 0.05, 0.10, 0.15, so the third update shows the tooltip.
    _timer = 0.f;
    OnSkillSelected.Raise(SelfRect(), SkillSelectionSource::Navigation);
}

void DisplayTooltipOnHover::OnDeselect(engine::BaseEventData& data) {
    if (!Handles()) return;
    TooltipController* controller = TooltipController::Instance();
    // A press on the tooltip itself (its buy button) keeps a persistent tooltip.
    if (const engine::PointerEventData* pointer = data.AsPointer(); _persistentTouchSelection && pointer) {
        const engine::SceneObject* hit = pointer->pointerCurrentRaycast.object.TryGet();
        if (controller && controller->IsTooltipObject(hit)) {
            // Only the pointer's id is kept, and the persistent flag stays set; OnUpdate watches
            // that pointer until it lets go.
            _tooltipPress = pointer->pointerId;
            return;
        }
    }
    _tooltipPress.reset();
    _hovering = false;
    _persistentTouchSelection = false;
    if (controller) controller->Hide();
}

void DisplayTooltipOnHover::OnUpdate() {
    // Comes before the `_hovering` test, because a persistent tooltip runs with `_hovering` off.
    if (_tooltipPress) ReselectAfterTooltipPress();
    if (!_hovering) return;
    _timer += engine::Time::RealDeltaTime();
    if (_timer < showDelay) return;
    ShowTooltip();
    // One show per selection: left set, it would call ShowFor again on every frame.
    _hovering = false;
}

void DisplayTooltipOnHover::OnDisable() {
    // A delay left running would show this node's tooltip when the screen opens again, whatever
    // is selected by then.
    _hovering = false;
    _persistentTouchSelection = false;
    _timer = 0.f;
    _tooltipPress.reset();
}

void DisplayTooltipOnHover::ReselectAfterTooltipPress() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (events) {
        const engine::PointerEventData* pointer = events->PointerData(*_tooltipPress);
        // No data for the pointer counts as released too.
        if (pointer && pointer->rawPointerPress.IsAlive()) return; // still held
    }
    // Forgotten before the checks, so each press gets one try, even when a check below gives up.
    _tooltipPress.reset();
    // Only a tooltip still up for this node, and a selection that nothing outside the tooltip
    // took (the press may have selected the buy button itself).
    const TooltipController* controller = TooltipController::Instance();
    if (!events || !controller || !controller->Visible() || controller->CurrentOwner() != this) return;
    if (const engine::SceneObject* selected = events->SelectedObject();
        selected && !controller->IsTooltipObject(selected))
        return;
    // As a pointer selection: the tooltip stays as it is, and the board does not scroll to it.
    engine::PointerEventData press;
    events->SetSelectedObject(&Object(), &press);
}

// ---- Showing -------------------------------------------------------------------------------

void DisplayTooltipOnHover::ShowPersistentTouchSelection() {
    // Stops a waiting navigation delay, which would otherwise show the tooltip a second time.
    _hovering = false;
    _persistentTouchSelection = true;
    ShowTooltip();
    OnSkillSelected.Raise(SelfRect(), SkillSelectionSource::TouchPointer);
}

// Does nothing without a controller or a view, yet callers carry on: OnSkillSelected is still
// raised and the delay is still used up.
void DisplayTooltipOnHover::ShowTooltip() {
    TooltipController* controller = TooltipController::Instance();
    const progression::SkillView* view = skillView.TryGet();
    if (!controller || !view) return;
    const progression::SkillViewData& data = view->View();
    controller->ShowFor(SelfRect(), data.skillNode, progression::SkillViewExtensions::GetLevel(data), this,
                        true);
}

void DisplayTooltipOnHover::PurchaseFromTooltip() {
    if (progression::SkillView* view = skillView.TryGet()) view->PurchaseFromTooltip();
    // Selecting may run OnSelect as a navigation selection, which starts the delay and drops the
    // persistent flag; the call after it undoes both, so it must stay last.
    if (engine::EventSystem* events = engine::EventSystem::Current()) events->SetSelectedObject(&Object());
    ShowPersistentTouchSelection();
}

} // namespace game::ui
