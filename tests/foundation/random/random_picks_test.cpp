/*
 * Checks picking elements at random: uniformly, by weight, and several distinct ones at a time.
 * Most expectations come from scripted draws, where a draw is scaled by the element count or by
 * the total weight to give the pick. The remaining ones use real random draws and check a property
 * that holds for any order, or a ratio within a tolerance.
 */
#include <cstdint>
#include <forward_list>
#include <limits>
#include <ranges>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <engine/core/errors.h>
#include <engine/core/random.h>
#include <foundation/random/random_picks.h>

namespace {

namespace RandomExtensions = foundation::RandomExtensions;

class RandomPicks : public ::testing::Test {
protected:
    // Clears the shared script so that leftover draws don't decide picks in another test.
    ~RandomPicks() override { engine::Random::Script({}); }
};

TEST_F(RandomPicks, UniformPicksIndexOrWalk) {
    const std::vector<std::string> list{"a", "b", "c"};
    const std::forward_list<int> sequence{10, 20, 30, 40};
    // For the list of 3, 0.99 * 3 = 2.97 gives index 2. For the sequence of 4, 0.5 * 4 gives index
    // 2, which is 30.
    engine::Random::Script({0.f, 0.99f, 0.5f, 0.5f});
    EXPECT_EQ(RandomExtensions::GetRandom(list), "a");
    EXPECT_EQ(RandomExtensions::GetRandom(list), "c");
    EXPECT_EQ(RandomExtensions::GetRandom(sequence), 30);
    // Keeps 10 and 30, so 0.5 * 2 gives index 1. It isn't const because a filter view can't be
    // walked through a const object.
    auto odd = sequence | std::views::filter([](int v) { return v % 20 != 0; });
    EXPECT_EQ(RandomExtensions::GetRandom(odd), 30);
}

TEST_F(RandomPicks, EmptySequencesRaiseOrGiveTheDefault) {
    const std::vector<int> empty;
    EXPECT_THROW(RandomExtensions::GetRandom(empty), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(RandomExtensions::GetRandom(std::forward_list<int>{}), engine::ArgumentOutOfRangeError);
    // An empty sequence raises a different error for weighted picks than for uniform ones, so
    // callers can't catch one type for both.
    EXPECT_THROW(RandomExtensions::GetWeightedRandom(empty, [](int) { return 1; }),
                 engine::InvalidOperationError);
    EXPECT_EQ(RandomExtensions::GetRandomOrDefault(std::vector<std::string>{}), "");
    engine::Random::Script({0.9f});
    // With elements present, the default plays no part: 0.9 * 2 = 1.8 gives index 1.
    EXPECT_EQ(RandomExtensions::GetRandomOrDefault(std::vector<int>{4, 5}), 5);
}

TEST_F(RandomPicks, WeightedPicksFollowTheRunningSum) {
    const std::vector<int> items{0, 1, 2};
    const std::vector<int> weights{1, 0, 3};
    auto integerWeight = [&](int item) { return weights[static_cast<std::size_t>(item)]; };
    auto floatWeight = [&](int item) { return static_cast<float>(weights[static_cast<std::size_t>(item)]); };
    // Integer picks 0, 1, 3 (of 0 to 3): the first item owns 0, the third 1 to 3.
    engine::Random::Script({0.f, 0.25f, 0.99f});
    EXPECT_EQ(RandomExtensions::GetWeightedRandom(items, integerWeight), 0);
    EXPECT_EQ(RandomExtensions::GetWeightedRandom(items, integerWeight), 2);
    EXPECT_EQ(RandomExtensions::GetWeightedRandom(items, integerWeight), 2);
    // Float picks 0.5 and 4 (the total: no element is below it, so the last).
    engine::Random::Script({0.125f, 1.f});
    EXPECT_EQ(RandomExtensions::GetWeightedRandom(items, floatWeight), 0);
    EXPECT_EQ(RandomExtensions::GetWeightedRandom(items, floatWeight), 2);
    // With a total of 0, no running sum gets past the pick, so the choice falls to the last item,
    // whatever is drawn.
    EXPECT_EQ(RandomExtensions::GetWeightedRandom(items, [](int) { return 0; }), 2);

    // Real draws from here on. About 1000 picks of item 0 and 3000 of item 2 are expected, and the
    // tolerance of 0.4 is more than three standard deviations of their ratio. Item 1 has no weight
    // and must not appear even once.
    int counts[3] = {};
    for (int i = 0; i < 4000; ++i)
        ++counts[RandomExtensions::GetWeightedRandom(items, integerWeight)];
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(static_cast<double>(counts[2]) / counts[0], 3.0, 0.4);
}

// The two weights add up to 4294967294, about twice the 32-bit maximum. The sum must raise instead
// of wrapping round to a wrong total.
TEST_F(RandomPicks, IntegerWeightsBeyond32BitsOverflow) {
    const std::vector<int> items{0, 1};
    EXPECT_THROW(RandomExtensions::GetWeightedRandom(
                     items, [](int) { return std::numeric_limits<std::int32_t>::max(); }),
                 engine::OverflowError);
}

TEST_F(RandomPicks, SelectRandomTakesDistinctElements) {
    const std::vector<char> source{'a', 'b', 'b', 'c'};
    // The stray element shows that the output is cleared before it is filled.
    std::vector<char> chosen{'x'};
    // Asks for 5 although only 3 different letters exist. The selection stops when they run out,
    // and the second b doesn't count as another choice.
    RandomExtensions::SelectRandom(source, chosen, 5);
    // The draws are not scripted here, so the order is unknown and only the sorted contents can be
    // compared.
    std::vector<char> sorted = chosen;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, (std::vector<char>{'a', 'b', 'c'}));

    // Each pick is among the distinct elements not yet taken: b, then c of (a, c).
    engine::Random::Script({0.5f, 0.9f});
    RandomExtensions::SelectRandom(source, chosen, 2);
    EXPECT_EQ(chosen, (std::vector<char>{'b', 'c'}));
    RandomExtensions::SelectRandom(source, chosen, 0);
    EXPECT_TRUE(chosen.empty());
}

} // namespace
