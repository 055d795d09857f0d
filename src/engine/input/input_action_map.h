// InputActionMap: a named set of actions that is switched on and off as one
// ("Player" while playing, "UI" for menus). Maps start disabled. Enabling one
// lets its Value actions pick up what is already held at the next frame start;
// disabling one cancels every action of it that is in progress, inside the call.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <engine/core/engine_object.h>
#include <engine/input/input_action.h>

namespace engine {

class InputActionAsset;
struct InputActionDefinition;

class InputActionMap final : public EngineObject {
public:
    InputActionMap(std::string name, std::span<const InputActionDefinition> actions);
    ~InputActionMap() override;

    std::span<const std::unique_ptr<InputAction>> Actions() const noexcept { return _actions; }
    /// The action of this name; raises ArgumentError when the map has none.
    InputAction& FindAction(std::string_view name) const;
    InputAction* TryFindAction(std::string_view name) const noexcept;

    bool Enabled() const noexcept { return _enabled; }
    /// Writing an unchanged state does nothing. Needs a running world's input system.
    void Enable();
    void Disable();

private:
    friend class InputSystem;

    std::vector<std::unique_ptr<InputAction>> _actions;
    bool _enabled = false;
};

} // namespace engine
