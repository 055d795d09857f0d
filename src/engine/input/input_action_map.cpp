/*
 * Holds a named group of actions and switches them as one, keeping the registration with the input
 * system in step with the enabled flag. Enable registers the map, while Disable and the destructor
 * unregister it. Only Disable goes on to reset the actions.
 */
#include <engine/core/errors.h>
#include <engine/input/input_action_asset.h>
#include <engine/input/input_action_map.h>
#include <engine/input/input_system.h>

namespace engine {

InputActionMap::InputActionMap(std::string name, std::span<const InputActionDefinition> actions)
    : EngineObject(std::move(name)) {
    _actions.reserve(actions.size());
    for (const InputActionDefinition& action : actions)
        _actions.push_back(std::make_unique<InputAction>(*this, action.name, action.type, action.pressPoint,
                                                         action.bindings));
}

InputActionMap::~InputActionMap() {
    if (!_enabled) return;
    _enabled = false;
    // The map may outlive the input system, and then there is nothing to unregister from.
    if (InputSystem* input = InputSystem::TryCurrent()) input->Unregister(*this);
}

InputAction& InputActionMap::FindAction(std::string_view name) const {
    if (InputAction* action = TryFindAction(name)) return *action;
    throw ArgumentError("The action map '" + Name() + "' has no action named '" + std::string(name) + "'.");
}

InputAction* InputActionMap::TryFindAction(std::string_view name) const noexcept {
    for (const auto& action : _actions) {
        if (action->Name() == name) return action.get();
    }
    return nullptr;
}

void InputActionMap::Enable() {
    if (_enabled) return;
    // Fetched before the flag changes, so a failure here leaves the map disabled.
    InputSystem& input = InputSystem::Current();
    _enabled = true;
    input.Register(*this);
}

void InputActionMap::Disable() {
    if (!_enabled) return;
    // The flag falls before any action is reset, so listeners that run during a reset see a
    // disabled map.
    _enabled = false;
    if (InputSystem* input = InputSystem::TryCurrent()) input->Unregister(*this);
    for (const auto& action : _actions) {
        if (_enabled) return; // a listener of a cancel enabled the map again
        action->Reset();
    }
}

} // namespace engine
