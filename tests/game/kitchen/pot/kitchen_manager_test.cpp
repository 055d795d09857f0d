/*
 * Checks that an unlock moves the saved index on by one and writes the save, and that both stay
 * untouched once the last recipe is unlocked.
 */
#include <filesystem>

#include "pot_fixture.h"

#include <game/kitchen/recipes/kitchen_manager.h>

namespace {

class KitchenManagerTest : public pot_test::PotTest {};

TEST_F(KitchenManagerTest, KitchenManager_UnlocksTheNextRecipeAndSavesUntilAllAreUnlocked) {
    MakeKitchen(2);
    auto& recipes = *game::kitchen::KitchenManager::Instance();
    const game::model::Recipe* unlocked = nullptr;
    ASSERT_TRUE(recipes.TryUnlockNextRecipe(unlocked));
    EXPECT_EQ(unlocked, &Recipe("pie"));
    EXPECT_EQ(save->data.latestUnlockedRecipeIndex, 3);
    EXPECT_TRUE(std::filesystem::exists(save->FullPath())) << "an unlock saves at once";

    // Removed so that a second save would show as a new file. The pointer still names the pie, so
    // the failed call has to reset it.
    std::filesystem::remove(save->FullPath());
    EXPECT_FALSE(recipes.TryUnlockNextRecipe(unlocked));
    EXPECT_EQ(unlocked, nullptr);
    EXPECT_EQ(save->data.latestUnlockedRecipeIndex, 3);
    EXPECT_FALSE(std::filesystem::exists(save->FullPath())) << "nothing to unlock, nothing saved";
}

} // namespace
