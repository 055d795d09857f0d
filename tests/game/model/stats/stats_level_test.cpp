/*
 * Checks how a Level turns its per-biome wave sizes and its room entry multiplier into enemy
 * counts. The cases build their Level through Waves, whose sizes 4, 5, 6 and 7 all differ, so a
 * lookup of the wrong biome shows in the result.
 */
#include <limits>

#include <gtest/gtest.h>

#include <game/model/stats/stats.h>

namespace {

game::model::Level Waves(float multiplier) {
    game::model::Level level;
    level.enemiesPerWaveBiome1 = 4;
    level.enemiesPerWaveBiome2 = 5;
    level.enemiesPerWaveBiome3 = 6;
    level.enemiesPerWaveBiome4 = 7;
    level.roomEntryEnemyWaveMultiplier = multiplier;
    return level;
}

TEST(LevelStats, EachBiomeHasItsWaveAndIndexesOutsideTakeTheNearest) {
    const game::model::Level level = Waves(1.f);
    struct Case {
        std::int32_t biome;
        std::uint32_t wave;
    };
    for (const Case c : {Case{-3, 4}, Case{0, 4}, Case{1, 5}, Case{2, 6}, Case{3, 7}, Case{9, 7}})
        EXPECT_EQ(level.GetEnemiesPerWaveForBiome(c.biome), c.wave) << c.biome;
}

TEST(LevelStats, TheRoomEntryBurstIsTheWaveTimesTheMultiplierRoundedUp) {
    struct Case {
        float multiplier;
        std::int32_t biome;
        std::int32_t burst;
    };
    // Biome 1 with 1.1 gives 5 * 1.1 = 5.5, hence 6, while 4 * 2.5 is whole and stays 10. A
    // negative or NaN product counts as 0, and one too large for the result stops at the int32
    // maximum.
    for (const Case c : {Case{2.5f, 0, 10}, Case{1.1f, 1, 6}, Case{0.f, 2, 0}, Case{-1.f, 3, 0},
                         Case{std::numeric_limits<float>::quiet_NaN(), 0, 0},
                         Case{1e30f, 3, std::numeric_limits<std::int32_t>::max()}})
        EXPECT_EQ(Waves(c.multiplier).GetRoomEntryEnemiesForBiome(c.biome), c.burst) << c.multiplier;
}

} // namespace
