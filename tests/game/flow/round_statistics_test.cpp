/*
 * Adds round statistics together and checks the sums: stacks of the same item merge, and kills,
 * time and damage per weapon are added up. Counts that would overflow stop at the largest value of
 * their type.
 */
#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <game/flow/round_statistics.h>
#include <game/model/items/resource.h>

namespace {

using game::flow::RoundStatistics;
using game::model::ItemUnion;
using game::model::ResourceBank;

class RoundStatisticsTest : public testing_support::WorldTest {
protected:
    const game::model::Resource& goo = world.AddDataAsset<game::model::Resource>();
    const game::model::Resource& bone = world.AddDataAsset<game::model::Resource>();
};

TEST_F(RoundStatisticsTest, RoundStatistics_AddMergesStacksByItemAndSumsTheNumbers) {
    ResourceBank first;
    first.Set(ItemUnion(goo), 3);
    RoundStatistics total(std::move(first), 4, 30.f, {1.f, 2.f, 3.f, 4.f, 5.f});
    ResourceBank second;
    second.Set(ItemUnion(goo), 2);
    second.Set(ItemUnion(bone), 1);
    const RoundStatistics run(std::move(second), 6, 12.5f, {10.f, 0.f, 0.f, 0.f, 0.5f});

    total.Add(run);
    EXPECT_EQ(total.resourcesCollected[ItemUnion(goo)], 5u);
    EXPECT_EQ(total.resourcesCollected[ItemUnion(bone)], 1u);
    EXPECT_EQ(total.enemiesKilled, 10u);
    EXPECT_FLOAT_EQ(total.timeElapsed, 42.5f);
    // Each weapon is added to its own field: 1 + 10 here and 5 + 0.5 below.
    EXPECT_FLOAT_EQ(total.weaponDamageBreakdown.throwingKnifeDamage, 11.f);
    EXPECT_FLOAT_EQ(total.weaponDamageBreakdown.lightningDamage, 5.5f);
    // The added run is only read, so its stack of 2 is unchanged.
    EXPECT_EQ(run.resourcesCollected[ItemUnion(goo)], 2u);
}

TEST_F(RoundStatisticsTest, RoundStatistics_AddToItselfDoublesAndCountsStayAtTheirLimit) {
    ResourceBank bank;
    bank.Set(ItemUnion(goo), 3);
    bank.Set(ItemUnion(bone), UINT64_MAX - 1);
    RoundStatistics summary(std::move(bank), UINT32_MAX - 1, 1.f, {});
    // The same object is read and written here, so each entry must count once: 3 becomes 6. The
    // bones and kills start one below their limit, where doubling would wrap around, and stay at
    // the limit instead.
    summary.Add(summary);
    EXPECT_EQ(summary.resourcesCollected[ItemUnion(goo)], 6u);
    EXPECT_EQ(summary.resourcesCollected[ItemUnion(bone)], UINT64_MAX);
    EXPECT_EQ(summary.enemiesKilled, UINT32_MAX);
}

} // namespace
