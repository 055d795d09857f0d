/*
 * Tests a growable list that keeps order when inserting but not when removing, since the last
 * element fills the hole. Capacity doubles on demand and outlives an ordinary clear, while
 * indexing, copying and comparing look only at the live elements. Several tests change the list
 * while walking it or while holding a reference into it, because growth moves the storage.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <engine/core/errors.h>
#include <foundation/containers/inline_list.h>

namespace {

using foundation::InlineList;

template <class T>
std::vector<T> Items(const InlineList<T>& list) {
    return std::vector<T>(list.AsSpan().begin(), list.AsSpan().end());
}

// Fills the default capacity of 4 exactly, so the next addition to the result has to grow it.
InlineList<char> Abcd() {
    InlineList<char> list;
    for (char c : {'a', 'b', 'c', 'd'})
        list.Add(c);
    return list;
}

TEST(InlineList, GrowsByDoubling) {
    InlineList<int> list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 4);

    // Starting from no storage shows the whole series: the first element makes room for 1, then
    // come 2, 4 and 8.
    InlineList<int> bare(0);
    std::vector<int> capacities;
    for (int i = 0; i < 5; ++i) {
        bare.Add(i);
        capacities.push_back(bare.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<int>{1, 2, 4, 4, 8}));
    EXPECT_THROW(InlineList<int>(-1), engine::ArgumentOutOfRangeError);
}

TEST(InlineList, AddOfItsOwnElementSurvivesGrowth) {
    InlineList<std::string> list(1);
    list.Add("first element, long enough to live on the heap");
    // The list is full, so this call must grow while its argument still refers into the old
    // storage. The text is long so that it lives on the heap, where a stale reference would not go
    // unnoticed.
    list.Add(list[0]);
    EXPECT_EQ(list[1], list[0]);
}

TEST(InlineList, InsertKeepsOrder) {
    InlineList<char> list = Abcd();
    list.Insert(0, 'x');
    EXPECT_EQ(Items(list), (std::vector<char>{'x', 'a', 'b', 'c', 'd'}));
    EXPECT_EQ(list.Capacity(), 8);
    // Inserting at the count is allowed and appends; one further is an error.
    list.Insert(list.Count(), 'y');
    EXPECT_EQ(list[5], 'y');
    EXPECT_THROW(list.Insert(list.Count() + 1, 'z'), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(list.Insert(-1, 'z'), engine::ArgumentOutOfRangeError);
}

TEST(InlineList, RemoveMovesTheLastElementIntoTheHole) {
    InlineList<char> list = Abcd();
    EXPECT_TRUE(list.Remove('a'));
    EXPECT_EQ(Items(list), (std::vector<char>{'d', 'b', 'c'}));
    EXPECT_FALSE(list.Remove('a'));
    // Removing at a position outside the list does nothing, unlike inserting or indexing there,
    // which raise.
    list.RemoveAt(-1);
    list.RemoveAt(list.Count());
    EXPECT_EQ(Items(list), (std::vector<char>{'d', 'b', 'c'}));
    list.RemoveAt(1);
    EXPECT_EQ(Items(list), (std::vector<char>{'d', 'c'}));
    EXPECT_EQ(list.IndexOf('c'), 1);
    EXPECT_EQ(list.IndexOf('b'), -1);
    EXPECT_FALSE(list.Contains('b'));
}

TEST(InlineList, WalkDownMayRemoveTheVisitedElement) {
    InlineList<char> list = Abcd();
    std::string visited;
    // Going down is what makes removal safe for the walk: the element moved into the hole comes
    // from the end and has been visited already. Going up would skip it.
    for (int i = list.Count() - 1; i >= 0; --i) {
        visited += list[i];
        if (list[i] != 'b') list.RemoveAt(i);
    }
    EXPECT_EQ(visited, "dcba");
    EXPECT_EQ(Items(list), (std::vector<char>{'b'}));
}

TEST(InlineList, SetPastTheCountGrowsAndValueInitialisesTheHoles) {
    InlineList<int> list;
    // Index 5 needs six places, so the capacity goes from 4 to 8 and the count becomes 6, with
    // zeros in the five places before it.
    list.Set(5, 9);
    EXPECT_EQ(list.Capacity(), 8);
    EXPECT_EQ(Items(list), (std::vector<int>{0, 0, 0, 0, 0, 9}));

    // Places freed by a clear never show their former contents again.
    InlineList<int> reused;
    for (int i = 1; i <= 4; ++i)
        reused.Add(i);
    reused.Clear();
    reused.Set(2, 7);
    EXPECT_EQ(Items(reused), (std::vector<int>{0, 0, 7}));
    // Setting inside the count replaces one element and leaves the count alone.
    reused.Set(0, 5);
    EXPECT_EQ(Items(reused), (std::vector<int>{5, 0, 7}));
    EXPECT_THROW(reused.Set(-1, 1), engine::IndexOutOfRangeError);
}

TEST(InlineList, ClearKeepsOrDropsTheStorage) {
    InlineList<char> list = Abcd();
    list.Add('e');
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 8);
    // With true the storage is released as well. The next addition therefore starts again at
    // capacity 1, not at the default 4.
    list.Clear(true);
    list.Add('a');
    EXPECT_EQ(list.Capacity(), 1);
}

TEST(InlineList, IndexerCoversOnlyTheLivePart) {
    InlineList<char> list = Abcd();
    list[1] = 'x';
    EXPECT_EQ(list[1], 'x');
    EXPECT_THROW(list[4], engine::IndexOutOfRangeError);
    EXPECT_THROW(list[-1], engine::IndexOutOfRangeError);
}

TEST(InlineList, WalkCoversTheElementsCountedWhenItBegan) {
    InlineList<std::string> list(2);
    list.Add("a");
    list.Add("b");
    std::vector<std::string> seen;
    // The end is fixed at two elements when the walk starts, otherwise each addition would
    // lengthen it without end. The loop reads item before the list grows and not after.
    for (const std::string& item : list) {
        seen.push_back(item);
        list.Add(item + "!"); // grows the storage during the walk
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(list.Count(), 4);

    InlineList<int> shrinking;
    shrinking.Add(1);
    shrinking.Add(2);
    // The iterator checks its position when it is read, so a list emptied under it raises an error
    // instead of showing an old element.
    auto it = shrinking.begin();
    shrinking.Clear();
    EXPECT_THROW(*it, engine::IndexOutOfRangeError);
}

TEST(InlineList, CopyToNeedsRoomForEveryElement) {
    const InlineList<char> list = Abcd();
    std::vector<char> target(6, '-');
    // Offset 2 plus four elements fills the six places exactly; offset 3 would need seven.
    list.CopyTo(target, 2);
    EXPECT_EQ(target, (std::vector<char>{'-', '-', 'a', 'b', 'c', 'd'}));
    EXPECT_THROW(list.CopyTo(target, 3), engine::ArgumentError);
}

TEST(InlineList, EqualWhenTheLiveElementsAre) {
    InlineList<char> a = Abcd();
    InlineList<char> b = Abcd();
    EXPECT_EQ(a, b);
    b.RemoveAt(0);
    EXPECT_NE(a, b);
}

} // namespace
