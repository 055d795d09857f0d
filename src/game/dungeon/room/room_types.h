// Registers the authorable types of a dungeon room.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::dungeon {

void RegisterRoomTypes(engine::ContentRegistry& registry);

} // namespace game::dungeon
