/*
 * Runs six capacity requests: a positive one gives the larger of itself and twice the current
 * capacity, capped at 2147483647, and any other gives 4.
 */
#include <gtest/gtest.h>

#include <foundation/containers/collections_extensions.h>

namespace {

using foundation::CollectionsExtensions::GetNewCapacity;

TEST(CollectionsExtensions, GrowthRule) {
    struct Case {
        std::int32_t desired, current, expected;
    };
    for (const Case& c : {Case{5, 4, 8}, Case{9, 4, 9}, Case{0, 10, 4}, Case{-3, 10, 4}, Case{3, 0, 3},
                          Case{10, 1073741824, 2147483647}}) {
        EXPECT_EQ(GetNewCapacity(c.desired, c.current, 2, 4), c.expected) << c.desired << ", " << c.current;
    }
}

} // namespace
