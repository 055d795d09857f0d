/*
 * Makes the task data assets, the death screen's task view and the stat kinds known to the content
 * registry, under the names given as strings.
 */
#include <engine/content/content_registry.h>
#include <game/model/statistics/stat_key.h>
#include <game/progression/tasks/death_screen_task_view.h>
#include <game/progression/tasks/task_definition.h>
#include <game/progression/tasks/task_list.h>
#include <game/progression/tasks/tasks_types.h>

namespace game::progression {

// The strings are separate from the C++ names: renaming a class or enumerator does not change
// them, and changing a string changes the name that is registered.
void RegisterTaskTypes(engine::ContentRegistry& registry) {
    using model::StatKind;
    // Each entry here also has a case in TaskObjectiveText::GetObjectiveKey. A kind added to this
    // list alone would be shown with the enemy-kill sentence.
    registry.AddEnum<StatKind>("StatKind",
                               {{"TotalEnemiesKilled", StatKind::TotalEnemiesKilled},
                                {"TotalDishesCooked", StatKind::TotalDishesCooked},
                                {"TotalResourcesGathered", StatKind::TotalResourcesGathered},
                                {"TotalMoneyEarned", StatKind::TotalMoneyEarned},
                                {"TotalSkillsBought", StatKind::TotalSkillsBought},
                                {"EnemyKilledById", StatKind::EnemyKilledById},
                                {"DishCookedById", StatKind::DishCookedById},
                                {"ResourceGatheredById", StatKind::ResourceGatheredById},
                                {"EnemiesKilledInBiome", StatKind::EnemiesKilledInBiome},
                                {"DishesCookedInBiome", StatKind::DishesCookedInBiome},
                                {"ResourcesGatheredInBiome", StatKind::ResourcesGatheredInBiome}});
    registry.AddDataAsset<TaskDefinition>("TaskDefinition");
    registry.AddDataAsset<TaskList>("TaskList");
    registry.AddComponent<DeathScreenTaskView>("DeathScreenTaskView");
}

} // namespace game::progression
