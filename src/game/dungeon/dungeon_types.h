// Registers the authorable types of src/game/dungeon.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::dungeon {

void RegisterDungeonTypes(engine::ContentRegistry& registry);

} // namespace game::dungeon
