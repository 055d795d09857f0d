/*
 * Enters the room's components and the records they are authored with into the content registry.
 */
#include <engine/content/content_registry.h>
#include <game/dungeon/room/assign_random_sprite_on_enable.h>
#include <game/dungeon/room/boss_chest_drop_feedback.h>
#include <game/dungeon/room/exit_door_manager.h>
#include <game/dungeon/room/level_border.h>
#include <game/dungeon/room/level_border_confiner.h>
#include <game/dungeon/room/room_decoration_variation.h>
#include <game/dungeon/room/room_types.h>

namespace game::dungeon {

// The strings are the names authored content uses, such as the "LevelBorderConfiner" entry under a
// room's components, so changing one breaks content written with it. A record stands just ahead of
// the component it is listed with; keep that pairing when adding a type.
void RegisterRoomTypes(engine::ContentRegistry& registry) {
    registry.AddRecord<BorderRect>("LevelBorder.Rect");
    registry.AddComponent<LevelBorder>("LevelBorder");
    registry.AddComponent<LevelBorderConfiner>("LevelBorderConfiner");
    registry.AddRecord<BiomeDoorSprites>("ExitDoorManager.BiomeDoorSprites");
    registry.AddComponent<ExitDoorManager>("ExitDoorManager");
    registry.AddComponent<BossChestDropFeedback>("BossChestDropFeedback");
    registry.AddComponent<RoomDecorationVariation>("RoomDecorationVariation");
    registry.AddRecord<SpritePairData>("SpritePairData");
    registry.AddComponent<AssignRandomSpriteOnEnable>("AssignRandomSpriteOnEnable");
}

} // namespace game::dungeon
