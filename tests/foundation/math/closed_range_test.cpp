/*
 * Checks closed ranges of one to four components: comparison with a value, extents, access to
 * single components, equality, hashing, text and conversion to rectangles and boxes. Comparison is
 * seen from the range, so a positive result means that the range lies above the value.
 */
#include <cstdint>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include <foundation/math/closed_range.h>

namespace {

using foundation::MinMax;
using foundation::MinMax2;
using foundation::MinMax3;
using foundation::MinMax4;
using foundation::MinMaxInt;
using foundation::MinMaxInt3;
using foundation::MinMaxInt4;
using glm::ivec3;
using glm::vec2;
using glm::vec3;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

TEST(ClosedRange, ComparesAValueWithBothEndsInside) {
    const MinMax range{1, 2};
    struct Case {
        float value;
        int expected;
    };
    // Both ends count as inside and give 0. Not-a-number also gives 0, since it is neither below
    // min nor above max.
    for (const Case& c : {Case{0.5f, 1}, Case{1, 0}, Case{1.5f, 0}, Case{2, 0}, Case{3, -1}, Case{NaN, 0}})
        EXPECT_EQ(range.CompareTo(c.value), c.expected) << c.value;
    EXPECT_TRUE(range > 0.5f);
    EXPECT_TRUE(range < 3.f);
    // At its own end the range is neither above nor below the value, so the strict test fails
    // while both inclusive tests below hold.
    EXPECT_FALSE(range > 1.f);
    EXPECT_TRUE(range >= 1.f);
    EXPECT_TRUE(range <= 2.f);
    // Reversed ends: below min and above max at once cancel out.
    EXPECT_EQ((MinMax{2, 1}).CompareTo(1.5f), 0);
    EXPECT_EQ((MinMaxInt{0, 3}).CompareTo(4), -1);
}

TEST(ClosedRange, VectorFormsCompareEachComponent) {
    const MinMaxInt3 range{ivec3(0), ivec3(10)};
    EXPECT_EQ(range.CompareTo(ivec3(-1, 5, 11)), ivec3(1, 0, -1));
    EXPECT_EQ(range > ivec3(-1, 5, 11), glm::bvec3(true, false, false));
    EXPECT_EQ(range <= ivec3(-1, 5, 11), glm::bvec3(false, true, true));
}

TEST(ClosedRange, ExtentsAndComponentPairs) {
    EXPECT_EQ((MinMax{1, 4}).Extents(), 3.f);
    EXPECT_EQ((MinMax2{{0, 1}, {2, 5}}).Extents(), vec2(2, 4));
    // Integer extents wrap instead of overflowing.
    const MinMaxInt wide{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    // The true width is 2^32 - 1, which wraps to -1 in 32 bits.
    EXPECT_EQ(wide.Extents(), -1);

    MinMax4 range{{0, 0, 0, 10}, {1, 1, 1, 20}};
    EXPECT_EQ(range.W(), (MinMax{10, 20}));
    // Setting one component writes to both ends: 5 goes into min.y and 6 into max.y, and the
    // others stay.
    range.SetY({5, 6});
    EXPECT_EQ(range.min, glm::vec4(0, 5, 0, 10));
    EXPECT_EQ(range.max, glm::vec4(1, 6, 1, 20));
    const auto [low, high] = range.X();
    EXPECT_EQ(low, 0.f);
    EXPECT_EQ(high, 1.f);
}

TEST(ClosedRange, EqualityAndHash) {
    EXPECT_EQ((MinMax3{vec3(1), vec3(2)}), (MinMax3{vec3(1), vec3(2)}));
    EXPECT_NE((MinMax3{vec3(1), vec3(2)}), (MinMax3{vec3(1), vec3(2, 2, 3)}));
    // Not-a-number differs from itself, so a range holding it does not equal an identical one.
    EXPECT_NE((MinMax{NaN, 1}), (MinMax{NaN, 1}));
    // Equal ranges hash equally, zeros of either sign included.
    EXPECT_EQ(std::hash<MinMax>{}({0.f, 1}), std::hash<MinMax>{}({-0.f, 1}));
    // The hash takes the order of the ends into account.
    EXPECT_NE(std::hash<MinMaxInt>{}({1, 2}), std::hash<MinMaxInt>{}({2, 1}));
}

TEST(ClosedRange, TextShowsMinThenMax) {
    EXPECT_EQ(ToString(MinMax{1, 2}), "1 : 2");
    EXPECT_EQ(ToString(MinMax{-0.5f, 2.25f}), "-0.5 : 2.25");
    EXPECT_EQ(ToString(MinMaxInt4{glm::ivec4(1, 2, 3, 4), glm::ivec4(5)}), "(1, 2, 3, 4) : (5, 5, 5, 5)");
}

TEST(ClosedRange, ConvertsToRectanglesAndBoxes) {
    // The rectangle is position and size, the range two corners: x runs from 1 to 1 + 3 = 4, y
    // from 2 to 2 + 4 = 6.
    const MinMax2 range = foundation::ToMinMax2({1, 2, 3, 4});
    EXPECT_EQ(range, (MinMax2{{1, 2}, {4, 6}}));
    EXPECT_EQ(foundation::ToRect(range), (engine::Rect{1, 2, 3, 4}));
    const MinMax3 box{{-1, 0, 2}, {3, 4, 2}};
    // Bounds hold a center and half sizes, unlike Extents() of a range, which is the full width: x
    // from -1 to 3 gives center 1 and extent 2. A box without depth survives the round trip.
    const engine::Bounds bounds = foundation::ToBounds(box);
    EXPECT_EQ(bounds.center, vec3(1, 2, 2));
    EXPECT_EQ(bounds.extents, vec3(2, 2, 0));
    EXPECT_EQ(foundation::ToMinMax3(bounds), box);
}

} // namespace
