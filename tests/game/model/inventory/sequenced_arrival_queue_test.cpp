/*
 * Checks a queue that hands out reservations and commits their items in the order they were
 * reserved, whatever order they arrive in. The fixture passes one shared commit callback that
 * appends to a vector, so a test can compare what was committed, and in what order, with the
 * number PendingCount still reports. Reserving comes first, since the handle it returns is what
 * arriving and cancelling act on.
 */
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include <game/model/inventory/sequenced_arrival_queue.h>

namespace {

using Queue = game::model::SequencedArrivalQueue<std::string>;

class SequencedArrivalQueueTest : public ::testing::Test {
protected:
    void Arrive(const Queue::Handle& reservation) { queue.Arrive(reservation, commit); }
    void Cancel(const Queue::Handle& reservation) { queue.Cancel(reservation, commit); }

    Queue queue;
    std::vector<std::string> committed;
    // Holds the fixture's address, so it is valid only while the fixture lives. Each test gets a
    // new fixture and so starts with an empty list.
    std::function<void(const std::string&)> commit = [this](const std::string& item) {
        committed.push_back(item);
    };
};

TEST_F(SequencedArrivalQueueTest, ItemsAreCommittedInReservationOrderOnceEarlierOnesSettle) {
    const auto a = queue.Reserve("A");
    const auto b = queue.Reserve("B");
    const auto c = queue.Reserve("C");
    Cancel(c); // cancelled at the tail: still counted until the earlier ones settle
    EXPECT_EQ(queue.PendingCount(), 3);
    Arrive(b);
    EXPECT_TRUE(committed.empty());
    Arrive(a); // one call commits A and the B waiting behind it, and drops C
    EXPECT_EQ(committed, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(queue.PendingCount(), 0);

    // Settling again changes nothing.
    Arrive(a);
    Cancel(b);
    Arrive(nullptr);
    EXPECT_EQ(committed.size(), 2u);
}

// Only the queue makes reservations.
static_assert(!std::is_constructible_v<Queue::Reservation, std::string>);

TEST_F(SequencedArrivalQueueTest, AnEmptyCommitCommitsNothingAndRaisesNothing) {
    const auto a = queue.Reserve("A");
    const auto b = queue.Reserve("B");
    // A settles although there is nothing to call: the count goes from 2 to 1, and the
    // std::bad_function_call that calling an empty std::function raises must not appear.
    queue.Arrive(a, std::function<void(const std::string&)>());
    EXPECT_EQ(queue.PendingCount(), 1);
    // A null function pointer counts as an empty commit too, and is passed here without a wrapper.
    void (*none)(const std::string&) = nullptr;
    queue.Arrive(b, none);
    EXPECT_EQ(queue.PendingCount(), 0);
    EXPECT_TRUE(committed.empty());
}

TEST_F(SequencedArrivalQueueTest, ACancelledReservationIsDroppedAndNeverCommitted) {
    const auto a = queue.Reserve("A");
    const auto b = queue.Reserve("B");
    Cancel(a); // dropped at once, B still in flight
    EXPECT_EQ(queue.PendingCount(), 1);
    // C is behind B, so its arrival has to wait and can still be taken back.
    const auto c = queue.Reserve("C");
    Arrive(c);
    Cancel(c); // arrived but waiting: cancelling still drops it
    Arrive(a); // after its cancel: nothing
    EXPECT_TRUE(committed.empty());
    Arrive(b);
    EXPECT_EQ(committed, (std::vector<std::string>{"B"}));
    EXPECT_EQ(queue.PendingCount(), 0);
}

TEST_F(SequencedArrivalQueueTest, TheCancelOfTheHeadCommitsWhatArrivedBehindIt) {
    const auto a = queue.Reserve("A");
    const auto b = queue.Reserve("B");
    Arrive(b);
    Cancel(a);
    EXPECT_EQ(committed, (std::vector<std::string>{"B"}));
}

TEST_F(SequencedArrivalQueueTest, ACommitMaySendMore) {
    const auto a = queue.Reserve("A");
    Queue::Handle sentOnward;
    // The callback reserves and settles on the very queue that is calling it. The new item goes
    // through the plain commit, not this lambda, so the chain ends at A+.
    queue.Arrive(a, [&](const std::string& item) {
        committed.push_back(item);
        sentOnward = queue.Reserve(item + "+");
        queue.Arrive(sentOnward, commit);
    });
    EXPECT_EQ(committed, (std::vector<std::string>{"A", "A+"}));
    EXPECT_EQ(queue.PendingCount(), 0);
}

} // namespace
