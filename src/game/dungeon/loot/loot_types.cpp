/*
 * Registers the loot record, data asset and components with the content registry, each under the
 * name that authored data uses for it.
 */
#include <engine/content/content_registry.h>
#include <game/dungeon/loot/drop_loot_animation.h>
#include <game/dungeon/loot/drop_loot_boss.h>
#include <game/dungeon/loot/drop_loot_enemy.h>
#include <game/dungeon/loot/drop_loot_killable.h>
#include <game/dungeon/loot/gem_chest_spawner.h>
#include <game/dungeon/loot/loot_types.h>
#include <game/dungeon/loot/recipe_chest_reward.h>
#include <game/dungeon/loot/resource_bag_drop_loot.h>
#include <game/dungeon/loot/resource_bag_spawner.h>

namespace game::dungeon {

void RegisterLootTypes(engine::ContentRegistry& registry) {
    // Content refers to a type by its string, as `DropLootKillable:` under `components:` does, so
    // a class can be renamed in code while its string has to stay.
    registry.AddRecord<DropLootAnimation::LaunchSettings>("DropLootAnimation.LaunchSettings");
    registry.AddDataAsset<DropLootAnimation>("DropLootAnimation");
    registry.AddComponent<DropLootKillable>("DropLootKillable");
    // EnemyDeathLoot has no entry of its own: it is abstract and cannot be instantiated.
    registry.AddComponent<DropLootEnemy>("DropLootEnemy");
    registry.AddComponent<DropLootBoss>("DropLootBoss");
    registry.AddComponent<ResourceBagSpawner>("ResourceBagSpawner");
    registry.AddComponent<ResourceBagDropLoot>("ResourceBagDropLoot");
    registry.AddComponent<GemChestSpawner>("GemChestSpawner");
    registry.AddComponent<RecipeChestReward>("RecipeChestReward");
}

} // namespace game::dungeon
