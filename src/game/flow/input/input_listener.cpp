#include <string_view>

#include <glm/geometric.hpp>

#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/input/input_action_asset.h>
#include <engine/platform/platform_description.h>
#include <engine/ui/events/event_system.h>
#include <game/flow/input/input_listener.h>

namespace game::flow {

namespace {

bool NamesASonyPad(std::string_view name) {
    // Case-sensitive on purpose: only the makers' own spellings count.
    return name.find("Sony") != std::string_view::npos || name.find("PlayStation") != std::string_view::npos;
}

} // namespace

InputListener::InputListener()
    : _currentControlScheme(engine::Platform::IsMobile() ? ControlScheme::Touchscreen
                                                         : ControlScheme::KeyboardAndMouse) {}

void InputListener::Describe(engine::Schema<InputListener>& schema) {
    // Nothing authored: the action asset is the PlayerInput's beside it.
    (void)schema;
}

void InputListener::OnCreate() {
    if (InputListener* live = Instance(); live && live != this) {
        engine::Destroy(*this);
        return;
    }
    s_instance = engine::Ref<InputListener>(this);

    engine::PlayerInput* playerInput = GetComponent<engine::PlayerInput>();
    if (!playerInput) {
        engine::Log::Error("InputListener needs a PlayerInput component on the same object.", *this);
        SetEnabled(false);
        return;
    }
    _playerInput = engine::Ref<engine::PlayerInput>(playerInput);
    engine::InputActionAsset* actions = playerInput->Actions();
    if (!actions) {
        engine::Log::Error("The PlayerInput beside the InputListener has no action asset.", *this);
        SetEnabled(false);
        return;
    }

    _player = PlayerCache(actions->FindMap("Player"));
    _ui = UICache(actions->FindMap("UI"));
    _player.ActionMap().Enable();
    _ui.ActionMap().Enable();
    engine::InputSystem& input = engine::InputSystem::Current();
    input.AnyButtonPressed.Add(this, &InputListener::OnAnyButtonPressed);
    _ready = true;
    // A new scene's hub carries on with the device in hand: a pad player is not shown the
    // keyboard's prompts until the pad is touched again.
    if (const engine::InputDevice* device = input.LastActiveDevice()) DetectScheme(device->Class());
}

void InputListener::OnEnable() {
    if (!_ready) return;
    Wire(true);
    // A direction held while the input was off walks on now: its press was heard by no one.
    MoveRequested.Raise(_player.Move().ReadVector2());
}

void InputListener::OnDisable() {
    if (!_ready) return;
    _hasDirectionalAimInput = false;
    _activeExternalTouchPointers = 0;
    // A held interaction and a held direction must end: their own releases will no longer
    // reach anyone.
    InteractCanceled.Raise();
    MoveRequested.Raise(engine::Vector2(0.f));
    Wire(false);
}

void InputListener::OnDestroy() {
    if (!_ready) return;
    if (engine::InputSystem* input = engine::InputSystem::TryCurrent())
        input->AnyButtonPressed.Remove(this, &InputListener::OnAnyButtonPressed);
}

void InputListener::Wire(bool attach) {
    const auto wire = [this, attach](engine::Event<const engine::InputActionContext&>& phase,
                                     void (InputListener::*handler)(const engine::InputActionContext&)) {
        if (attach) {
            phase.Add(this, handler);
        } else {
            phase.Remove(this, handler);
        }
    };
    wire(_player.Move().Performed, &InputListener::OnMove);
    wire(_player.Move().Canceled, &InputListener::OnMove);
    wire(_player.Point().Performed, &InputListener::OnPoint);
    wire(_player.Point().Canceled, &InputListener::OnPoint);
    wire(_player.Fire().Started, &InputListener::OnFireStarted);
    wire(_player.Fire().Canceled, &InputListener::OnFireCanceled);
    wire(_player.AltFire().Started, &InputListener::OnAltFireStarted);
    wire(_player.AltFire().Canceled, &InputListener::OnAltFireCanceled);
    wire(_player.Interact().Started, &InputListener::OnInteractStarted);
    wire(_player.Interact().Canceled, &InputListener::OnInteractCanceled);
}

void InputListener::SetControlScheme(ControlScheme scheme) {
    if (scheme == _currentControlScheme) return;
    _currentControlScheme = scheme;
    ControlSchemeChanged.Raise(scheme);
}

void InputListener::OnAnyButtonPressed(const engine::ButtonPress& press) {
    DetectScheme(press.deviceClass);
}

void InputListener::DetectScheme(engine::DeviceClass deviceClass) {
    switch (deviceClass) {
    case engine::DeviceClass::Keyboard:
    case engine::DeviceClass::Mouse:
        SetControlScheme(ControlScheme::KeyboardAndMouse);
        return;
    case engine::DeviceClass::Touchscreen:
        SetControlScheme(ControlScheme::Touchscreen);
        return;
    case engine::DeviceClass::Gamepad:
        break;
    }
    // A pad scheme, once chosen, stands until a keyboard, mouse or touch comes in between.
    if (_currentControlScheme != ControlScheme::KeyboardAndMouse &&
        _currentControlScheme != ControlScheme::Touchscreen)
        return;
    const engine::InputDevice* pad = engine::InputSystem::Current().CurrentGamepad();
    if (!pad) return;
    const bool playStation =
        pad->Family() == engine::GamepadFamily::PlayStation || NamesASonyPad(pad->Name());
    SetControlScheme(playStation ? ControlScheme::PlaystationController : ControlScheme::XboxController);
}

void InputListener::OnMove(const engine::InputActionContext& context) {
    DetectScheme(context.deviceClass);
    MoveRequested.Raise(context.phase == engine::InputActionPhase::Canceled ? engine::Vector2(0.f)
                                                                            : context.value);
}

void InputListener::OnPoint(const engine::InputActionContext& context) {
    const engine::Vector2 value = context.value;
    const bool fromStick = context.deviceClass == engine::DeviceClass::Gamepad;
    // A pointer's cancel (its map switched off by the pause, say) carries zero, which is no
    // position: raised, it would send the cook toward the screen's corner. A stick's cancel is its
    // rest, a direction like any other.
    if (context.phase == engine::InputActionPhase::Canceled && !fromStick) return;
    DetectScheme(context.deviceClass);
    // A finger on a button or on an on-screen stick is not aiming.
    if (context.deviceClass == engine::DeviceClass::Touchscreen &&
        (_activeExternalTouchPointers > 0 || IsTouchOverUI(value)))
        return;
    // Recorded before the raise, so that every listener knows what the value is: a stick at rest
    // (or let go, which cancels with zero) still sends a direction, not the screen's corner.
    _aimFromStick = fromStick;
    _hasDirectionalAimInput = _aimFromStick && glm::dot(value, value) > DirectionalAimActiveThresholdSqr;
    AimScreen.Raise(value);
}

void InputListener::OnFireStarted(const engine::InputActionContext&) {
    FireStarted.Raise();
}
void InputListener::OnFireCanceled(const engine::InputActionContext&) {
    FireCanceled.Raise();
}
void InputListener::OnAltFireStarted(const engine::InputActionContext&) {
    AltFireStarted.Raise();
}
void InputListener::OnAltFireCanceled(const engine::InputActionContext&) {
    AltFireCanceled.Raise();
}
void InputListener::OnInteractStarted(const engine::InputActionContext&) {
    InteractStarted.Raise();
}
void InputListener::OnInteractCanceled(const engine::InputActionContext&) {
    InteractCanceled.Raise();
}

bool InputListener::IsTouchOverUI(engine::Vector2 screenPosition) const {
    const engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return false;
    _uiPointer.position = screenPosition;
    _uiRaycastResults.clear();
    events->RaycastAll(_uiPointer, _uiRaycastResults);
    return !_uiRaycastResults.empty();
}

} // namespace game::flow
