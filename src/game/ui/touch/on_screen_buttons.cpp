/*
 * Turns touches on on-screen buttons into calls on the input hub, which is looked up for each
 * event and skipped when there is none. The interact button forwards press and release directly.
 * The action button remembers in _pressed that the hub took its start, and release, exit and
 * disabling all end that press through CancelPress.
 */
#include <engine/content/schema.h>
#include <game/ui/touch/on_screen_buttons.h>

namespace game::ui {

// ---- The interact button -------------------------------------------------------------------

void MobileVirtualInteractButton::Describe(engine::Schema<MobileVirtualInteractButton>& schema) {
    schema.Operation("OnPointerDown", &MobileVirtualInteractButton::OnPointerDown);
    schema.Operation("OnPointerUp", &MobileVirtualInteractButton::OnPointerUp);
}

void MobileVirtualInteractButton::OnStart() {
    _eventTrigger = GetComponent<engine::EventTrigger>();
}

void MobileVirtualInteractButton::OnPointerDown() {
    if (flow::InputListener* hub = flow::InputListener::Instance()) hub->ExternalOnInteractStarted();
}

void MobileVirtualInteractButton::OnPointerUp() {
    if (flow::InputListener* hub = flow::InputListener::Instance()) hub->ExternalOnInteractCanceled();
}

// ---- A button for one of the cook's actions ------------------------------------------------

void PlayerInputButtonInvoker::Describe(engine::Schema<PlayerInputButtonInvoker>& schema) {
    schema.Field("_button", &PlayerInputButtonInvoker::_button);
    schema.Field("_action", &PlayerInputButtonInvoker::_action);
    schema.Field("_invokeCanceledOnPointerExit", &PlayerInputButtonInvoker::_invokeCanceledOnPointerExit);
    schema.Operation("CancelPress", &PlayerInputButtonInvoker::CancelPress);
}

void PlayerInputButtonInvoker::OnCreate() {
    // An authored button wins; otherwise the one on the same object is used.
    if (!_button.IsAlive()) _button = GetComponent<engine::Button>();
}

bool PlayerInputButtonInvoker::TryInvoke(flow::ExternalPlayerInputPhase phase) {
    // Only a button that is present and not interactable refuses. Without a button the hub is
    // asked directly.
    if (const engine::Button* button = _button.TryGet(); button && !button->IsInteractable()) return false;
    flow::InputListener* hub = flow::InputListener::Instance();
    return hub && hub->TryInvokeExternalAction(_action, phase);
}

void PlayerInputButtonInvoker::OnPointerDown(engine::PointerEventData&) {
    // A refused start leaves _pressed alone, so no cancel follows a start the hub did not take.
    if (TryInvoke(flow::ExternalPlayerInputPhase::Started)) _pressed = true;
}

void PlayerInputButtonInvoker::CancelPress() {
    // Keeps the cancel single: a finger that slides off and then lifts gets here twice, and the
    // second call returns.
    if (!_pressed) return;
    // Cleared first: a release while the button cannot be used ends the press without a cancel.
    _pressed = false;
    TryInvoke(flow::ExternalPlayerInputPhase::Canceled);
}

void PlayerInputButtonInvoker::OnPointerUp(engine::PointerEventData&) {
    CancelPress();
}

void PlayerInputButtonInvoker::OnPointerExit(engine::PointerEventData&) {
    if (_invokeCanceledOnPointerExit) CancelPress();
}

void PlayerInputButtonInvoker::OnDisable() {
    // A button disabled in mid-press must not leave its action held.
    CancelPress();
}

} // namespace game::ui
