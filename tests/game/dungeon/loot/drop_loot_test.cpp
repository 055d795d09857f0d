/*
 * Checks how a drop profile becomes pickups: the rolled amount is resolved, with extras for
 * ingredients, then split into pickups and launched over an arc. Tests script the random draws
 * where a result depends on them, and compare the registered pickups by amount, position or angle.
 * Currencies and ingredients are often run side by side, because bonuses, thinning and the room's
 * limits apply to ingredients alone.
 */
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "../loot_fixture.h"
#include <gtest/gtest.h>
#include <support/log_capture.h>

#include <engine/content/instantiate.h>
#include <engine/core/random.h>
#include <engine/scene/scene_object.h>
#include <game/combat/buffs/golden_slime_boosts_manager.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/dungeon/loot/drop_loot.h>
#include <game/dungeon/loot/drop_loot_killable.h>
#include <game/flow/biome_selection.h>

namespace {

using game::dungeon::DropLootKillable;
using game::model::DropProfile;
namespace DropLoot = game::dungeon::DropLoot;
using loot_testing::LootTest;
using loot_testing::Pickups;
using loot_testing::ResourceDrop;

// The default chance of 1 lets a test leave the spawn roll out of its result.
DropProfile Profile(const game::model::Resource* resource, std::int32_t min, std::int32_t max,
                    float chance = 1.f) {
    DropProfile profile;
    profile.resource = resource;
    profile.amount = {min, max};
    profile.spawnChance = chance;
    return profile;
}

// Measured round the origin, so it suits only drops thrown from there. Negative results of atan2
// are shifted to run from 0 to 360.
float AngleOf(const ResourceDrop* drop) {
    const engine::Vector3 at = drop->Transform().Position();
    const float degrees = std::atan2(at.y, at.x) * 180.f / std::numbers::pi_v<float>;
    return degrees < 0.f ? degrees + 360.f : degrees;
}

TEST_F(LootTest, DropLoot_RollsAProfileIntoWholeUnits) {
    struct Case {
        int min, max;
        float chance;
        std::uint64_t count;
        bool drops;
    };
    // A currency gains nothing: what it rolls is what drops.
    for (const Case& c : {Case{3, 3, 1.f, 3, true}, Case{1, 2, 1.f, 1, true}, Case{0, 0, 1.f, 0, false},
                          Case{-4, -4, 1.f, 0, false}, Case{5, 5, 0.f, 0, false}}) {
        // A starting value that no case expects, so a refused drop must really write the 0.
        std::uint64_t count = 99;
        engine::Random::Script({0.5f});
        EXPECT_EQ(DropLoot::TryResolveDropCount({}, Profile(gem, c.min, c.max, c.chance), count), c.drops)
            << c.min << ".." << c.max;
        EXPECT_EQ(count, c.count) << c.min << ".." << c.max;
    }
}

TEST_F(LootTest, DropLoot_IngredientsGainTheRoomsExtraChanceButCurrenciesDoNot) {
    // A bonus of 1 is one certain unit, so even a tomato profile of 0..0 drops one, while the
    // gem's still gives nothing.
    RaiseStat("level.extraIngredientDropChange", 1.f);
    std::uint64_t count = 0;
    EXPECT_TRUE(DropLoot::TryResolveDropCount({}, Profile(tomato, 0, 0), count));
    EXPECT_EQ(count, 1u);
    EXPECT_FALSE(DropLoot::TryResolveDropCount({}, Profile(gem, 0, 0), count));
    EXPECT_EQ(count, 0u);
}

TEST_F(LootTest, DropLoot_IngredientsGainTheGoldenSlimesBoost) {
    game::flow::PlayerStatsManager::Instance()->ApplyRuntimeDelta(
        game::model::StatType("resourceBags.increaseIngredientDropRatePerXBags"), 2);
    auto& slime = Object("Slime").AddComponent<game::combat::GoldenSlimeBoostsManager>();
    // The boost depends on the bags sucked so far, so they are counted before the amount is
    // resolved.
    for (int bag = 0; bag < 3; ++bag)
        slime.GoldenSlimeSucked();
    std::uint64_t count = 0;
    EXPECT_TRUE(DropLoot::TryResolveDropCount({}, Profile(tomato, 1, 1), count));
    EXPECT_EQ(count, 3u) << "one rolled and two for three bags";
    EXPECT_TRUE(DropLoot::TryResolveDropCount({}, Profile(gem, 1, 1), count));
    EXPECT_EQ(count, 1u);
}

// The whole part is certain and the fraction is won by a draw strictly below it: 1.3 gives 2 on a
// draw of 0.2 and 1 on 0.5, while 0.5 against a draw of 0.5 gives nothing. Negative chances give
// 0.
TEST_F(LootTest, DropLoot_RollChanceAddsTheFractionAsAChance) {
    struct Case {
        float chance, draw;
        std::int32_t units;
    };
    for (const Case& c : {Case{1.3f, 0.2f, 2}, Case{1.3f, 0.5f, 1}, Case{0.5f, 0.49f, 1}, Case{0.5f, 0.5f, 0},
                          Case{-2.f, 0.f, 0}, Case{3.f, 0.f, 3}}) {
        engine::Random::Script({c.draw});
        EXPECT_EQ(DropLoot::RollChance(c.chance), c.units) << c.chance << " drawing " << c.draw;
    }
}

TEST_F(LootTest, DropLoot_SkipsAProfileWithoutResourceAndDropsTheRest) {
    testing_support::LogCapture log;
    const std::vector<DropProfile> drops{Profile(nullptr, 1, 1), Profile(gem, 2, 2)};
    DropLoot::Drop(drops, nullptr, {0.f, 0.f}, 90.f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "because its resource reference is missing"));
    EXPECT_EQ(Amounts(Registered()), (std::vector<std::uint64_t>{1, 1}));
}

