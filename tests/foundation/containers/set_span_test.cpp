/*
 * Tests a set that keeps its members side by side in numbered slots and can look up the slot of a
 * member. Removing one moves the last member into its slot, so slot numbers hold only until the
 * next removal. The lookup and the slots must agree after every change, which a shared helper
 * checks in both directions. The final test uses references to scene components, whose target can
 * be destroyed while the reference is still a member.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <support/world_fixture.h>

#include <engine/core/errors.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <foundation/containers/set_span.h>

namespace {

using foundation::SetSpan;

template <class T>
std::vector<T> Members(const SetSpan<T>& set) {
    return std::vector<T>(set.AsSpan().begin(), set.AsSpan().end());
}

/// Every member maps to its own slot, and the copy agrees with the span.
template <class T>
void ExpectConsistent(const SetSpan<T>& set) {
    // Sized to the exact count, so the copy from offset 0 just fits. An empty set passes too, with
    // nothing to copy.
    std::vector<T> copied(static_cast<std::size_t>(set.Count()));
    set.CopyTo(copied, 0);
    EXPECT_EQ(copied, Members(set));
    for (std::int32_t slot = 0; slot < set.Count(); ++slot) {
        EXPECT_EQ(set.SlotOf(set[slot]), slot);
        EXPECT_TRUE(set.Contains(set[slot]));
    }
}

TEST(SetSpan, GrowsByDoubling) {
    SetSpan<int> set;
    EXPECT_EQ(set.Capacity(), 4);
    for (int i = 0; i < 5; ++i)
        set.Add(i);
    EXPECT_EQ(set.Capacity(), 8);

    SetSpan<int> bare(0);
    std::vector<int> capacities;
    for (int i = 0; i < 5; ++i) {
        bare.Add(i);
        capacities.push_back(bare.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<int>{1, 2, 4, 4, 8}));
}

TEST(SetSpan, AddingAMemberAgainChangesNothing) {
    SetSpan<std::string> set;
    std::int32_t slot = -1;
    EXPECT_TRUE(set.TryAdd("a", slot));
    EXPECT_EQ(slot, 0);
    set.Add("b");
    EXPECT_FALSE(set.TryAdd("a", slot));
    EXPECT_EQ(slot, 2); // the count, not the member's slot
    EXPECT_EQ(set.Count(), 2);
}

TEST(SetSpan, RemoveMovesOnlyTheLastMember) {
    SetSpan<char> set;
    for (char c : {'a', 'b', 'c', 'd'})
        set.Add(c);
    std::int32_t slot = -1;
    // The slot reported is the one b vacated, and d moves into it. A caller that keeps other data
    // in step by slot can make the same move there.
    EXPECT_TRUE(set.Remove('b', slot));
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(Members(set), (std::vector<char>{'a', 'd', 'c'}));
    EXPECT_EQ(set.SlotOf('d'), 1);
    // c is already last, so it goes without moving anything.
    EXPECT_TRUE(set.Remove('c', slot));
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(Members(set), (std::vector<char>{'a', 'd'}));
    EXPECT_FALSE(set.Remove('x', slot));
    // A failed removal reports slot 0, which is also a real slot, so only the returned flag tells
    // the two apart.
    EXPECT_EQ(slot, 0);
    ExpectConsistent(set);
}

TEST(SetSpan, StaysConsistentThroughMixedChanges) {
    SetSpan<int> set(0);
    for (int round = 0; round < 40; ++round) {
        // Multiplying by 7 visits all 23 values before repeating, so later rounds also add members
        // that are already present.
        set.Add((round * 7) % 23);
        // Round 0 adds 0 and removes it again, so the check below also sees an empty set.
        if (round % 3 == 0) set.Remove((round * 5) % 23);
        ExpectConsistent(set);
    }
}

TEST(SetSpan, WalkDownMayRemoveTheVisitedMember) {
    SetSpan<int> set;
    for (int i = 0; i < 6; ++i)
        set.Add(i);
    std::vector<int> visited;
    // Removing 4 from slot 4 brings 5 down into it, and 5 was visited already. Walking down thus
    // meets each member once, though the slots change on the way.
    for (std::int32_t slot = set.Count() - 1; slot >= 0; --slot) {
        visited.push_back(set[slot]);
        if (set[slot] % 2 == 0) set.Remove(set[slot]);
    }
    std::ranges::sort(visited);
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(set.Count(), 3);
    ExpectConsistent(set);
}

TEST(SetSpan, ClearKeepsTheStorage) {
    SetSpan<int> set;
    for (int i = 0; i < 5; ++i)
        set.Add(i);
    set.Clear();
    EXPECT_TRUE(set.AsSpan().empty());
    EXPECT_EQ(set.Capacity(), 8);
    std::int32_t slot = -1;
    // Before the clear 4 sat in slot 4. Now it counts as new and gets slot 0, so no lookup entry
    // was left behind.
    EXPECT_TRUE(set.TryAdd(4, slot));
    EXPECT_EQ(slot, 0);
}

TEST(SetSpan, LookupsOfNonMembersRaise) {
    SetSpan<int> set;
    set.Add(3);
    std::int32_t slot = -1;
    // TryGetValue answers false for a missing member where SlotOf raises, so the caller can choose
    // between a test and an error.
    EXPECT_FALSE(set.TryGetValue(4, slot));
    EXPECT_THROW(set.SlotOf(4), engine::ArgumentError);
    EXPECT_THROW(set[1], engine::IndexOutOfRangeError);
    std::vector<int> small;
    EXPECT_THROW(set.CopyTo(small, 0), engine::ArgumentError);
}

class Marker final : public engine::Component {};
class SetSpanOfSceneThings : public testing_support::WorldTest {};

TEST_F(SetSpanOfSceneThings, DestroyedMemberReadsAsNoneAndCanBeRemoved) {
    SetSpan<engine::Ref<Marker>> set;
    engine::Ref<Marker> kept = Object("Kept").AddComponent<Marker>();
    engine::Ref<Marker> gone = Object("Gone").AddComponent<Marker>();
    // Added first so that it holds slot 0 and its removal has to move the other member.
    set.Add(gone);
    set.Add(kept);
    engine::Destroy(gone);
    Frame();

    // The reference still matches itself after its target is destroyed. Without that, dead members
    // could never be found and taken out.
    EXPECT_TRUE(set.Contains(gone));
    // TryGet gives null for a dead target, while using the reference directly raises.
    EXPECT_EQ(set[0].TryGet(), nullptr);
    EXPECT_THROW(set[0]->Enabled(), engine::DeadReferenceError);
    EXPECT_TRUE(set.Remove(gone));
    ASSERT_EQ(set.Count(), 1);
    // The surviving member has moved from slot 1 to slot 0 and still refers to its live component.
    EXPECT_TRUE(set[0]->Enabled());
}

} // namespace
