/*
 * Checks range tests, random draws from ranges and a binary search that also works on ranges.
 * Global draws are made predictable with a script of values between 0 and 1, seeded draws by
 * replaying a second generator with the same seed. The search relies on the comparison sign that
 * AsComparable gives, which decides the direction in which the span must be sorted.
 */
#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include <engine/core/random.h>
#include <foundation/math/min_max_extensions.h>
#include <foundation/math/search_extensions.h>

namespace {

namespace MinMaxExtensions = foundation::MinMaxExtensions;
using foundation::MinMax;
using foundation::MinMax4;
using foundation::MinMaxInt;
using foundation::MinMaxInt4;
using foundation::SeededRandom;
using foundation::SearchExtensions::BinarySearchClosest;
using foundation::SearchExtensions::SearchResults;
using glm::ivec4;
using glm::vec4;

class MinMaxDraws : public ::testing::Test {
protected:
    // The script belongs to the whole engine and outlives the test, so it is emptied here to keep
    // leftover values from reaching the next one.
    ~MinMaxDraws() override { engine::Random::Script({}); }
};

TEST_F(MinMaxDraws, TestsExcludeOrIncludeTheEnds) {
    EXPECT_FALSE(MinMaxExtensions::Between(1.f, MinMax{1, 2}));
    EXPECT_TRUE(MinMaxExtensions::BetweenInclusive(1.f, MinMax{1, 2}));
    EXPECT_EQ(MinMaxExtensions::Between(ivec4(0, 1, 2, 3), MinMaxInt4{ivec4(0), ivec4(3)}),
              glm::bvec4(false, true, true, false));
}

TEST_F(MinMaxDraws, GlobalDrawsIncludeFloatEndsAndExcludeTheIntegerTop) {
    // A scripted 1 reaches the top of a float range, but an integer draw from 0 to 3 stops at 2.
    // The 0.999 gives 2.997, which is cut to 2.
    engine::Random::Script({0.f, 1.f, 1.f, 0.999f});
    EXPECT_EQ(MinMaxExtensions::Random(MinMax{0, 1}), 0.f);
    EXPECT_EQ(MinMaxExtensions::Random(MinMax{0, 1}), 1.f);
    EXPECT_EQ(MinMaxExtensions::Random(MinMaxInt{0, 3}), 2);
    EXPECT_EQ(MinMaxExtensions::Random(MinMaxInt{0, 3}), 2);
    // Equal ends hold no integer once the top is excluded, yet the draw returns that end.
    EXPECT_EQ(MinMaxExtensions::Random(MinMaxInt{5, 5}), 5);
    for (int i = 0; i < 200; ++i) {
        const int value = MinMaxExtensions::Random(MinMaxInt{0, 3});
        EXPECT_TRUE(value >= 0 && value < 3) << value;
    }
}

TEST_F(MinMaxDraws, VectorsDrawEachComponentInOrder) {
    // Four values go to each vector, x first. For w, 0.5 lies halfway from 10 to 20, giving 15.
    // The integer components from 0 to 1 can only be 0, even for a scripted 1.
    engine::Random::Script({0.f, 0.5f, 1.f, 0.5f, 0.f, 0.5f, 1.f, 0.5f});
    EXPECT_EQ(MinMaxExtensions::Random(MinMax4{vec4(0, 0, 0, 10), vec4(1, 1, 1, 20)}), vec4(0, 0.5f, 1, 15));
    EXPECT_EQ(MinMaxExtensions::Random(MinMaxInt4{ivec4(0, 0, 0, 10), ivec4(1, 1, 1, 20)}),
              ivec4(0, 0, 0, 15));
}

TEST_F(MinMaxDraws, SeededDrawsStepTheCallersGeneratorOncePerComponent) {
    SeededRandom random(12345);
    // Equal generators at the end prove that a vector draw takes exactly one step per component,
    // in the order x, y, z, w.
    SeededRandom replay(12345);
    const vec4 drawn = MinMaxExtensions::Random(MinMax4{vec4(0, 0, 0, 10), vec4(1, 1, 1, 20)}, random);
    EXPECT_EQ(drawn.x, replay.NextFloat(0, 1));
    EXPECT_EQ(drawn.y, replay.NextFloat(0, 1));
    EXPECT_EQ(drawn.z, replay.NextFloat(0, 1));
    EXPECT_EQ(drawn.w, replay.NextFloat(10, 20));
    EXPECT_EQ(random, replay);

    const ivec4 whole = MinMaxExtensions::Random(MinMaxInt4{ivec4(0, 0, 0, 10), ivec4(1, 1, 1, 20)}, random);
    EXPECT_EQ(whole.x + whole.y + whole.z, 0);
    EXPECT_TRUE(whole.w >= 10 && whole.w < 20) << whole.w;
    // The replay uses 0 to 1 for w as well, so the states match only if a step does not depend on
    // the range drawn from.
    for (int i = 0; i < 4; ++i)
        replay.NextInt(0, 1);
    EXPECT_EQ(random, replay);
}

TEST_F(MinMaxDraws, ComparablesPlaceAValueAgainstARange) {
    // The sign tells where the range lies as seen from the value: 5 is below 10 to 20, so the
    // result is 1, not the usual -1.
    EXPECT_EQ(MinMaxExtensions::AsComparable(5.f).CompareTo(MinMax{10, 20}), 1);
    EXPECT_EQ(MinMaxExtensions::AsComparable(5.f).CompareTo(MinMax{0, 4}), -1);
    EXPECT_EQ(MinMaxExtensions::AsComparable(4).CompareTo(MinMaxInt{0, 4}), 0);
    const float plain = MinMaxExtensions::AsComparable(2.5f);
    EXPECT_EQ(plain, 2.5f);
}

TEST_F(MinMaxDraws, BinarySearchReportsTheHitOrBothNeighbours) {
    const std::array<int, 3> sorted{10, 20, 30};
    struct Case {
        int sought, low, high, index;
    };
    // A hit puts its index in both fields. A miss gives the neighbours, which may lie outside the
    // span: -1 and 0 before the first element, 2 and 3 after the last.
    for (const Case& c :
         {Case{25, 1, 2, -1}, Case{30, 2, 2, 2}, Case{10, 0, 0, 0}, Case{5, -1, 0, -1}, Case{35, 2, 3, -1}}) {
        const SearchResults result = BinarySearchClosest(sorted, c.sought);
        EXPECT_EQ(result.indices, (MinMaxInt{c.low, c.high})) << c.sought;
        // A hit at index 0 must still convert to true, so the truth test cannot be taken from the
        // integer value.
        EXPECT_EQ(static_cast<bool>(result), c.index >= 0) << c.sought;
        EXPECT_EQ(static_cast<std::int32_t>(result), c.index) << c.sought;
    }
    EXPECT_EQ(BinarySearchClosest(std::vector<int>{}, 3).indices, (MinMaxInt{-1, 0}));
}

TEST_F(MinMaxDraws, BinarySearchFindsTheRangeHoldingAValue) {
    // Highest range first: a value below a range lies after it in the span.
    const std::vector<MinMax> bands{{30, 40}, {20, 29}, {10, 19}, {0, 9}};
    EXPECT_EQ(static_cast<std::int32_t>(BinarySearchClosest(bands, MinMaxExtensions::AsComparable(15.f))), 2);
    EXPECT_EQ(static_cast<std::int32_t>(BinarySearchClosest(bands, MinMaxExtensions::AsComparable(40.f))), 0);
    // 29.5 falls in the gap between the bands at 0 and 1, so both are reported.
    EXPECT_EQ(BinarySearchClosest(bands, MinMaxExtensions::AsComparable(29.5f)).indices, (MinMaxInt{0, 1}));
}

} // namespace
