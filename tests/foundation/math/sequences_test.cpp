/*
 * Checks the Halton sequence and two periodic waves, including indices and bases the sequence
 * cannot use.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <engine/core/errors.h>
#include <foundation/math/sequences.h>

namespace {

namespace Math = foundation::Math;

TEST(Sequences, HaltonIsTheRadicalInverse) {
    struct Case {
        int base, index;
        float expected;
    };
    // The digits of the index are mirrored behind the point: 123 in base 10 gives 0.321, and 3,
    // binary 11, gives 0.75.
    for (const Case& c :
         {Case{2, 1, 0.5f}, Case{2, 2, 0.25f}, Case{2, 3, 0.75f}, Case{2, 4, 0.125f}, Case{3, 1, 1.f / 3},
          Case{3, 2, 2.f / 3}, Case{3, 3, 1.f / 9}, Case{10, 123, 0.321f}}) {
        EXPECT_FLOAT_EQ(Math::Halton(c.base, c.index), c.expected) << c.base << ", " << c.index;
    }
    EXPECT_TRUE(std::isnan(Math::Halton(2, 0)));
    EXPECT_TRUE(std::isnan(Math::Halton(2, -4)));
    EXPECT_GT(Math::Halton(2, 0x7FFF'FFFF), 0.f);
    for (int base : {1, 0, -2})
        EXPECT_THROW(Math::Halton(base, 3), engine::ArgumentError) << base;
}

TEST(Sequences, WavesKeepTheirShapes) {
    struct Case {
        float f, triangle, square;
    };
    // Both waves repeat after 1, also below zero: -0.25 matches 0.75. The triangle rises from -1
    // to 0 at the middle and falls back.
    for (const Case& c : {Case{0, -1, 1}, Case{0.25f, -0.5f, 1}, Case{0.5f, 0, -1}, Case{0.75f, -0.5f, -1},
                          Case{-0.25f, -0.5f, -1}, Case{3, -1, 1}}) {
        EXPECT_EQ(Math::TriangleWave(c.f), c.triangle) << c.f;
        EXPECT_EQ(Math::SquareWave(c.f), c.square) << c.f;
    }
}

} // namespace
