/*
 * Checks the generator that owns its state: equal seeds repeat the same sequence, and picks keep
 * to their range. The range tests use fixed seeds, so a failure can be repeated. For integers and
 * floats alike, the first bound can be drawn and the second can't, even when the first is the
 * larger one. Equal bounds return that value.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include <engine/core/errors.h>
#include <foundation/random/seeded_random.h>

namespace {

using foundation::SeededRandom;

constexpr std::int32_t INT_LOW = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t INT_HIGH = std::numeric_limits<std::int32_t>::max();

TEST(SeededRandom, TheSameSeedGivesTheSameSequence) {
    SeededRandom a(7);
    SeededRandom b(7);
    SeededRandom c(8);
    // Two seeds may agree on single picks by chance, so one difference in 32 is enough.
    bool differs = false;
    for (int i = 0; i < 32; ++i) {
        const std::int32_t value = a.NextInt(0, 1000);
        EXPECT_EQ(value, b.NextInt(0, 1000));
        differs |= value != c.NextInt(0, 1000);
    }
    EXPECT_TRUE(differs);
    // Zero is refused as a seed, and the default constructor must not end up with a zero state
    // either.
    EXPECT_THROW(SeededRandom(0), engine::ArgumentError);
    EXPECT_NE(SeededRandom().State(), 0u);
}

TEST(SeededRandom, IntegerPicksStayInTheirRange) {
    struct Case {
        std::int32_t min, max, low, high; // the values drawn lie in [low, high]
    };
    // Reversed bounds keep the rule that the first is included: 3 to 0 gives 1, 2 or 3. The last
    // two cases span nearly all 32-bit values, so their width doesn't fit in a signed 32-bit
    // integer.
    for (const Case& c :
         {Case{0, 3, 0, 2}, Case{-5, -4, -5, -5}, Case{5, 5, 5, 5}, Case{3, 0, 1, 3},
          Case{INT_LOW, INT_HIGH, INT_LOW, INT_HIGH - 1}, Case{INT_HIGH, INT_LOW, INT_LOW + 1, INT_HIGH}}) {
        SeededRandom random(99);
        bool sawLow = false, sawHigh = false;
        for (int i = 0; i < 400; ++i) {
            // The state must move even for 5 to 5, where the result is already known. Otherwise
            // later picks would depend on whether an earlier range was empty.
            const std::uint32_t before = random.State();
            const std::int32_t value = random.NextInt(c.min, c.max);
            EXPECT_NE(random.State(), before) << "every pick steps the generator";
            ASSERT_TRUE(value >= c.low && value <= c.high) << c.min << ".." << c.max << ": " << value;
            sawLow |= value == c.low;
            sawHigh |= value == c.high;
        }
        // Only narrow ranges can be expected to show both ends within 400 picks. The subtraction
        // is done in 64 bits because the widest cases would overflow 32.
        if (std::int64_t{c.high} - c.low < 10) EXPECT_TRUE(sawLow && sawHigh) << c.min << ".." << c.max;
    }
}

TEST(SeededRandom, FloatPicksExcludeTheTop) {
    struct Case {
        float min, max;
    };
    // Between 1 and the next float above it, 1 is the sole legal result, so rounding up to the top
    // would show. The width of the 3e38 case is 6e38, which is more than a float can hold.
    for (const Case& c : {Case{0, 1}, Case{10, 20}, Case{1, 1.0000001f}, Case{-3e38f, 3e38f}, Case{2, -2}}) {
        SeededRandom random(4242);
        for (int i = 0; i < 1000; ++i) {
            const float value = random.NextFloat(c.min, c.max);
            const bool inside =
                c.min < c.max ? (value >= c.min && value < c.max) : (value <= c.min && value > c.max);
            ASSERT_TRUE(inside) << c.min << ".." << c.max << ": " << value;
        }
    }
    SeededRandom random(1);
    EXPECT_EQ(random.NextFloat(4, 4), 4.f);
}

} // namespace
