#include <engine/content/content_registry.h>
#include <game/dungeon/dungeon_types.h>
#include <game/dungeon/room/room_types.h>

namespace game::dungeon {

void RegisterDungeonTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    RegisterRoomTypes(registry);
}

} // namespace game::dungeon
