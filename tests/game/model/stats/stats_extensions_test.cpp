/*
 * Exercises the arithmetic on stat changes and on the Stats record. A StatDelta names a field and
 * carries its amount as 32 bits, and the field's kind decides whether these are taken as a float
 * or as an integer. Multiply scales either a change by a level or a field by a change, and Add
 * puts a change into the record. The later tests turn to helpers that need no path: unlock flags,
 * the seasoning time, the spawn chances and StatPerLevel.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <support/log_capture.h>

#include <game/model/stats/stat_per_level.h>
#include <game/model/stats/stats_extensions.h>

namespace {

using engine::LogLevel;
using game::model::StatDelta;
using game::model::Stats;
using game::model::StatType;
namespace StatsExtensions = game::model::StatsExtensions;

// The amount goes straight into the integer slot, so the path has to name an integer stat; for a
// float stat the same number would be taken as float bits.
StatDelta IntDelta(const char* path, std::int32_t amount) {
    return StatDelta{StatType(path), amount};
}

// SetStatFloat stores the float's bits in the slot that held the 0, so the path has to name a
// float stat.
StatDelta FloatDelta(const char* path, float amount) {
    StatDelta delta{StatType(path), 0};
    delta.SetStatFloat(amount);
    return delta;
}

TEST(StatsExtensions, ALevelScalesTheChangeOnce) {
    StatDelta knives = FloatDelta("weapon.meleeCritChance", 0.1f);
    StatsExtensions::Multiply(knives, 3);
    // The expected value is worked out with the same float multiplication, because 0.1 has no
    // exact float and a written 0.3f might differ in the last bit.
    EXPECT_EQ(knives.StatFloat(), 0.1f * 3.f);

    StatDelta hearts = IntDelta("player.health", -2);
    StatsExtensions::Multiply(hearts, 4);
    EXPECT_EQ(hearts.statInt, -8);

    StatDelta none = FloatDelta("weapon.meleeCritChance", 0.25f);
    // Level 0 turns the amount into 0, and adding that leaves the field at 0.5.
    StatsExtensions::Multiply(none, 0);
    Stats stats{};
    stats.weapon.meleeCritChance = 0.5f;
    StatsExtensions::Add(stats, none);
    EXPECT_EQ(stats.weapon.meleeCritChance, 0.5f) << "a skill at level 0 changes nothing";
}

TEST(StatsExtensions, AddAndMultiplyByTheFieldsKind) {
    Stats stats{};
    stats.cooking.seasoningRateMultiplier = 1.5f;
    stats.level.levelTimer = 60;
    StatsExtensions::Add(stats, FloatDelta("cooking.seasoningRateMultiplier", 0.25f));
    StatsExtensions::Add(stats, IntDelta("level.levelTimer", 15));
    EXPECT_EQ(stats.cooking.seasoningRateMultiplier, 1.75f);
    EXPECT_EQ(stats.level.levelTimer, 75);

    // Works on the sums from above: 1.75 * 2 = 3.5 and 75 * 3 = 225. The fractions have exact
    // float forms, so plain equality is enough.
    StatsExtensions::Multiply(stats, FloatDelta("cooking.seasoningRateMultiplier", 2.f));
    StatsExtensions::Multiply(stats, IntDelta("level.levelTimer", 3));
    EXPECT_EQ(stats.cooking.seasoningRateMultiplier, 3.5f);
    EXPECT_EQ(stats.level.levelTimer, 225);
}

TEST(StatsExtensions, IntegerArithmeticWrapsThroughTheSameBits) {
    Stats stats{};
    stats.player.health = std::numeric_limits<std::int32_t>::max();
    // Integer results are kept modulo 2^32. The largest int32 plus 1 becomes the smallest, and for
    // the unsigned field 2 - 3 gives 4294967295, which 2 more bring round to 1.
    StatsExtensions::Add(stats, IntDelta("player.health", 1));
    EXPECT_EQ(stats.player.health, std::numeric_limits<std::int32_t>::min());

    stats.weapon.rollingPinBounces = 2;
    StatsExtensions::Add(stats, IntDelta("weapon.rollingPinBounces", -3));
    EXPECT_EQ(stats.weapon.rollingPinBounces, std::numeric_limits<std::uint32_t>::max());
    StatsExtensions::Add(stats, IntDelta("weapon.rollingPinBounces", 2));
    EXPECT_EQ(stats.weapon.rollingPinBounces, 1u);

    stats.level.XEnemiesNeededForTimerBoost = 1 << 30;
    // 2^30 * 4 is 2^32, whose low 32 bits are 0. Scaling a change wraps in the same way: 2^30 * 8
    // is 2^33.
    StatsExtensions::Multiply(stats, IntDelta("level.XEnemiesNeededForTimerBoost", 4));
    EXPECT_EQ(stats.level.XEnemiesNeededForTimerBoost, 0);

    StatDelta big = IntDelta("player.health", 1 << 30);
    StatsExtensions::Multiply(big, 8);
    EXPECT_EQ(big.statInt, 0);
}

TEST(StatsExtensions, AStatThatNamesNoFieldChangesNothing) {
    testing_support::LogCapture log;
    Stats stats{};
    stats.player.health = 3;
    const Stats before = stats;
    // An unknown path, a position inside a field, a negative one and one beyond the end.
    for (const StatDelta& delta : {IntDelta("player.hearts", 5), StatDelta{StatType("", 2), 5},
                                   StatDelta{StatType("", -1), 5}, StatDelta{StatType("", 1000), 5}}) {
        StatsExtensions::Add(stats, delta);
        StatsExtensions::Multiply(stats, delta);
    }
    // Such a change is skipped and logged, not thrown. Four changes, each added and multiplied
    // once, give the 8 errors.
    EXPECT_EQ(stats, before);
    EXPECT_EQ(log.Count(LogLevel::Error, "names no field of the stat record"), 8u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The stat 'player.hearts' (position -1)"));
}

TEST(StatsExtensions, UnlockFlagsAreGreaterThanZero) {
    Stats stats{};
    EXPECT_FALSE(StatsExtensions::IsStaffUnlocked(stats.weapon));
    stats.weapon.staffUnlocked = 1;
    // The flags are integers, and a flag counts as set from 1 upwards: -1 stays locked and 2 is
    // unlocked. Stats can raise or lower them like any other number.
    stats.level.enemyWaveSpawningUnlocked = -1;
    stats.player.gemChestUnlocked = 2;
    stats.cooking.isSeasoningStationUnlocked = 1;
    EXPECT_TRUE(StatsExtensions::IsStaffUnlocked(stats.weapon));
    EXPECT_FALSE(StatsExtensions::IsHammerUnlocked(stats.weapon));
    EXPECT_FALSE(StatsExtensions::IsEnemyWaveSpawningUnlocked(stats.level));
    EXPECT_TRUE(StatsExtensions::IsGemChestUnlocked(stats.player));
    EXPECT_TRUE(stats.cooking.IsSeasoningStationUnlocked());
    EXPECT_FALSE(stats.cooking.IsPotAutomationUnlocked());
}

TEST(StatsExtensions, EffectiveSeasoningTimeIsNeverBelowItsMinimum) {
    constexpr float NAN_F = std::numeric_limits<float>::quiet_NaN();
    constexpr float INF = std::numeric_limits<float>::infinity();
    struct Case {
        float time, multiplier, expected;
    };
    // The result is the time divided by the multiplier, but at least 0.05: 3 / 2 = 1.5, while 0.01
    // / 1 is lifted to 0.05. A zero or negative multiplier also gives 0.05, and so does NaN on
    // either side, which a plain comparison could let through. There is no upper limit, so an
    // infinite time stays infinite.
    for (const Case& c :
         {Case{3.f, 2.f, 1.5f}, Case{1.f, 0.f, 0.05f}, Case{1.f, -0.f, 0.05f}, Case{1.f, -2.f, 0.05f},
          Case{0.f, 1.f, 0.05f}, Case{0.01f, 1.f, 0.05f}, Case{1.f, NAN_F, 0.05f}, Case{NAN_F, 1.f, 0.05f},
          Case{1.f, INF, 0.05f}, Case{INF, 2.f, INF}}) {
        game::model::Cooking cooking{};
        cooking.seasoningRateMultiplier = c.multiplier;
        EXPECT_EQ(StatsExtensions::GetEffectiveSeasoningTime(c.time, cooking), c.expected)
            << c.time << " / " << c.multiplier;
    }
}

TEST(StatsExtensions, ImprovedEnemySpawnChancesInOrder) {
    game::model::Level level{};
    level._improvedEnemySpawnChance1 = 0.1f;
    level._improvedEnemySpawnChance2 = 0.2f;
    level._improvedEnemySpawnChance3 = 0.3f;
    // The three chances are separate fields, and their number in the name sets their place in the
    // array: field 1 goes to index 0.
    EXPECT_EQ(level.ImprovedEnemySpawnChance(), (std::array{0.1f, 0.2f, 0.3f}));
}

TEST(StatPerLevel, GrowsLinearly) {
    const game::model::StatPerLevel<std::int32_t> hearts{3, 2};
    EXPECT_EQ(hearts.Evaluate(0), 3);
    // The value is the base plus level times growth, 3 + 3 * 2 = 9, so level 0 gives the base
    // itself.
    EXPECT_EQ(hearts.Evaluate(3), 9);
    EXPECT_EQ(hearts.ToString(), "3 + level * 2");
    EXPECT_EQ(hearts, (game::model::StatPerLevel<std::int32_t>{3, 2}));
    EXPECT_NE(hearts, (game::model::StatPerLevel<std::int32_t>{3, 1}));
    EXPECT_EQ(hearts.Hash(), (game::model::StatPerLevel<std::int32_t>{3, 2}).Hash());
    // 4 * 2^30 is 2^32 and wraps to 0, which leaves the base 1.
    EXPECT_EQ((game::model::StatPerLevel<std::int32_t>{1, 1 << 30}).Evaluate(4), 1) << "wraps";

    const game::model::StatPerLevel<float> speed{0.5f, 0.25f};
    EXPECT_EQ(speed.Evaluate(2), 1.f);
    EXPECT_EQ(speed.ToString(), "0.5 + level * 0.25");
    EXPECT_EQ((game::model::StatPerLevel<double>{1.0, 2.0}).Evaluate(3), 0.0);
}

} // namespace
