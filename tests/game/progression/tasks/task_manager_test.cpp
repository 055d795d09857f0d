// The active task's progress, completion and objective sentence.
#include "tasks_fixture.h"
#include <support/log_capture.h>

#include <game/progression/tasks/task_manager.h>
#include <game/progression/tasks/task_objective_text.h>

namespace {

using game::model::BiomeId;
using game::progression::TaskInstance;
using game::progression::TaskList;
using game::progression::TaskManager;
namespace Text = game::progression::TaskObjectiveText;

// Holds a manager whose announcements are recorded in a counter, so a test can tell how often a
// task was reported complete and in what state.
class TaskManagerTest : public tasks_testing::TasksTest {
protected:
    TaskManagerTest() {
        // The manager is passed along with the handler to its own event. The handler keeps a
        // pointer to the counter, so it stays valid only as long as the fixture does.
        manager.TaskCompleted.Add(manager, [counter = &counter](const TaskInstance& instance) {
            ++counter->count;
            counter->last = instance;
        });
    }

    struct Counter {
        int count = 0;
        // A copy of the announced instance, so its task and baseline can still be checked after
        // later kills.
        TaskInstance last;
    };

    // Declared before the manager and so destroyed after it: the handler's pointer cannot dangle
    // while the manager lives.
    Counter counter;
    TaskManager manager;
};

// Progress is the counter now minus the counter when the task was set. With baseline 4, the fifth
// slime gives 1 and the sixth gives 2, which meets the target.
TEST_F(TaskManagerTest, ProgressCountsFromTheBaselineAndACompleteTaskAnnouncesItselfUntilClaimed) {
    Kill("slime", 4);
    manager.SetNewTask(&Task("kill_slimes")); // baseline 4, target 2
    EXPECT_EQ(save->data.currentTaskBaseline, 4u);
    Kill("bat", 3); // another enemy's counter does not evaluate the task
    EXPECT_EQ(manager.GetProgress(), 0u);
    EXPECT_EQ(counter.count, 0);

    Kill("slime");
    EXPECT_EQ(manager.GetProgress(), 1u);
    EXPECT_EQ(counter.count, 0);
    Kill("slime");
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(counter.last.Task(), &Task("kill_slimes"));
    EXPECT_EQ(counter.last.baseline, 4u);
    // The seventh slime takes progress past the target and raises the event again. Listeners must
    // therefore accept repeated announcements of one task until it is claimed.
    Kill("slime");
    EXPECT_EQ(counter.count, 2);

    EXPECT_TRUE(manager.TryClaimReward());
    EXPECT_FALSE(manager.ActiveTask());
    // Claiming clears the active task but leaves the saved baseline as it was; setting a new task
    // is what replaces it.
    EXPECT_EQ(save->data.currentTaskBaseline, 4u);
    Kill("slime");
    EXPECT_EQ(counter.count, 2);
    // With no active task there is nothing to pay, so a second claim is refused.
    EXPECT_FALSE(manager.TryClaimReward());
}

TEST_F(TaskManagerTest, BiomeTasksWatchTheirOwnBiomesKillsOnly) {
    Kill("bat", 7);
    // The seven earlier bats become the baseline, so five more give 12 - 7 = 5. The twenty slimes
    // belong to another biome and move nothing.
    manager.SetNewTask(&Task("kill_in_cave")); // biome 2, target 10
    Kill("slime", 20);
    EXPECT_EQ(manager.GetProgress(), 0u);
    Kill("bat", 5);
    EXPECT_EQ(manager.GetProgress(), 5u);
    Kill("bat", 5);
    EXPECT_TRUE(manager.IsActiveTaskComplete());
    EXPECT_EQ(counter.count, 1);

    // Any kill moves a task on all kills.
    manager.SetNewTask(&Task("kill_three"));
    // The baseline is now the total of all kills, 17 bats and 20 slimes, so one kill of each kind
    // gives 39 - 37 = 2.
    Kill("bat");
    Kill("slime");
    EXPECT_EQ(manager.GetProgress(), 2u);
}

TEST_F(TaskManagerTest, ABaselineAboveTheCounterGivesNoProgressAndATargetOfZeroIsCompleteAtOnce) {
    Kill("slime", 2);
    save->data.currentTaskBaseline = 50; // a save edited by hand
    // Restoring keeps the saved baseline, where setting a new task would stamp the current counter
    // over it. Here 2 - 50 must come out as 0; an unsigned wrap would look like a huge progress
    // and complete the task.
    manager.RestoreTask(&Task("kill_three"));
    EXPECT_EQ(manager.GetProgress(), 0u);
    EXPECT_FALSE(manager.IsActiveTaskComplete());

    // An instance without a task is a valid argument: it gives zero progress, is not complete, has
    // an empty sentence and falls back to the kind for all kills.
    const TaskInstance none;
    EXPECT_EQ(game::progression::TaskManagerExtensions::GetProgress(none, &Stats()), 0u);
    EXPECT_FALSE(game::progression::TaskManagerExtensions::IsComplete(none, &Stats()));
    EXPECT_EQ(game::progression::TaskManagerExtensions::GetObjectiveText(none), "");
    EXPECT_EQ(TaskManager::GetMode(none), game::model::StatKind::TotalEnemiesKilled);

    game::progression::TaskDefinition free;
    // Progress 0 already meets a target of 0, so the event comes from setting the task itself,
    // with no kill needed.
    manager.SetNewTask(&free);
    EXPECT_EQ(counter.count, 1);
}

TEST_F(TaskManagerTest, ObjectivesFillTheTargetAndTheNameThatTheContentGives) {
    EXPECT_EQ(Text::BuildObjectiveText(&Task("kill_three")), "Defeat 3 monsters");
    // The entry holds both names; only the one the content gives is filled in, so a recipe
    // authored under an enemy kind fills the recipe's name, not an enemy's.
    EXPECT_EQ(Text::BuildObjectiveText(&Task("kill_slimes")), "Defeat 2 slimes{recipeName}");
    EXPECT_EQ(Text::BuildObjectiveText(&Task("cook_soup")), "Defeat 1.5K {enemyName}soup");
    EXPECT_EQ(Text::BuildObjectiveText(nullptr), "");

    // No game manager names the biomes here: the marker stands in and the error says why.
    testing_support::LogCapture log;
    EXPECT_EQ(Text::BuildObjectiveText(&Task("kill_in_cave")), "Defeat 10 in <missing biomeName>");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Task 'tasks/kill_in_cave' cannot build objective text because 'biomeName' is "
                             "missing a LocalizedString reference."));
}

