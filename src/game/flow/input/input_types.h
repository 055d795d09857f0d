// Registers the authorable types of the input hub, and the game's composite
// bindings with the input system.
#pragma once

namespace engine {
class ContentRegistry;
class InputSystem;
} // namespace engine

namespace game::flow {

void RegisterInputTypes(engine::ContentRegistry& registry);
/// Adds KeyboardKeysToInteger and ButtonsToAxis; call once per world, before content loads.
void RegisterInputComposites(engine::InputSystem& input);

} // namespace game::flow
