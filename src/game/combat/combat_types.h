// Registers the authorable types of src/game/combat.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::combat {

void RegisterCombatTypes(engine::ContentRegistry& registry);

} // namespace game::combat
