/*
 * Carries mouse, touch and action input into UiInput. Submit and Cancel arrive as callbacks
 * between frames and are counted until Feed hands them over, while Navigate, the mouse and the
 * touches are read directly during Feed. Subscribe(true) and Subscribe(false) must come in pairs,
 * as they add and remove the callbacks and the enabling of the map.
 */
#include <algorithm>

#include <engine/core/static_state.h>
#include <engine/input/input_system.h>
#include <engine/ui/events/ui_input.h>
#include <engine/ui/events/ui_input_module.h>

namespace engine {
namespace {
Static<std::vector<Ref<UiInputModule>>> s_modules;
} // namespace

void UiInputModule::Describe(Schema<UiInputModule>& schema) {
    schema.Field("actions", &UiInputModule::_actions);
}

UiInputModule* UiInputModule::Current() {
    auto& modules = s_modules.Get();
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
        if (UiInputModule* module = it->TryGet()) return module;
    }
    return nullptr;
}

void UiInputModule::SetActionAsset(InputActionAsset* asset) {
    const bool on = IsActiveAndEnabled();
    // Detaches from the old map before the asset changes, then attaches to the new one. A disabled
    // module just stores the asset, and OnEnable subscribes later.
    if (on) Subscribe(false);
    _actions = asset;
    if (on) Subscribe(true);
}

void UiInputModule::OnEnable() {
    s_modules->push_back(Ref<UiInputModule>(this));
    Subscribe(true);
}

void UiInputModule::OnDisable() {
    std::erase(s_modules.Get(), Ref<UiInputModule>(this));
    Subscribe(false);
}

// Works on the map remembered in _map when switching off, so the callbacks are removed from where
// they were added. Without an asset or a "UI" map nothing is stored, and switching off then has
// nothing to undo.
void UiInputModule::Subscribe(bool on) {
    if (!on) {
        if (InputActionMap* map = _map.TryGet()) {
            if (InputAction* submit = map->TryFindAction("Submit"))
                submit->Performed.Remove(this, &UiInputModule::OnSubmit);
            if (InputAction* cancel = map->TryFindAction("Cancel"))
                cancel->Performed.Remove(this, &UiInputModule::OnCancel);
            if (_enabledMap) map->Disable();
        }
        _map.Reset();
        _enabledMap = false;
        return;
    }
    InputActionAsset* asset = _actions.TryGet();
    InputActionMap* map = asset ? asset->TryFindMap(MAP_NAME) : nullptr;
    if (!map) return;
    _map = map;
    // Remembers whether this module enabled the map, so that a map already enabled by someone else
    // is left on when the module goes.
    if (!map->Enabled()) {
        map->Enable();
        _enabledMap = true;
    }
    if (InputAction* submit = map->TryFindAction("Submit"))
        submit->Performed.Add(this, &UiInputModule::OnSubmit);
    if (InputAction* cancel = map->TryFindAction("Cancel"))
        cancel->Performed.Add(this, &UiInputModule::OnCancel);
}

void UiInputModule::OnSubmit(const InputActionContext&) {
    ++_submits;
}
void UiInputModule::OnCancel(const InputActionContext&) {
    ++_cancels;
}

void UiInputModule::Feed(UiInput& input) {
    for (; _submits > 0; --_submits)
        input.Submit();
    for (; _cancels > 0; --_cancels)
        input.Cancel();
    if (InputActionMap* map = _map.TryGet()) {
        const InputAction* navigate = map->TryFindAction("Navigate");
        // A map without a "Navigate" action gives zero, which means no direction is held.
        input.SetNavigate(navigate ? navigate->ReadVector2() : Vector2{0.f});
    }
    const InputSystem* system = InputSystem::TryCurrent();
    if (!system) return;

    if (const InputDevice* mouse = system->CurrentDevice(DeviceClass::Mouse)) {
        constexpr std::int32_t id = PointerEventData::MOUSE_POINTER_ID;
        const bool down = mouse->IsButtonDown(MouseButton::Left);
        // A click within one frame still presses before it releases.
        if (!down && mouse->WasButtonPressedThisFrame(MouseButton::Left))
            input.SetPointer(id, mouse->Position(), true);
        input.SetPointer(id, mouse->Position(), down);
        if (mouse->Scroll() != Vector2{0.f}) input.Scroll(id, mouse->Scroll());
    }

    _seen.clear();
    for (const Touch& touch : system->Touches()) {
        const std::int32_t id = touch.touchId;
        const PointerInput* known = input.FindPointer(id);
        // This touch was already ended and UiInput has not forgotten it yet; feeding it again
        // would add a second pointer and a second press.
        if (known && known->ended) continue;
        _seen.push_back(id);
        // Set as pressed even when the touch has already finished, so a tap that begins and ends
        // within one frame still gives a press before EndPointer adds the release.
        input.SetPointer(id, touch.position, true, PointerType::Touch, id);
        if (!touch.InProgress()) input.EndPointer(id);
    }
    // Touches that left the list without ending (their screen was pulled out) end here.
    for (const std::int32_t id : _touches) {
        // EndPointer ignores unknown and already ended ids, so touches that finished normally last
        // frame pass through here without effect.
        if (std::find(_seen.begin(), _seen.end(), id) == _seen.end()) input.EndPointer(id);
    }
    // This frame's ids become the list to compare with next time; the old list's storage is reused
    // by _seen.
    std::swap(_touches, _seen);
}

} // namespace engine
