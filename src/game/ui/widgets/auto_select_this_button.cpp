/*
 * Puts the UI selection on this object a frame after it is enabled, and again when navigation
 * input or the disabling of another such control finds nothing usable selected. Both triggers pass
 * MayTakeSelection and SelectThis and end in SelectAfterAFrame, which checks the enabled state
 * again after each wait. The static event links the instances: each one listens while enabled and
 * raises it from OnDisable.
 */
#include <engine/tasks/waits.h>
#include <engine/ui/events/event_system.h>
#include <game/flow/input/input_listener.h>
#include <game/ui/widgets/auto_select_this_button.h>

namespace game::ui {

namespace {

/// Something is selected and its object is active in the hierarchy.
bool UsableSelection(const engine::EventSystem* events) {
    const engine::SceneObject* selected = events ? events->SelectedObject() : nullptr;
    return selected && selected->ActiveInHierarchy();
}

} // namespace

void AutoSelectThisButton::OnCreate() {
    _selectable = Object().GetComponent<engine::Selectable>();
}

void AutoSelectThisButton::OnEnable() {
    SelectThis();
    if (flow::InputListener* input = flow::InputListener::Instance()) {
        engine::InputAction& navigate = input->UI().Navigate();
        navigate.Performed.Add(this, &AutoSelectThisButton::TrySelectThis);
        // Kept so that OnDisable removes the listener from this same action without asking the hub
        // again.
        _navigate = &navigate;
    }
    OnDefaultButtonDisabled.Add(this, &AutoSelectThisButton::TrySelectThis);
}

void AutoSelectThisButton::OnDisable() {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (events && events->IsActiveAndEnabled()) {
        // Cleared before the event is raised, because the listeners refuse in MayTakeSelection
        // while a usable object is still selected.
        events->SetSelectedObject(nullptr);
        // Still subscribed: this control's own listener hears it and leaves it alone.
        OnDefaultButtonDisabled.Raise(Object());
    }
    if (engine::InputAction* navigate = _navigate.TryGet())
        navigate->Performed.Remove(this, &AutoSelectThisButton::TrySelectThis);
    _navigate = nullptr;
    OnDefaultButtonDisabled.Remove(this, &AutoSelectThisButton::TrySelectThis);
}

void AutoSelectThisButton::SelectThis() {
    SelectAfterAFrame(DestructionToken()).Forget();
}

bool AutoSelectThisButton::MayTakeSelection() const {
    const engine::Selectable* selectable = _selectable.TryGet();
    return IsActiveAndEnabled() && selectable && selectable->IsInteractable() &&
           !UsableSelection(engine::EventSystem::Current());
}

void AutoSelectThisButton::TrySelectThis(const engine::InputActionContext& /*context*/) {
    if (MayTakeSelection()) SelectThis();
}

void AutoSelectThisButton::TrySelectThis(engine::SceneObject& disabled) {
    if (&disabled != &Object() && MayTakeSelection()) SelectThis();
}

engine::Task<> AutoSelectThisButton::SelectAfterAFrame(engine::CancellationToken token) {
    // The wait yields true when the token was cancelled by this object's destruction; the second
    // test covers a control that was disabled during that frame.
    if (co_await engine::NextFrame(token).SuppressCancellationThrow() || !IsActiveAndEnabled()) co_return;
    if (hasUnpriority) {
        if (co_await engine::NextFrame(token).SuppressCancellationThrow() || !IsActiveAndEnabled()) co_return;
        // A normal control enabled at the same time has made its selection a frame earlier, so it
        // wins over this one.
        if (UsableSelection(engine::EventSystem::Current())) co_return;
    }
    if (engine::EventSystem* events = engine::EventSystem::Current()) events->SetSelectedObject(&Object());
}

} // namespace game::ui
