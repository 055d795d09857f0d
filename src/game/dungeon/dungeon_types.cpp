/*
 * Passes one registry on to the room, loot, pickups and hazards registration functions in turn, so
 * a new type in those subfolders is added there, not here.
 */
#include <engine/content/content_registry.h>
#include <game/dungeon/dungeon_types.h>
#include <game/dungeon/hazards/hazards_types.h>
#include <game/dungeon/loot/loot_types.h>
#include <game/dungeon/pickups/pickups_types.h>
#include <game/dungeon/room/room_types.h>

namespace game::dungeon {

void RegisterDungeonTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    RegisterRoomTypes(registry);
    RegisterLootTypes(registry);
    RegisterPickupsTypes(registry);
    RegisterHazardsTypes(registry);
}

} // namespace game::dungeon
