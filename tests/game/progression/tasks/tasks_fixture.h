// A running world with the task fixture (fixtures/): a fresh save, the enemies
// slime (first biome) and bat (second), the recipe soup, the reward medal, the
// tasks kill_three, kill_slimes, kill_in_cave and cook_soup, the list
// [kill_three, kill_slimes], the "Tasks" strings in English and German, and
// the template "flow" (a controller with its HUD line, popup and bar).
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/fixtures.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/text/localization.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/model/items/recipe.h>
#include <game/model/items/resource.h>
#include <game/model/save/save_data_handler.h>
#include <game/progression/tasks/task_definition.h>
#include <game/progression/tasks/task_list.h>

namespace tasks_testing {

class TasksTest : public testing_support::WorldTest {
protected:
    TasksTest()
        : library(game_testing::LoadGameContent(world, "tests/game/progression/tasks/fixtures")) {
        engine::Localization::Current().Load(
            testing_support::SourceFolder("tests/game/progression/tasks/fixtures/strings"));
        save = library.FindAsset<game::model::SaveDataHandler>("save");
        save->Init();
    }

    const game::progression::TaskDefinition& Task(const char* name) const {
        return *library.FindAsset<game::progression::TaskDefinition>(std::string("tasks/") + name);
    }
    const game::combat::EnemyData& Enemy(const char* name) const {
        return *library.FindAsset<game::combat::EnemyData>(std::string("enemies/") + name);
    }
    const game::model::Resource& Medal() const {
        return *library.FindAsset<game::model::Resource>("resources/medal");
    }
    game::model::GameplayStatistics& Stats() { return save->data.gameplayStatistics; }
    void Kill(const char* enemy, int times = 1) {
        for (int i = 0; i < times; ++i)
            Stats().RegisterEnemyKilled(&Enemy(enemy));
    }

    testing_support::TemporaryDataFolder data;
    engine::ContentLibrary& library;
    game::model::SaveDataHandler* save = nullptr;
};

} // namespace tasks_testing
