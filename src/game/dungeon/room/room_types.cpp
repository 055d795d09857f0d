#include <engine/content/content_registry.h>
#include <game/dungeon/room/level_border.h>
#include <game/dungeon/room/level_border_confiner.h>
#include <game/dungeon/room/room_types.h>

namespace game::dungeon {

void RegisterRoomTypes(engine::ContentRegistry& registry) {
    registry.AddRecord<BorderRect>("LevelBorder.Rect");
    registry.AddComponent<LevelBorder>("LevelBorder");
    registry.AddComponent<LevelBorderConfiner>("LevelBorderConfiner");
}

} // namespace game::dungeon