TEST_F(LootTest, DropLoot_ThinsIngredientPickupsAsTheRoomFillsAndNeverLosesUnits) {
    struct Case {
        std::uint64_t lying;
        std::vector<std::uint64_t> ingredient; ///< 7 units as pickups.
    };
    for (const Case& c : {Case{0, {1, 1, 1, 1, 1, 1, 1}}, Case{60, {2, 2, 1, 1, 1}}, Case{100, {7}}}) {
        // Clears the previous case's pickups, so that the number lying is exactly the one in the
        // table.
        pickups->ReleaseAllPickups();
        // Thinning goes by what lay there before the call: even 100 tomatoes dropped at once into
        // an empty room become 100 pickups, as the assertion below requires.
        if (c.lying > 0)
            DropLoot::TrySpawnResolvedResource(tomato, c.lying, nullptr, {5.f, 0.f}, 0, 90.f, 0.f, false,
                                               1.f);
        ASSERT_EQ(Registered().size(), c.lying);

        Pickups before = Registered();
        DropLoot::TrySpawnResolvedResource(tomato, 7, nullptr, {0.f, 0.f}, 0, 90.f, 0.f, false, 1.f);
        EXPECT_EQ(Amounts(Added(before)), c.ingredient) << c.lying << " lying";
        // Currencies are never thinned.
        before = Registered();
        DropLoot::TrySpawnResolvedResource(gem, 7, nullptr, {0.f, 0.f}, 0, 90.f, 0.f, false, 1.f);
        EXPECT_EQ(Added(before).size(), 7u) << c.lying << " lying";
    }
}

// 150 gems in 10 pickups make 15 each, spaced 360 / 10 = 36 degrees apart. Dividing by the number
// of pickups, not by the gaps between them, keeps the first and last from landing on the same
// spot.
TEST_F(LootTest, DropLoot_SpreadsACompressedDropEvenlyRoundAFullCircle) {
    DropLootKillable& chest = Object("Chest").AddComponent<DropLootKillable>();
    const std::int32_t shown = chest.GetCompressedVisualPickupCount(150);
    ASSERT_EQ(shown, 10);
    DropLoot::TrySpawnResolvedResource(gem, 150, launch, {0.f, 0.f}, shown, 90.f, 360.f, false, 1.f);
    Frames(20);

    const Pickups drops = Registered();
    ASSERT_EQ(drops.size(), 10u);
    std::vector<float> angles;
    for (const ResourceDrop* drop : drops) {
        EXPECT_EQ(drop->Amount(), 15u);
        EXPECT_NEAR(glm::length(engine::Vector2(drop->Transform().Position())), 3.f, 1e-3f);
        angles.push_back(AngleOf(drop));
    }
    // Adding 360 before the remainder handles the step across zero: from 342 to 18 degrees still
    // counts as 36.
    for (std::size_t i = 1; i < angles.size(); ++i)
        EXPECT_NEAR(std::fmod(angles[i] - angles[i - 1] + 360.f, 360.f), 36.f, 0.01f);
}

