#include <engine/content/content_registry.h>
#include <game/dungeon/loot/drop_loot_animation.h>
#include <game/dungeon/loot/drop_loot_boss.h>
#include <game/dungeon/loot/drop_loot_enemy.h>
#include <game/dungeon/loot/drop_loot_killable.h>
#include <game/dungeon/loot/loot_types.h>

namespace game::dungeon {

void RegisterLootTypes(engine::ContentRegistry& registry) {
    registry.AddRecord<DropLootAnimation::LaunchSettings>("DropLootAnimation.LaunchSettings");
    registry.AddDataAsset<DropLootAnimation>("DropLootAnimation");
    registry.AddComponent<DropLootKillable>("DropLootKillable");
    registry.AddComponent<DropLootEnemy>("DropLootEnemy");
    registry.AddComponent<DropLootBoss>("DropLootBoss");
}

} // namespace game::dungeon
