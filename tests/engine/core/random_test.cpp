/*
 * Checks seeding, range bounds and scripted values of the random generator. Each test creates a
 * World first, since a new world puts the generator back to its default seed.
 */
#include <set>

#include <gtest/gtest.h>

#include <engine/core/random.h>
#include <engine/scene/world.h>

namespace {

namespace Random = engine::Random;

TEST(Random, SameSeedSameSequence) {
    engine::World world;
    Random::Seed(42);
    std::vector<float> first;
    for (int i = 0; i < 8; ++i)
        first.push_back(Random::Value());
    Random::Seed(42);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Random::Value(), first[static_cast<std::size_t>(i)]);
}

TEST(Random, IntegerPicksExcludeTheTopAndCoverTheRest) {
    engine::World world;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(Random::Range(0, 4));
    // With 2000 draws over four values, missing one by chance is practically impossible.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    // An empty range gives its bound back.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 200; ++i) {
        const int reversed = Random::Range(5, 2); // above 2, up to 5
        EXPECT_GE(reversed, 3);
        EXPECT_LE(reversed, 5);
    }
}

TEST(Random, FloatPicksReachBothEnds) {
    engine::World world;
    Random::Script({0.f, 1.f, 0.5f});
    // Scripted values interpolate between the bounds: 0 gives 2, 1 gives 4, and 0.5 gives 2 + 0.5
    // * 2 = 3.
    EXPECT_EQ(Random::Range(2.f, 4.f), 2.f);
    EXPECT_EQ(Random::Range(2.f, 4.f), 4.f);
    EXPECT_EQ(Random::Range(2.f, 4.f), 3.f);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(Random::Range(0.1f, 0.1f), 0.1f);
        // The bounds are only a couple of float steps apart, where rounding in the interpolation
        // could step outside them.
        const float tight = Random::Range(13.4133072f, 13.4133091f);
        EXPECT_GE(tight, 13.4133072f);
        EXPECT_LE(tight, 13.4133091f);
        const float v = Random::Value();
        EXPECT_GE(v, 0.f);
        EXPECT_LE(v, 1.f);
    }
}

TEST(Random, ScriptedValuesMapOntoIntegerRanges) {
    engine::World world;
    Random::Script({0.f, 0.99f, 1.f});
    EXPECT_EQ(Random::Range(0, 10), 0);
    // 0.99 * 10 = 9.9, cut down to 9.
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(0, 10), 9); // the top stays excluded
}

TEST(Random, ASecondWorldStartsFromTheDefaultSeed) {
    float first;
    {
        engine::World world;
        first = Random::Value();
        // Moves the generator away from its default, so the match below can only come from the new
        // world.
        Random::Seed(7);
    }
    engine::World world;
    EXPECT_EQ(Random::Value(), first);
}

} // namespace
