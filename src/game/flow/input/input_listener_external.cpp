// The hub's action caches and the entry points of on-screen controls.
#include <glm/geometric.hpp>

#include <game/flow/input/input_listener.h>

namespace game::flow {

InputListener::PlayerCache::PlayerCache(engine::InputActionMap& map)
    : _map(&map)
    , _move(&map.FindAction("Move"))
    , _point(&map.FindAction("Point"))
    , _fire(&map.FindAction("Fire"))
    , _altFire(&map.FindAction("AltFire"))
    , _interact(&map.FindAction("Interact")) {}

InputListener::UICache::UICache(engine::InputActionMap& map)
    : _map(&map)
    , _navigate(&map.FindAction("Navigate"))
    , _pause(&map.FindAction("Pause"))
    , _submit(&map.FindAction("Submit"))
    , _cancel(&map.FindAction("Cancel"))
    , _point(&map.FindAction("Point"))
    , _click(&map.FindAction("Click"))
    , _rightClick(&map.FindAction("RightClick"))
    , _middleClick(&map.FindAction("MiddleClick"))
    , _scrollClick(&map.FindAction("ScrollWheel"))
    , _advanceSlide(&map.FindAction("AdvanceSlide"))
    , _selectTab(&map.FindAction("SelectTab")) {}

void InputListener::SwitchToTouchscreen() {
    SetControlScheme(ControlScheme::Touchscreen);
}

// A stick at rest is no sign of a finger: its zero comes from a release, or from the stick being
// switched off as its controls hide, and hiding them is what a change away from touch does.
// Taken as touch, that zero would bring the controls straight back on a desktop.
void InputListener::ExternalMove(engine::Vector2 value) {
    if (!IsActiveAndEnabled()) return;
    if (value != engine::Vector2(0.f)) SwitchToTouchscreen();
    MoveRequested.Raise(value);
}

void InputListener::ExternalAim(engine::Vector2 value) {
    if (!IsActiveAndEnabled()) return;
    if (value != engine::Vector2(0.f)) SwitchToTouchscreen();
    _aimFromStick = true;
    _hasDirectionalAimInput = glm::dot(value, value) > DirectionalAimActiveThresholdSqr;
    AimScreen.Raise(value);
}

void InputListener::RegisterExternalTouchPointer() {
    if (!IsActiveAndEnabled()) return;
    ++_activeExternalTouchPointers;
    SwitchToTouchscreen();
}

void InputListener::UnregisterExternalTouchPointer() {
    if (_activeExternalTouchPointers > 0) --_activeExternalTouchPointers;
}

bool InputListener::TryInvokeExternalAction(ExternalPlayerInputAction action,
                                            ExternalPlayerInputPhase phase) {
    if (!IsActiveAndEnabled()) return false;
    switch (action) {
    case ExternalPlayerInputAction::Interact:
        InvokePhase(phase, InteractStarted, InteractCanceled);
        return true;
    case ExternalPlayerInputAction::Fire:
        InvokePhase(phase, FireStarted, FireCanceled);
        return true;
    case ExternalPlayerInputAction::AltFire:
        InvokePhase(phase, AltFireStarted, AltFireCanceled);
        return true;
    }
    return false;
}

void InputListener::ExternalOnInteractStarted() {
    if (IsActiveAndEnabled()) InteractStarted.Raise();
}

void InputListener::ExternalOnInteractCanceled() {
    if (IsActiveAndEnabled()) InteractCanceled.Raise();
}

void InputListener::InvokePhase(ExternalPlayerInputPhase phase, engine::Event<>& started,
                                engine::Event<>& canceled) {
    if (phase == ExternalPlayerInputPhase::Started) {
        started.Raise();
    } else {
        canceled.Raise();
    }
}

} // namespace game::flow
