/*
 * Checks how gem chests are counted, placed, broken and cleared as a run moves from room to room,
 * and how one chest on the walk grants the next recipe. The tests start a run, shift player stats
 * with RaiseStat or write the recipe index in the save, then step frames or enter the next room.
 * That index counts from 0, so with three recipes 0 means one is already unlocked and 2 means none
 * is left. Kills go through TakeDamage, from which loot, buff, recipe and death feedback follow.
 */
#include <cstdint>
#include <string>

#include "../room_loot_fixture.h"
#include <gtest/gtest.h>

#include <engine/core/random.h>
#include <engine/ui/graphics/text.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/dungeon/loot/gem_chest_spawner.h>
#include <game/dungeon/loot/recipe_chest_reward.h>
#include <game/kitchen/recipes/kitchen_manager.h>
#include <game/model/items/recipe.h>
#include <game/progression/tasks/popup_view.h>
#include <game/ui/numbers/recipe_unlock_text.h>

namespace {

using game::combat::DamageableMono;
using game::dungeon::GemChestSpawner;
using game::dungeon::RecipeChestReward;
using room_loot_testing::RoomLootTest;

// Dereferences the component without a check, so it may only be given objects that carry a
// DamageableMono, as the room's chests do.
DamageableMono& Damageable(engine::SceneObject& chest) {
    return *chest.GetComponent<DamageableMono>();
}
// The reward component is what tells a recipe chest from a plain one; both stand in the same
// Chests() list.
bool CarriesTheRecipe(const engine::SceneObject& chest) {
    return chest.GetComponent<RecipeChestReward>() != nullptr;
}

// The whole part of the chance is granted outright and a draw below the fraction wins one more:
// 1.5 gives 1 on a draw of 0.5 and 2 on 0.49. Guaranteed chests come on top, so 1.4 with one
// guaranteed gives 1 + 0 + 1 = 2 when the draw is 0.5.
TEST_F(RoomLootTest, Chests_HowManyARoomGets) {
    StartRun();
    struct Case {
        const char* name;
        float chance;
        std::int32_t extra; // guaranteed extra chests of room 1
        float draw;
        std::int32_t count;
    };
    // The fixture's chance is 1.5; these cases add to it.
    for (const Case& c :
         {Case{"the fraction lost", 0.f, 0, 0.5f, 1}, Case{"the fraction won", 0.f, 0, 0.49f, 2},
          Case{"a chance of 1.4 and one guaranteed", -0.1f, 1, 0.5f, 2},
          Case{"a negative chance counts as 0", -3.f, 0, 0.f, 0},
          Case{"a negative extra counts as 0", -1.5f, -2, 0.f, 0}}) {
        // The table holds differences to the fixture's stats, not final values: -3 here means a
        // chance of 1.5 - 3 = -1.5.
        RaiseStat("chests.spawnChancePercent", c.chance);
        RaiseStat("chests.guaranteedExtraRoom1", c.extra);
        engine::Random::Script({c.draw});
        EXPECT_EQ(GemChestSpawner::GetChestCountToSpawn(), c.count) << c.name;
        // RaiseStat adds up, so each case takes its own change back; otherwise the next one would
        // start from a shifted chance.
        RaiseStat("chests.spawnChancePercent", -c.chance);
        RaiseStat("chests.guaranteedExtraRoom1", -c.extra);
    }
    // Each of the first rooms has a stat of its own, and a room number beyond them reads as 0
    // instead of failing.
    RaiseStat("chests.guaranteedExtraRoom5", 3);
    EXPECT_EQ(GemChestSpawner::GetGuaranteedExtraForRoom(5), 3);
    EXPECT_EQ(GemChestSpawner::GetGuaranteedExtraForRoom(6), 0) << "past the fifth room";

    // A room rolls for its extra chest once, also on a whole chance, which cannot win it; a
    // locked room does not roll.
    RaiseStat("chests.spawnChancePercent", 0.5f);
    std::uint64_t draws = engine::Random::DrawCount();
    // 0 is the luckiest draw there is, yet it is not below a fraction of 0, so the count stays at
    // 2.
    engine::Random::Script({0.f});
    EXPECT_EQ(GemChestSpawner::GetChestCountToSpawn(), 2) << "a whole chance of 2";
    EXPECT_EQ(engine::Random::DrawCount(), draws + 1);

    RaiseStat("player.gemChestUnlocked", -1);
    // The count is taken anew because the unlocked case above has used a draw; the locked call
    // must leave it unchanged.
    draws = engine::Random::DrawCount();
    EXPECT_EQ(GemChestSpawner::GetChestCountToSpawn(), 0) << "locked";
    EXPECT_EQ(engine::Random::DrawCount(), draws);
}

// Loot falls at the moment of the kill, while the chest object outlives it until the feedback has
// played. Both halves are checked, before and after the frames run.
TEST_F(RoomLootTest, Chests_AKilledChestDropsItsLootAndItsDeathFeedbackRemovesIt) {
    StartRun();
    ASSERT_GE(Chests().size(), 1u);
    engine::SceneObject& chest = *Chests().front();
    EXPECT_FALSE(CarriesTheRecipe(chest)) << "the first room holds no recipe";
    EXPECT_FLOAT_EQ(Damageable(chest).MaxHealth(), 3.f) << "the room's chest health";

    // The damage equals the chest's full health, so a single hit kills it.
    Damageable(chest).TakeDamage(3.f, nullptr, false);
    EXPECT_EQ(Lying(gem), 1u) << "one gem in the first biome";
    EXPECT_GE(Lying(gold), 2u);
    EXPECT_LE(Lying(gold), 4u);
    // The death feedback bursts it and then destroys it.
    EXPECT_FALSE(chest.IsDestroyRequested());
    Frames(30);
    // Only addresses are compared, as the chest may be gone by now. The empty check comes first
    // because front() needs an element.
    EXPECT_TRUE(Chests().empty() || Chests().front() != &chest);
}

TEST_F(RoomLootTest, Chests_ABrokenChestGrantsTheChestBreakersDamageBuffForTheRestOfTheRun) {
    StartRun();
    ASSERT_GE(Chests().size(), 1u);
    const game::flow::PlayerStatsManager& stats = *game::flow::PlayerStatsManager::Instance();
    // Copied as a number before the buff is set up, since stats refers to the live manager and
    // shows the new value after the kill.
    const std::int32_t before = stats.Stats().weapon.baseDamage;
    RaiseStat("buffs.baseDamageOnChestKilled", 2);
    Damageable(*Chests().front()).TakeDamage(3.f, nullptr, false);
    EXPECT_EQ(stats.Stats().weapon.baseDamage, before + 2);
}

TEST_F(RoomLootTest, Chests_ARoomStartReplacesTheLastRoomsChestsAndTheWayHomeClearsThem) {
    StartRun();
    // Keeps the first room's pointers for comparison only; after NextRoom the objects behind them
    // must not be read.
    const std::vector<engine::SceneObject*> first = Chests();
    ASSERT_FALSE(first.empty());
    NextRoom();
    for (engine::SceneObject* chest : Chests())
        EXPECT_EQ(std::find(first.begin(), first.end(), chest), first.end());
    // The second room's chest health is 0: a chest takes at least 1.
    for (engine::SceneObject* chest : Chests())
        EXPECT_FLOAT_EQ(Damageable(*chest).MaxHealth(), 1.f);

    game->ReturnToKitchen();
    // Gives the requested destruction frames in which to take effect before the list is read.
    Frames(2);
    EXPECT_TRUE(Chests().empty());
}

// The save index picks the room: index 0 leads to biome 1, room 2, and index 1 to room 3. Index 2
// is the last recipe, so nothing is found, and an index past the end, such as 7, is treated the
// same way.
TEST_F(RoomLootTest, Chests_TheNextRecipeLiesOneRoomFurtherAlongTheWalkForEachRecipeUnlocked) {
    StartRun();
    struct Case {
        std::int32_t unlocked;
        bool found;
        std::int32_t biome, room;
    };
    // Three recipes; the walk skips the very first room.
    for (const Case& c :
         {Case{0, true, 1, 2}, Case{1, true, 1, 3}, Case{2, false, 0, 0}, Case{7, false, 0, 0}}) {
        save->data.latestUnlockedRecipeIndex = c.unlocked;
        // Starting from -1 shows that a search that finds nothing still writes both outputs,
        // setting them to 0.
        std::int32_t biome = -1;
        std::int32_t room = -1;
        EXPECT_EQ(GemChestSpawner::TryGetNextRecipeUnlockRoom(biome, room), c.found) << c.unlocked;
        EXPECT_EQ(biome, c.biome) << c.unlocked;
        EXPECT_EQ(room, c.room) << c.unlocked;
    }
}

TEST_F(RoomLootTest, Chests_TheRecipeChestUnlocksTheNextRecipeWithItsNoticeAndItsPopup) {
    StartRun();
    for (engine::SceneObject* chest : Chests())
        EXPECT_FALSE(CarriesTheRecipe(*chest));

    // With one recipe unlocked, the second room holds the chest that carries the scroll.
    NextRoom();
    // Stays null if no chest in the room carries the reward, which the assertion below turns into
    // a clear failure before the pointer is used.
    engine::SceneObject* recipeChest = nullptr;
    for (engine::SceneObject* chest : Chests()) {
        if (CarriesTheRecipe(*chest)) recipeChest = chest;
    }
    ASSERT_NE(recipeChest, nullptr);
    // It is a gem chest too, with the room's health.
    EXPECT_FLOAT_EQ(Damageable(*recipeChest).MaxHealth(), 1.f);

    Damageable(*recipeChest).TakeDamage(1.f, nullptr, false);
    EXPECT_EQ(save->data.latestUnlockedRecipeIndex, 1);
    EXPECT_EQ(Lying(gem), 1u) << "its gems spill as a gem chest's do";
    // "New recipe!" rises above the cook.
    const engine::SceneObject& notices = game::ui::RecipeUnlockTextSpawner::Instance()->Object();
    // The notice may be shown by any child of the spawner, so one active child is enough.
    bool shown = false;
    for (std::size_t i = 0; i < notices.ChildCount(); ++i)
        shown = shown || notices.Child(i).ActiveSelf();
    EXPECT_TRUE(shown);
    Frames(60);
    // Held in a variable so that begin and end come from the same vector.
    const std::vector<engine::SceneObject*> left = Chests();
    EXPECT_TRUE(std::find(left.begin(), left.end(), recipeChest) == left.end())
        << "its death feedback removed it";

    // Back in the kitchen the popup names the recipe.
    game->ReturnToKitchen();
    const auto* popup = root->FindChild("Tasks/Popup")->GetComponent<game::progression::PopupView>();
    // The popup does not have to open in the frame of the return, so the test waits up to 60
    // frames for it.
    ASSERT_TRUE(FramesUntil([&] { return popup->IsVisible(); }, 60));
    const auto* name =
        root->FindChild("Tasks/Popup/Window/Recipe/NameParent/Name")->GetComponent<engine::Text>();
    const game::model::Recipe* stew = library->FindAsset<game::model::Recipe>("recipes/mushroom_stew");
    EXPECT_EQ(name->ShownText(), stew->RecipeName().Resolve());
}

// A kill that finds no recipe left must not use up the reward. The test then makes a recipe
// available again and calls OnKilled twice: the first call moves the index from 0 to 1, and a
// second grant would show as 2.
TEST_F(RoomLootTest, Chests_ARecipeChestGrantsOnceAndNotWhenEverythingIsUnlocked) {
    StartRun();
    NextRoom();
    engine::SceneObject* recipeChest = nullptr;
    for (engine::SceneObject* chest : Chests()) {
        if (CarriesTheRecipe(*chest)) recipeChest = chest;
    }
    ASSERT_NE(recipeChest, nullptr);
    RecipeChestReward& reward = *recipeChest->GetComponent<RecipeChestReward>();
    save->data.latestUnlockedRecipeIndex = 2; // every recipe unlocked meanwhile
    // No frame is run from here on, because the death feedback would destroy the chest and the
    // reward reference with it.
    Damageable(*recipeChest).TakeDamage(1.f, nullptr, false);
    EXPECT_FALSE(reward.Claimed());
    EXPECT_EQ(save->data.latestUnlockedRecipeIndex, 2);

    save->data.latestUnlockedRecipeIndex = 0;
    reward.OnKilled(Damageable(*recipeChest));
    reward.OnKilled(Damageable(*recipeChest));
    EXPECT_TRUE(reward.Claimed());
    EXPECT_EQ(save->data.latestUnlockedRecipeIndex, 1);
}

} // namespace
