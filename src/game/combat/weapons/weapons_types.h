// Registers the authorable types of src/game/combat/weapons.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::combat {

void RegisterWeaponsTypes(engine::ContentRegistry& registry);

} // namespace game::combat
