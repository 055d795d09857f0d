/*
 * Checks the functions that read and change a SaveData record in memory, with no handler and no
 * file involved. The tests set fields directly, call a function and look at the record again,
 * mostly at the limits: full counters, oversized lists, an emptied record. The last test runs on
 * the kitchen's content, because whether a resource or an enemy is revealed depends on what the
 * record's statistics counted for it.
 */
#include <limits>

#include "../kitchen_fixture.h"
#include <gtest/gtest.h>

#include <foundation/persistence/file_save_load.h>
#include <game/model/save/save_data_extensions.h>

namespace model_test {
namespace {

using game::model::SaveData;
namespace SaveDataExtensions = game::model::SaveDataExtensions;

// The saved list is cut or padded to the tree's size, and levels that fit are kept. With a tree of
// 40, a list of 42 loses its last two, while a list of 38 keeps its 38 threes and gains two zeros.
TEST(SaveDataExtensions, SkillLevelsTakeTheTreesSize) {
    struct Case {
        const char* name;
        std::size_t saved;
        std::size_t tree;
        std::size_t keptLevels;
    };
    for (const Case& c : {Case{"none", 0, 40, 0}, Case{"longer than the tree", 42, 40, 40},
                          Case{"shorter than the tree", 38, 40, 38}, Case{"the tree's size", 40, 40, 40}}) {
        SCOPED_TRACE(c.name);
        SaveData save;
        save.skillLevels.assign(c.saved, 3);
        SaveDataExtensions::EnsureSkillLevelsSize(save, c.tree);
        // Fatal, because the loop below indexes up to the tree's size and would read past the end
        // of a shorter list.
        ASSERT_EQ(save.skillLevels.size(), c.tree);
        for (std::size_t i = 0; i < c.tree; ++i)
            EXPECT_EQ(save.skillLevels[i], i < c.keptLevels ? 3 : 0) << i;
    }
}

TEST(SaveDataExtensions, CountersStopAtTheirLimit) {
    SaveData save;
    // One below the limit: the first of the two calls reaches it and the second must stay there
    // instead of wrapping to 0. The task index starts at its limit, so neither call may move it.
    save.amountOfAttempts = std::numeric_limits<std::uint32_t>::max() - 1;
    save.currentTaskIndex = std::numeric_limits<std::int32_t>::max();
    save.latestUnlockedRecipeIndex = -1;
    for (int i = 0; i < 2; ++i) {
        SaveDataExtensions::IncreaseAmountOfAttempts(save);
        SaveDataExtensions::IncreaseCurrentTaskIndex(save);
    }
    SaveDataExtensions::IncreaseLatestUnlockedRecipeIndex(save);
    EXPECT_EQ(save.amountOfAttempts, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(save.currentTaskIndex, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(save.latestUnlockedRecipeIndex, 0);

    // Only the 2.5 counts. A negative time would shrink the total, and a NaN, once added, would
    // turn each later sum into NaN.
    SaveDataExtensions::IncreasePlaytime(save, 2.5f);
    SaveDataExtensions::IncreasePlaytime(save, -4.f);
    SaveDataExtensions::IncreasePlaytime(save, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(save.totalPlayTime, 2.5f);
}

TEST(SaveDataExtensions, BiomesTasksAndTutorials) {
    SaveData save;
    EXPECT_TRUE(SaveDataExtensions::GetBiomeUnlocked(save, 0));
    EXPECT_FALSE(SaveDataExtensions::GetBiomeUnlocked(save, 1));
    SaveDataExtensions::SetBiomeUnlocked(save, 2);
    EXPECT_TRUE(SaveDataExtensions::GetBiomeUnlocked(save, 2));
    EXPECT_FALSE(SaveDataExtensions::GetBiomeUnlocked(save, 3));

    EXPECT_FALSE(SaveDataExtensions::IsTaskCompleted(save, 0)) << "a new save has no task completed";
    // The index of a new save is -1, so two steps bring it to 1: task 0 lies behind it and is
    // completed, task 1 is the current one and is not.
    SaveDataExtensions::IncreaseCurrentTaskIndex(save);
    SaveDataExtensions::IncreaseCurrentTaskIndex(save);
    EXPECT_TRUE(SaveDataExtensions::IsTaskCompleted(save, 0));
    EXPECT_FALSE(SaveDataExtensions::IsTaskCompleted(save, 1));

    EXPECT_FALSE(SaveDataExtensions::GetSeenTutorial(save, "Cooking"));
    SaveDataExtensions::SetSeenTutorial(save, "Cooking");
    // Marking a tutorial twice must leave one entry, as the size check shows; names are compared
    // with case.
    SaveDataExtensions::SetSeenTutorial(save, "Cooking");
    EXPECT_TRUE(SaveDataExtensions::GetSeenTutorial(save, "Cooking"));
    EXPECT_FALSE(SaveDataExtensions::GetSeenTutorial(save, "cooking"));
    EXPECT_EQ(save.seenTutorials.size(), 1u);
}

TEST(SaveDataExtensions, SkillsUnlockedAreTheSumOfTheLevels) {
    SaveData save;
    EXPECT_EQ(SaveDataExtensions::TotalSkillsUnlocked(save), 0u);
    // The levels are bytes, so the sum needs a wider type: 255 + 255 + 1 is 511, where a byte
    // would wrap to 255.
    save.skillLevels = {255, 255, 1};
    EXPECT_EQ(SaveDataExtensions::TotalSkillsUnlocked(save), 511u);
    SaveDataExtensions::EnsureGameplayStatisticsSkillsUnlockedCache(save);
    EXPECT_EQ(save.gameplayStatistics.TotalSkillsBought(), 511u);
}

TEST(SaveDataExtensions, AnEmptiedRecordIsRepairedIntoAFreshOne) {
    SaveData save = foundation::MakeEmptyRecord<SaveData>();
    EXPECT_FALSE(save.Valid());
    EXPECT_FALSE(SaveDataExtensions::Exists(save));
    // Above the cap, to show that the repair also clamps numbers besides restoring the
    // collections.
    save.biomesCompleted = 9;
    SaveDataExtensions::EnsureCollections(save);
    EXPECT_TRUE(save.Valid());
    EXPECT_TRUE(SaveDataExtensions::Exists(save));
    EXPECT_EQ(save.biomesCompleted, SaveDataExtensions::MAX_BIOMES_COMPLETED);
}

using RevealedTest = KitchenTest;

TEST_F(RevealedTest, ContentIsRevealedOnceTheStatisticsCountedIt) {
    SaveData save;
    EXPECT_FALSE(SaveDataExtensions::IsResourceRevealed(save, Goo()));
    EXPECT_FALSE(SaveDataExtensions::IsEnemyRevealed(save, &Slime(), 2));
    EXPECT_TRUE(SaveDataExtensions::IsEnemyRevealed(save, &Slime(), 0)) << "no first floor";
    EXPECT_TRUE(SaveDataExtensions::IsEnemyRevealed(save, nullptr, 2));

    // A single kill and a single gathered unit are enough. Bone was not counted and stays hidden,
    // so the answer is given per item.
    save.gameplayStatistics.RegisterEnemyKilled(&Slime());
    save.gameplayStatistics.RegisterResourceGathered(&Goo(), 1);
    EXPECT_TRUE(SaveDataExtensions::IsResourceRevealed(save, Goo()));
    EXPECT_TRUE(SaveDataExtensions::IsEnemyRevealed(save, &Slime(), 2));
    EXPECT_FALSE(SaveDataExtensions::IsResourceRevealed(save, Bone()));
}

} // namespace
} // namespace model_test
