#include <algorithm>
#include <cstdint>
#include <vector>

#include "../room_loot_fixture.h"
#include <gtest/gtest.h>

#include <engine/core/random.h>
#include <engine/physics/collider.h>
#include <game/dungeon/loot/resource_bag_spawner.h>
#include <game/dungeon/pickups/resource_bag.h>
#include <game/flow/biome_selection.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>

namespace {

using game::dungeon::ResourceBag;
using game::dungeon::ResourceBagSpawner;
using room_loot_testing::RoomLootTest;

int s_bagPickups = 0;
void CountBagPickup() {
    ++s_bagPickups;
}

TEST_F(RoomLootTest, Bags_PickedUpPaysSpillsSpiceAndGoesBackWhenItsFeedbackEnds) {
    StartRun();
    ASSERT_EQ(bags->ActiveCount(), 2);
    s_bagPickups = 0;
    ResourceBag::OnBagPickUpStatic.Add(&CountBagPickup);
    ResourceBag& bag = *Bags().front();

    Touch(bag);
    EXPECT_TRUE(bag.IsPickedUp());
    EXPECT_FALSE(bag.Collider()->Enabled());
    EXPECT_EQ(s_bagPickups, 1);
    EXPECT_EQ(Banked(gold), 2u); // resourcesPerBag of the bag resource
    EXPECT_EQ(Lying(chili), 2u); // one chili, times resourcesPerBag
    // It still counts while its feedback plays.
    EXPECT_EQ(bags->ActiveCount(), 2);

    // A second touch during the pickup pays nothing more.
    Touch(bag);
    EXPECT_EQ(Banked(gold), 2u);
    EXPECT_EQ(s_bagPickups, 1);

    ASSERT_TRUE(FramesUntil([&] { return !bag.IsActive(); }, 60));
    EXPECT_EQ(bags->ActiveCount(), 1);
    ResourceBag::OnBagPickUpStatic.Remove(&CountBagPickup);
}

TEST_F(RoomLootTest, Bags_ARoomStartDuringAPickupEndsItAndTheReusedBagStays) {
    StartRun();
    ResourceBag& bag = *Bags().front();
    Touch(bag);
    ASSERT_TRUE(bag.IsPickedUp());

    // The next room gives every bag back and hands the pool's bags out again at once.
    NextRoom();
    ASSERT_EQ(bags->ActiveCount(), 2);
    const std::vector<ResourceBag*> placed = Bags();
    ASSERT_NE(std::find(placed.begin(), placed.end(), &bag), placed.end()) << "the bag is reused";
    EXPECT_FALSE(bag.IsPickedUp());

    // The old pickup's feedback would have ended by now: the reused bag lies on, still registered.
    Frames(60);
    EXPECT_TRUE(bag.IsActive());
    EXPECT_TRUE(bag.Collider()->Enabled());
    EXPECT_EQ(bags->ActiveCount(), 2);
    EXPECT_EQ(Banked(gold), 2u);
}

TEST_F(RoomLootTest, Bags_WavesFillUpToTheCapAndAPickupRestartsTheInterval) {
    StartRun();
    ASSERT_EQ(bags->ActiveCount(), 2);
    Frames(125); // 2 s and a wave's first bag
    EXPECT_EQ(bags->ActiveCount(), 3);
    Frames(150);
    EXPECT_EQ(bags->ActiveCount(), 3) << "the cap is 3";

    Touch(*Bags().front());
    ASSERT_TRUE(FramesUntil([&] { return bags->ActiveCount() == 2; }, 60));
    // The time spent at the cap does not count: a full interval passes again.
    Frames(110);
    EXPECT_EQ(bags->ActiveCount(), 2);
    Frames(20);
    EXPECT_EQ(bags->ActiveCount(), 3);
}

TEST_F(RoomLootTest, Bags_HowManyARoomMayHold) {
    struct Case {
        const char* name;
        const char* stat;
        std::int32_t delta;
        int biome;
        std::uint32_t cap;
    };
    for (const Case& c : {Case{"as authored", nullptr, 0, 0, 3},
                          Case{"a max of 0 still allows one", "resourceBags.maxBags", -3, 0, 1},
                          Case{"grinder not bought", "cooking.isSeasoningStationUnlocked", -1, 0, 0},
                          Case{"a biome without spice", nullptr, 0, 1, 0}}) {
        game->BiomeSelection()->SetSelectedBiome(c.biome);
        if (c.stat) RaiseStat(c.stat, c.delta);
        EXPECT_EQ(ResourceBagSpawner::EffectiveMaxBags(), c.cap) << c.name;
        if (c.stat) RaiseStat(c.stat, -c.delta);
    }
    game->BiomeSelection()->SetSelectedBiome(1);
    StartRun();
    EXPECT_EQ(bags->ActiveCount(), 0);
    Frames(200);
    EXPECT_EQ(bags->ActiveCount(), 0);
}

TEST_F(RoomLootTest, Bags_AZeroIntervalWithEmptyWavesLetsTheFramesGoOn) {
    StartRun();
    Touch(*Bags().front());
    ASSERT_TRUE(FramesUntil([&] { return bags->ActiveCount() == 1; }, 60));
    RaiseStat("resourceBags.bagSpawnInterval", -2.f);
    RaiseStat("resourceBags.bagsPerWave", -1);
    // Once the running interval is over, each round of the timed spawning waits a frame, so
    // these frames come at all.
    Frames(150);
    EXPECT_EQ(bags->ActiveCount(), 1);
}

TEST_F(RoomLootTest, Bags_StandAtHaltonPointsAndStepAwayFromTheCook) {
    StartRun();
    // A start index of 1 gives the middle of the width and a third of the height.
    engine::Random::Script({0.f});
    engine::Vector2 point{};
    bags->GetHaltonPoints(std::span<engine::Vector2>(&point, 1));
    EXPECT_FLOAT_EQ(point.x, 0.f);
    EXPECT_FLOAT_EQ(point.y, -2.f + 4.f / 3.f);

    // On the cook, the point is drawn again once: index 2 gives (-4, 2/3 of the height).
    engine::Random::Script({1.5f / 1023.f});
    const ResourceBag* bag = bags->SpawnBagSingle({0.f, -3.f}, {0.f, -3.f});
    ASSERT_NE(bag, nullptr);
    EXPECT_FLOAT_EQ(bag->Transform().Position().x, -4.f);
    EXPECT_FLOAT_EQ(bag->Transform().Position().y, -2.f + 4.f * 2.f / 3.f);
}

TEST_F(RoomLootTest, Bags_TheWayHomeDestroysThemAndTheDoorEndsTheWaves) {
    StartRun();
    run->OnPlayerEnteredDoor.Raise();
    Frames(200);
    EXPECT_EQ(bags->ActiveCount(), 2) << "placed bags stay, no wave comes";

    game->ReturnToKitchen();
    Frames(2);
    EXPECT_EQ(bags->ActiveCount(), 0);
    EXPECT_EQ(bags->Object().ChildCount(), 0u);
}

} // namespace
