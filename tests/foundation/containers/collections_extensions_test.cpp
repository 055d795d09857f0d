/*
 * Exercises helpers over contiguous storage: growing and resizing vectors, swapping and removing
 * elements, viewing a single value as a span, and visiting items with a caller's state. Positions
 * may count from the start or from the end, and both forms are resolved against the current length
 * before use. The span and vector forms of removal differ in what happens to the removed element
 * and in the error they raise. Each test builds its own data, so the order of the tests does not
 * matter.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <engine/core/errors.h>
#include <foundation/containers/collections_extensions.h>

namespace {

namespace CE = foundation::CollectionsExtensions;
using CE::Position;

TEST(CollectionsExtensions, GrowthRule) {
    struct Case {
        std::int32_t desired, current, expected;
    };
    // The last case doubles 1073741824, which is one more than a 32-bit integer can hold, so the
    // result must stop at 2147483647 and not wrap to a negative number.
    for (const Case& c : {Case{5, 4, 8}, Case{9, 4, 9}, Case{0, 10, 4}, Case{-3, 10, 4}, Case{3, 0, 3},
                          Case{10, 1073741824, 2147483647}}) {
        EXPECT_EQ(CE::GetNewCapacity(c.desired, c.current, 2, 4), c.expected)
            << c.desired << ", " << c.current;
    }
}

TEST(CollectionsExtensions, EnsureCapacityGrowsStorageAndKeepsElements) {
    struct Case {
        std::size_t storage;
        std::int32_t requested;
        std::size_t expected;
    };
    // In turn: empty storage takes the request as it is, enough storage is left alone, a request
    // of 5 over 4 doubles to 8, and 20 beats the doubled 8.
    for (const Case& c : {Case{0, 3, 3}, Case{4, 3, 4}, Case{4, 5, 8}, Case{4, 20, 20}}) {
        std::vector<int> array;
        array.reserve(c.storage);
        for (std::size_t i = 0; i < c.storage; ++i)
            array.push_back(static_cast<int>(i) + 1);
        CE::EnsureCapacity(array, c.requested);
        EXPECT_EQ(array.capacity(), c.expected) << c.storage << " -> " << c.requested;
        // Only the capacity may change; the element count stays as it was.
        EXPECT_EQ(array.size(), c.storage);
        for (std::size_t i = 0; i < c.storage; ++i)
            EXPECT_EQ(array[i], static_cast<int>(i) + 1);
    }
    std::vector<int> array;
    EXPECT_THROW(CE::EnsureCapacity(array, -1), engine::ArgumentOutOfRangeError);
}

TEST(CollectionsExtensions, EnsureExactLengthKeepsLeadingElements) {
    std::vector<int> array{1, 2, 3, 4};
    // Kept to show that asking for the length the vector already has does not move its storage.
    const int* storage = array.data();
    CE::EnsureExactLength(array, 4);
    EXPECT_EQ(array.data(), storage);
    CE::EnsureExactLength(array, 2);
    EXPECT_EQ(array, (std::vector<int>{1, 2}));
    // Growing back from 2 to 3 must give a zero in the new place, not the 3 that stood there
    // before the cut.
    CE::EnsureExactLength(array, 3);
    EXPECT_EQ(array, (std::vector<int>{1, 2, 0}));
    EXPECT_THROW(CE::EnsureExactLength(array, -1), engine::ArgumentOutOfRangeError);
}

TEST(CollectionsExtensions, RemoveAtSwapBackOnSpanMovesRemovedToTheEnd) {
    std::vector<char> items{'a', 'b', 'c', 'd'};
    // A span cannot shrink, so the removed element trades places with the last one: b and d swap,
    // and the caller finds b at the end.
    CE::RemoveAtSwapBack(std::span<char>(items), 1);
    EXPECT_EQ(items, (std::vector<char>{'a', 'd', 'c', 'b'}));
    // FromEnd(1) is the last element, which swaps with itself and changes nothing.
    CE::RemoveAtSwapBack(std::span<char>(items), Position::FromEnd(1));
    EXPECT_EQ(items, (std::vector<char>{'a', 'd', 'c', 'b'}));

    // With four elements the valid positions are 0 to 3 from the start and 1 to 4 from the end.
    // FromEnd(0) lies one past the last element.
    for (const Position bad : {Position(4), Position(-1), Position::FromEnd(0), Position::FromEnd(5)})
        EXPECT_THROW(CE::RemoveAtSwapBack(std::span<char>(items), bad), engine::IndexOutOfRangeError);
    EXPECT_THROW(CE::RemoveAtSwapBack(std::span<char>(), 0), engine::IndexOutOfRangeError);
}

TEST(CollectionsExtensions, RemoveAtSwapBackOnVectorDropsOneElement) {
    std::vector<std::string> items{"a", "b", "c", "d"};
    // A vector can shrink, so d fills the hole and b is dropped. A bad position raises a different
    // error type here than in the span form.
    CE::RemoveAtSwapBack(items, 1);
    EXPECT_EQ(items, (std::vector<std::string>{"a", "d", "c"}));
    CE::RemoveAtSwapBack(items, Position::FromEnd(1));
    EXPECT_EQ(items, (std::vector<std::string>{"a", "d"}));
    EXPECT_THROW(CE::RemoveAtSwapBack(items, 2), engine::ArgumentOutOfRangeError);
    std::vector<std::string> empty;
    EXPECT_THROW(CE::RemoveAtSwapBack(empty, Position::FromEnd(1)), engine::ArgumentOutOfRangeError);
}

TEST(CollectionsExtensions, SwapResolvesBothEnds) {
    std::vector<int> items{1, 2, 3, 4};
    CE::Swap(std::span<int>(items), 0, Position::FromEnd(1));
    EXPECT_EQ(items, (std::vector<int>{4, 2, 3, 1}));
    // Position 3 and FromEnd(1) name the same element of four, and swapping it with itself must
    // keep it intact.
    CE::Swap(std::span<int>(items), 3, Position::FromEnd(1));
    EXPECT_EQ(items, (std::vector<int>{4, 2, 3, 1}));
    EXPECT_THROW(CE::Swap(std::span<int>(items), 0, 4), engine::IndexOutOfRangeError);
}

TEST(CollectionsExtensions, ViewsAndTests) {
    std::vector<int> none;
    const std::vector<int> one{7};
    // The type is spelled out because nullptr gives the compiler nothing to deduce it from.
    EXPECT_TRUE(CE::NullOrEmpty<std::vector<int>>(nullptr));
    EXPECT_TRUE(CE::NullOrEmpty(&none));
    EXPECT_FALSE(CE::NullOrEmpty(&one));

    int value = 3;
    // The span refers to the variable itself, so writing through it changes value. Its length is
    // one unless given.
    CE::AsSpan(value)[0] = 5;
    EXPECT_EQ(value, 5);
    EXPECT_EQ(CE::AsReadOnlySpan(value).size(), 1u);
    EXPECT_THROW(CE::AsSpan(value, -1), engine::ArgumentOutOfRangeError);
}

TEST(CollectionsExtensions, ForEachPassesTheStateInOrder) {
    const std::vector<int> items{1, 2, 3};
    std::vector<int> seen;
    // The state is passed by reference, so the lambda needs no capture and its additions reach
    // seen.
    CE::ForEach(items, seen, [](std::vector<int>& state, int item) { state.push_back(item * 10); });
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 30}));
}

} // namespace
