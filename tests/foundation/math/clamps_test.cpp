/*
 * Checks small numeric helpers: range tests, clamped remapping, wrapping, ordering a pair, and
 * additions and subtractions that stop at a limit. The tables concentrate on reversed or empty
 * ranges, not-a-number and the extreme integers, where a plain formula would divide by zero or
 * overflow.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include <engine/core/errors.h>
#include <foundation/math/clamps.h>
#include <foundation/math/range_tests.h>

namespace {

namespace Math = foundation::Math;
using engine::Vector2;
using engine::Vector2Int;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();
constexpr std::int32_t INT_LOW = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t INT_HIGH = std::numeric_limits<std::int32_t>::max();

TEST(Clamps, RangeTestsExcludeOrIncludeTheEnds) {
    EXPECT_FALSE(Math::Between(1.f, 1.f, 2.f));
    EXPECT_TRUE(Math::BetweenInclusive(1.f, 1.f, 2.f));
    EXPECT_FALSE(Math::Between(1, 1, 2));
    EXPECT_TRUE(Math::BetweenInclusive(2, 1, 2));
    EXPECT_TRUE(Math::Between(1.5f, 1.f, 2.f));
    // Not-a-number fails even against infinite ends, since comparisons with it are false.
    EXPECT_FALSE(Math::BetweenInclusive(NaN, -INF, INF));
    EXPECT_EQ(Math::Between(Vector2(1, 1.5f), Vector2(1, 1), Vector2(2, 2)), glm::bvec2(false, true));
    EXPECT_EQ(Math::BetweenInclusive(Vector2Int(1, 3), Vector2Int(1, 1), Vector2Int(2, 2)),
              glm::bvec2(true, false));
}

TEST(Clamps, ClampedRemapClampsToTheDestinationEitherWayRound) {
    struct Case {
        float srcStart, srcEnd, dstStart, dstEnd, x, expected;
    };
    // A quarter of the way from 100 to 0 is 75, so a falling destination works too. With source
    // ends both at 5 there is no width to divide by: values from 5 up give the end and lower ones
    // the start.
    for (const Case& c : {Case{0, 10, 100, 0, 2.5f, 75}, Case{0, 10, 0, 1, 20, 1}, Case{0, 10, 0, 1, -5, 0},
                          Case{0, 10, 100, 0, 20, 0}, Case{5, 5, 0, 1, 6, 1}, Case{5, 5, 0, 1, 4, 0},
                          Case{5, 5, 0, 1, 5, 1}, Case{0, 10, 0, 1, NaN, 1}}) {
        EXPECT_EQ(Math::ClampedRemap(c.srcStart, c.srcEnd, c.dstStart, c.dstEnd, c.x), c.expected) << c.x;
    }
    EXPECT_EQ(Math::ClampedRemap(Vector2(0), Vector2(10), Vector2(100, 0), Vector2(0, 1), Vector2(2.5f, 20)),
              Vector2(75, 1));
}

TEST(Clamps, RepeatWrapsOnceBelowZero) {
    struct Case {
        std::int32_t t, length, expected;
    };
    // A negative t has the length added once and no more: -1 gives 4, but -7 gives -2, so the
    // result can stay negative. INT_LOW plus -1 wraps round to INT_HIGH.
    for (const Case& c : {Case{-1, 5, 4}, Case{7, 5, 2}, Case{-7, 5, -2}, Case{5, 5, 0}, Case{7, -5, 2},
                          Case{INT_LOW, -1, INT_HIGH}}) {
        EXPECT_EQ(Math::Repeat(c.t, c.length), c.expected) << c.t << ", " << c.length;
    }
    EXPECT_EQ(Math::Repeat(Vector2Int(-1, 7), Vector2Int(5)), Vector2Int(4, 2));
    EXPECT_THROW(Math::Repeat(3, 0), engine::ArgumentError);
    // One zero component is enough to throw, even when the other is valid.
    EXPECT_THROW(Math::Repeat(Vector2Int(3, 3), Vector2Int(2, 0)), engine::ArgumentError);
    EXPECT_EQ(Math::Repeat01(-0.25f), 0.75f);
    EXPECT_EQ(Math::Repeat01(3.f), 0.f);
}

TEST(Clamps, EnsureSizeOrdersTheEndsWithNotANumberFirst) {
    float low = 3, high = 1;
    Math::EnsureSize(low, high);
    EXPECT_EQ(low, 1.f);
    EXPECT_EQ(high, 3.f);
    // Not-a-number is ordered below 2, so the two swap places.
    float number = 2, nan = NaN;
    Math::EnsureSize(number, nan);
    EXPECT_TRUE(std::isnan(number));
    EXPECT_EQ(nan, 2.f);
    int a = 1, b = 2;
    Math::EnsureSize(a, b);
    EXPECT_EQ(a, 1);
}

TEST(Clamps, SubtractNoUnderflowTakesWhatThereIs) {
    std::uint32_t val = 3;
    // The return value is the amount really taken: 5 from 3 takes 3 and leaves 0.
    EXPECT_EQ(Math::SubtractNoUnderflow(val, 5u), 3u);
    EXPECT_EQ(val, 0u);
    std::uint8_t small = 200;
    EXPECT_EQ(Math::SubtractNoUnderflow(small, std::uint8_t{50}), 50);
    EXPECT_EQ(small, 150);
}

TEST(Clamps, ClampedAddStaysBetweenZeroAndMaxWithoutOverflow) {
    struct Case {
        std::int32_t max, current, toChange, newValue, changed;
        bool moved;
    };
    // The reported change is the clamped one: 8 + 5 stops at 10, a change of 2. Going from INT_LOW
    // to 0 is too large for an int and is reported as INT_HIGH. With a negative max the result is
    // 0, so zero wins over max.
    for (const Case& c :
         {Case{10, 8, 5, 10, 2, true}, Case{10, 3, -5, 0, -3, true}, Case{10, 10, 1, 10, 0, false},
          Case{INT_HIGH, INT_HIGH, INT_HIGH, INT_HIGH, 0, false},
          Case{INT_HIGH, INT_LOW, INT_LOW, 0, INT_HIGH, true}, Case{-5, 3, 0, 0, -3, true}}) {
        // Neither starting value is an expected result, so both outputs must be written even when
        // nothing moves.
        std::int32_t changed = -99, newValue = -99;
        EXPECT_EQ(Math::ClampedAdd(c.max, c.current, c.toChange, changed, newValue), c.moved) << c.current;
        EXPECT_EQ(newValue, c.newValue) << c.current;
        EXPECT_EQ(changed, c.changed) << c.current;
    }
}

TEST(Clamps, SelectHandsBackTheChosenArgument) {
    int no = 1, yes = 2;
    // The result is a reference to the argument itself, so assigning to it changes yes.
    Math::Select(no, yes, true) = 5;
    EXPECT_EQ(yes, 5);
    EXPECT_EQ(&Math::SelectRO(no, yes, false), &no);
}

} // namespace
