#include <cstdint>

#include <gtest/gtest.h>

#include <foundation/random/seeded_random.h>
#include <game/dungeon/loot/drop_profile_extensions.h>
#include <game/model/items/drop_profile.h>

namespace {

using game::model::DropProfile;

DropProfile Amounts(std::int32_t min, std::int32_t max) {
    DropProfile profile;
    profile.amount = {min, max};
    return profile;
}

// The pick scales the generator's state before its step: min + floor(state x (max - min) / 2^32).
TEST(DropProfileExtensions, SeededAmountScalesTheStateBeforeTheStepOverTheWholeRange) {
    struct Case {
        std::uint32_t seed;
        std::int32_t min, max, expected;
    };
    const Case cases[] = {
        {0x80000000u, 0, 10, 5},
        {0x80000000u, 3, 3, 3},
        // The widest range: the product needs all 64 bits.
        {0x80000000u, INT32_MIN, INT32_MAX, -1},
        {0xFFFFFFFFu, INT32_MIN, INT32_MAX, INT32_MAX - 1},
        // A reversed range floors toward its lower end.
        {0x80000000u, 10, 0, 5},
        {0x40000000u, 10, 0, 7},
    };
    for (const Case& c : cases) {
        foundation::SeededRandom random(c.seed);
        const foundation::SeededRandom before = random;
        EXPECT_EQ(game::dungeon::DropProfileExtensions::GetRandomSpawnAmount(Amounts(c.min, c.max), random),
                  c.expected)
            << c.seed << " " << c.min << ".." << c.max;
        EXPECT_NE(random, before) << "the generator takes its step";
    }
}

} // namespace
