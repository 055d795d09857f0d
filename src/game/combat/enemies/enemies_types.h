// Registers the authorable types of the dungeon's enemies.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::combat {

void RegisterEnemyTypes(engine::ContentRegistry& registry);

} // namespace game::combat
