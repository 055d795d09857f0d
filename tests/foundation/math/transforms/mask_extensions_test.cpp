/*
 * Checks conversions between layer numbers and bits of a 32-bit mask.
 */
#include <gtest/gtest.h>

#include <foundation/math/transforms/mask_extensions.h>

namespace {

TEST(MaskExtensions, LayerBitsTakeTheirNumberModulo32) {
    namespace Mask = foundation::MaskExtensions;
    // An empty mask gives 32, one past the last layer. With several bits set, the lowest counts.
    EXPECT_EQ(Mask::LayerIndex(0), 32);
    EXPECT_EQ(Mask::LayerIndex((1u << 3) | (1u << 5)), 3);
    EXPECT_TRUE(Mask::Contains(1u << 3, 3));
    EXPECT_FALSE(Mask::Contains(1u << 3, 4));
    EXPECT_TRUE(Mask::Contains(1u << 3, 35));
    EXPECT_EQ(Mask::ToMask(33), 2u);
    EXPECT_EQ(Mask::ToMask(31), 0x8000'0000u);
    EXPECT_EQ(Mask::ToMask(-1), 0x8000'0000u);
}

} // namespace
