/*
 * Covers two handles that borrow storage from a pool and give it back when disposed or destroyed.
 * The array handle may receive more room than it asked for and finds old contents in it, while the
 * list handle starts empty but keeps the old capacity. Returning the same storage twice would give
 * it to two holders, so several tests dispose repeatedly and then rent again to compare addresses.
 * A disposed handle reads as empty.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <engine/core/errors.h>
#include <foundation/containers/pooled_array_handle.h>
#include <foundation/containers/pooled_list_handle.h>

namespace {

using foundation::PooledArrayHandle;
using foundation::PooledListHandle;

TEST(PooledArrayHandle, ViewsCoverTheCountWhileTheIndexerCoversTheArray) {
    PooledArrayHandle<int> handle(5);
    EXPECT_EQ(handle.Count(), 5);
    EXPECT_EQ(handle.AsSpan().size(), 5u);
    // The pool hands out 16 elements for a request of 5. Spans and walks stop at 5, but the
    // indexer is checked against 16, so index 10 is valid below.
    EXPECT_EQ(handle.AsArray().size(), 16u);
    int walked = 0;
    for (int& element : handle) {
        element = ++walked;
    }
    EXPECT_EQ(walked, 5);
    handle[10] = 42;
    EXPECT_EQ(handle[10], 42);
    EXPECT_THROW(handle[16], engine::IndexOutOfRangeError);
    EXPECT_THROW(handle[-1], engine::IndexOutOfRangeError);
}

TEST(PooledArrayHandle, NextRenterReceivesTheArrayUncleared) {
    // Only the address is compared after the first handle has gone; nothing is read through this
    // pointer.
    const int* storage;
    {
        PooledArrayHandle<int> first(5);
        first[7] = 77;
        storage = first.AsArray().data();
    }
    // A request for 3 is served from the same size of array as one for 5, so the one just returned
    // comes back with 77 still in it. A renter must not expect zeros.
    PooledArrayHandle<int> second = PooledArrayHandle<int>::Rent(3);
    EXPECT_EQ(second.AsArray().data(), storage);
    EXPECT_EQ(second[7], 77);
}

TEST(PooledArrayHandle, CountZeroAndNegativeCounts) {
    PooledArrayHandle<int> empty(0);
    EXPECT_TRUE(empty.AsSpan().empty());
    EXPECT_EQ(empty.begin(), empty.end());
    EXPECT_THROW(PooledArrayHandle<int>(-1), engine::ArgumentOutOfRangeError);

    std::vector<int> rented = PooledArrayHandle<int>::Pool().Rent(4);
    // A count of 17 does not fit the 16 elements. The check must come before the vector is taken
    // over, or the caller would lose it along with the error.
    EXPECT_THROW(PooledArrayHandle<int>(std::move(rented), 17), engine::ArgumentOutOfRangeError);
    EXPECT_EQ(rented.size(), 16u); // NOLINT(bugprone-use-after-move): refused, so still the caller's
    PooledArrayHandle<int> wrapped(std::move(rented), 16);
    EXPECT_EQ(wrapped.Count(), 16);
}

TEST(PooledArrayHandle, SecondDisposeCannotHandOneArrayToTwoRenters) {
    PooledArrayHandle<float> handle(8);
    handle.Dispose();
    // Has no effect, because the first call already gave the array back.
    handle.Dispose();
    PooledArrayHandle<float> moved(8);
    PooledArrayHandle<float> target = std::move(moved);
    moved.Dispose(); // NOLINT(bugprone-use-after-move): a moved-from handle holds nothing

    // If either extra dispose had returned an array again, two of these rentals would share one.
    // They all stay alive together so that their addresses can be compared.
    PooledArrayHandle<float> a(8);
    PooledArrayHandle<float> b(8);
    PooledArrayHandle<float> c(8);
    EXPECT_NE(a.AsArray().data(), b.AsArray().data());
    EXPECT_NE(b.AsArray().data(), c.AsArray().data());
    EXPECT_NE(a.AsArray().data(), c.AsArray().data());
    EXPECT_NE(target.AsArray().data(), a.AsArray().data());
}

TEST(PooledArrayHandle, UseAfterDisposeReachesNoPooledArray) {
    PooledArrayHandle<int> handle(4);
    handle.Dispose();
    EXPECT_EQ(handle.Count(), 0);
    EXPECT_TRUE(handle.AsArray().empty());
    EXPECT_EQ(handle.begin(), handle.end());
    // Even index 0 is refused, so a disposed handle cannot reach an array that someone else may
    // now hold.
    EXPECT_THROW(handle[0], engine::IndexOutOfRangeError);
}

TEST(PooledListHandle, StartsEmptyWhateverTheLastHolderLeft) {
    const std::string* storage;
    {
        PooledListHandle<std::string> first;
        first.Add("left behind");
        first.AsList().reserve(32);
        // Taken after the reserve, which may itself move the storage.
        storage = first.AsSpan().data();
    }
    PooledListHandle<std::string> second = PooledListHandle<std::string>::Rent();
    EXPECT_EQ(second.Count(), 0);
    // The capacity of 32 survives the return to the pool, so this addition does not reallocate and
    // the address can be compared.
    second.Add("x");
    EXPECT_EQ(second.AsSpan().data(), storage); // the same list, reused
}

TEST(PooledListHandle, ForwardsListOperationsKeepingOrder) {
    PooledListHandle<int> list;
    for (int i : {1, 2, 3, 4})
        list.Add(i);
    // The steps give 0,1,2,3,4, then 0,1,3,4 after removing position 2, then 0,1,4 after removing
    // the value 3. Unlike the swapping containers, this one keeps the order.
    list.Insert(0, 0);
    list.RemoveAt(2);
    EXPECT_TRUE(list.Remove(3));
    EXPECT_FALSE(list.Remove(9));
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(list.IndexOf(4), 2);
    EXPECT_TRUE(list.Contains(1));
    list[1] = 5;
    std::vector<int> target(4, -1);
    // Offset 1 plus three elements just fits the four places; offset 2 would need five.
    list.CopyTo(target, 1);
    EXPECT_EQ(target, (std::vector<int>{-1, 0, 5, 4}));

    // The list handle raises the argument error for a bad index, where the array handle raises the
    // index error.
    EXPECT_THROW(list[3], engine::ArgumentOutOfRangeError);
    EXPECT_THROW(list.RemoveAt(3), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(list.Insert(4, 0), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(list.CopyTo(target, 2), engine::ArgumentError);
}

TEST(PooledListHandle, WalkWhileAddingSeesTheElementsPresentWhenItBegan) {
    PooledListHandle<int> list;
    list.Add(1);
    list.Add(2);
    std::vector<int> seen;
    // The element is copied into item, so it stays valid when the additions move the storage. Two
    // passes of 20 additions bring the count to 42.
    for (int item : list) {
        seen.push_back(item);
        for (int i = 0; i < 20; ++i)
            list.Add(item * 100 + i); // reallocates the storage under the walk
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(list.Count(), 42);
}

TEST(PooledListHandle, DisposedHandleHoldsNoList) {
    PooledListHandle<int> handle;
    handle.Add(1);
    handle.Dispose();
    handle.Dispose();
    EXPECT_EQ(handle.Count(), 0);
    EXPECT_EQ(handle.begin(), handle.end());
    // Reading a disposed handle gives an empty result, but adding to it or asking for its list is
    // an error, since there is no list behind it.
    EXPECT_THROW(handle.Add(2), engine::InvalidOperationError);
    EXPECT_THROW(handle.AsList(), engine::InvalidOperationError);

    // After the double dispose above, two new handles must not receive the same list. If they did,
    // the 2 would join the 1 in it.
    PooledListHandle<int> a;
    PooledListHandle<int> b;
    a.Add(1);
    b.Add(2);
    EXPECT_EQ(a[0], 1); // a and b hold different lists
}

} // namespace