// Each pickup sits in the middle of its share of the arc. Two gems over 90 degrees centred on 90
// have shares of 45 starting at 45, which puts them at 67.5 and 112.5.
TEST_F(LootTest, DropLoot_ANarrowArcCentresOnTheDirectionAndNoArcNeverSpreads) {
    DropLoot::TrySpawnResolvedResource(gem, 2, launch, {0.f, 0.f}, 0, 90.f, 90.f, false, 1.f);
    DropLoot::TrySpawnResolvedResource(coin, 3, launch, {0.f, 0.f}, 0, 0.f, 0.f, false, 1.f);
    Frames(20);
    std::vector<float> gems, coins;
    for (const ResourceDrop* drop : Registered())
        (drop->Resource() == gem ? gems : coins).push_back(AngleOf(drop));
    ASSERT_EQ(gems.size(), 2u);
    EXPECT_NEAR(gems[0], 67.5f, 0.01f);
    EXPECT_NEAR(gems[1], 112.5f, 0.01f);
    // An angle a hair below zero reads as almost 360; turning it by 180 first brings both sides of
    // zero close to 180.
    for (const float angle : coins)
        EXPECT_NEAR(std::fmod(angle + 180.f, 360.f), 180.f, 0.01f);
}

TEST_F(LootTest, DropLoot_CompressesLargeAmountsIntoFewPickups) {
    const DropLootKillable& chest = Object("Chest").AddComponent<DropLootKillable>();
    // The counts fit pickups worth 1 up to 5 units, 2 up to 10, 5 up to 50 and 10 beyond, rounded
    // up and capped at 10: 11 / 5 gives 3, 51 / 10 gives 6, and 1000 stops at 10.
    const std::vector<std::pair<std::uint64_t, std::int32_t>> table{{1, 1},  {5, 5},   {6, 3},  {10, 5},
                                                                    {11, 3}, {50, 10}, {51, 6}, {1000, 10}};
    for (const auto& [amount, pickupCount] : table)
        EXPECT_EQ(chest.GetCompressedVisualPickupCount(amount), pickupCount) << amount;
}

TEST_F(LootTest, DropLootKillable_AChestsCurrencyGrowsWithTheBiomeAndShowsCompressed) {
    game->BiomeSelection()->SetSelectedBiome(2);
    StartRun();
    RaiseStat("chests.currencyPerChestBonusPercent", 0.5f);
    ASSERT_EQ(DropLootKillable::GetCurrencyChestAmount(), 150);
    engine::Instantiate(*library->FindTemplate("chest"))
        .GetComponent<game::combat::DamageableMono>()
        ->TakeDamage(5.f, nullptr, false);

    std::vector<std::uint64_t> gems, coins;
    for (const ResourceDrop* drop : Registered())
        (drop->Resource() == gem ? gems : coins).push_back(drop->Amount());
    // The 150 gems appear as ten pickups of 15, while the chest's two coins stay single.
    EXPECT_EQ(gems, std::vector<std::uint64_t>(10, 15));
    EXPECT_EQ(coins, (std::vector<std::uint64_t>{1, 1}));
}

TEST_F(LootTest, DropLoot_KeepsIngredientsInsideTheRoomButNotCurrencies) {
    StartRun();
    const std::vector<DropProfile> drops{Profile(tomato, 1, 1), Profile(gem, 1, 1)};
    DropLoot::DropEnemyIngredientDrops(drops, launch, {0.f, 4.f}, 90.f);
    Frames(20);
    for (const ResourceDrop* drop : Registered()) {
        // Thrown upwards from y = 4, a free pickup lands 3 units on, at 7, as the gem does; the
        // tomato is held at 5.
        EXPECT_FLOAT_EQ(drop->Transform().Position().y, drop->Resource() == tomato ? 5.f : 7.f);
    }
}

TEST_F(LootTest, DropLoot_WarnsAndSpawnsNothingWithoutAPickupsManager) {
    engine::Destroy(pickups->Object());
    // Lets the destruction take effect before anything is dropped.
    Frame();
    testing_support::LogCapture log;
    std::uint64_t count = 5;
    EXPECT_FALSE(DropLoot::TrySpawnDropProfile(Profile(gem, 1, 1), launch, {0.f, 0.f}, count, 90.f, false));
    EXPECT_EQ(count, 0u);
    DropLoot::Drop(std::vector<DropProfile>{Profile(gem, 1, 1)}, launch, {0.f, 0.f}, 90.f);
    // One warning from each way in: the single profile and the whole list.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no PickupsManager instance is available"), 2u);
}

} // namespace
