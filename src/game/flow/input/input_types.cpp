/*
 * Makes InputListener available to content under its name and gives the input system one instance
 * of each composite, keyed by that class's NAME. The input system receives ownership of both
 * composites through the unique pointers.
 */
#include <memory>
#include <string>

#include <engine/content/content_registry.h>
#include <engine/input/input_system.h>
#include <game/flow/input/buttons_to_axis.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/input/input_types.h>
#include <game/flow/input/keyboard_keys_to_integer.h>

namespace game::flow {

void RegisterInputTypes(engine::ContentRegistry& registry) {
    registry.AddComponent<InputListener>("InputListener");
}

void RegisterInputComposites(engine::InputSystem& input) {
    input.RegisterComposite(std::string(KeyboardKeysToInteger::NAME),
                            std::make_unique<KeyboardKeysToInteger>());
    input.RegisterComposite(std::string(ButtonsToAxis::NAME), std::make_unique<ButtonsToAxis>());
}

} // namespace game::flow