TEST(TaskObjectiveText, ProgressIsCompactWithOneDecimal) {
    struct Case {
        std::uint64_t progress, target;
        const char* text;
    };
    // Numbers below 1000 stay whole. From there one decimal is kept, rounded, and dropped when it
    // is zero: 1250 becomes 1.3K and 2000 becomes 2K.
    for (const Case& c : {Case{3, 10, "3/10"}, Case{999, 1500, "999/1.5K"}, Case{1250, 2000, "1.3K/2K"},
                          Case{20000, 1000000, "20K/1M"}})
        EXPECT_EQ(Text::BuildProgressText(c.progress, c.target), c.text);
}

TEST(TaskObjectiveText, HumanizedNamesSplitAtCaseDigitsAndSeparators) {
    struct Case {
        const char* name;
        const char* words;
    };
    // A separator turns into a space, and a step from lower to upper case or to a digit adds one.
    // A separator right before a digit yields both, hence the double space in "cook  3 soups". The
    // ends are trimmed, and a run of capitals stays together.
    for (const Case& c : {Case{"killEnemies_Boss2", "kill Enemies Boss 2"}, Case{"  ", ""},
                          Case{"cook-3-soups", "cook  3 soups"}, Case{"Boss_2", "Boss  2"},
                          Case{"_Lead_", "Lead"}, Case{"ABC", "ABC"}})
        EXPECT_EQ(Text::HumanizeName(c.name), c.words) << c.name;
    // A kind outside the enumeration falls back to the key for killing enemies.
    EXPECT_EQ(Text::GetObjectiveKey(static_cast<game::model::StatKind>(42)), "TaskObjective.KillEnemies");
}

TEST_F(TaskManagerTest, EffectiveBiomesComeFromTheNearestBiomeTaskBeforeThenAfter) {
    // Own biomes [none, 2, none, none, 3, none].
    const TaskList& mixed = *library.FindAsset<TaskList>("task_list_biomes");
    // Position 0 has no biome task before it and looks ahead to the 2. Positions 2 and 3 look back
    // to that same 2, and position 5 looks back to the 3.
    const BiomeId expected[] = {BiomeId::Biome2, BiomeId::Biome2, BiomeId::Biome2,
                                BiomeId::Biome2, BiomeId::Biome3, BiomeId::Biome3};
    for (int i = 0; i < mixed.Count(); ++i)
        EXPECT_EQ(mixed.GetEffectiveBiome(i), expected[i]) << i;
    // Six tasks end at position 5, so 6 is out of range and has no biome.
    EXPECT_EQ(mixed.GetEffectiveBiome(6), BiomeId::None);
    std::int32_t index = 0;
    EXPECT_TRUE(mixed.TryGetLastTaskIndexForBiome(BiomeId::Biome2, index));
    // The search goes by effective biome: position 3 names no biome itself but inherits the second
    // one from position 1.
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(mixed.TryGetLastTaskIndexForBiome(BiomeId::Biome1, index));
    EXPECT_FALSE(mixed.TryGetLastTaskIndexForBiome(BiomeId::None, index));
    // A failed search overwrites the index, so the 3 found earlier does not linger.
    EXPECT_EQ(index, -1);

    // Without any biome task every position is the first biome's.
    const TaskList& plain = *library.FindAsset<TaskList>("task_list");
    EXPECT_EQ(plain.GetEffectiveBiome(0), BiomeId::Biome1);
    EXPECT_EQ(plain.GetEffectiveBiome(1), BiomeId::Biome1);
    EXPECT_EQ(game::progression::TaskListExtensions::IndexOf(mixed, &Task("kill_slimes")), 2);
    EXPECT_EQ(game::progression::TaskListExtensions::IndexOf(plain, &Task("kill_in_cave")), -1);
}

} // namespace
