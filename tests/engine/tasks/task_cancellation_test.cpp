/*
 * Parks coroutines on a wait, cancels the token they were given and compares the journal with the
 * exact order in which they unwound. WaitOn turns a WaitKind into one awaited wait, so the same
 * two tests run against seven kinds; the other tests take single cases, such as a source that is
 * cancelled or replaced by a coroutine waiting on it. Where a check follows Cancel with no Frame
 * call between, it proves that the waiters ran inside Cancel itself.
 */
#include <array>
#include <optional>
#include <string>

#include "task_test_support.h"

#include <engine/tasks/semaphore.h>
#include <engine/tasks/signal.h>
#include <engine/tasks/when_all.h>

namespace {

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::Task;
using task_tests::Journal;
using task_tests::OnExit;
using task_tests::TaskTest;

enum class WaitKind { Delay, RealDelay, Frame, Condition, Signal, Semaphore, WhenAll };

// Both members are set up so that a wait on them cannot end by itself: nobody raises the signal,
// and the semaphore starts with no free slot. They live in the fixture because WaitOn keeps a
// pointer to them while it is suspended.
struct Things {
    engine::Signal<int> signal;
    engine::Semaphore semaphore{0};
};

// The condition stays false and takes no token, so a cancelled WhenAll has to end through its own
// token and not through its children.
Task<> Forever() {
    co_await engine::WaitUntil([] { return false; });
}

// Each case awaits something that cannot finish during the test, so "not cancelled" shows up only
// if a wait ends without raising. A kind without a case here would fall through to that note as
// well.
Task<> WaitOn(WaitKind kind, Things* things, CancellationToken token, Journal* journal) {
    // Declared outside the try block, so it is destroyed when the whole frame ends: "cleaned up"
    // follows "cancelled". Inside the block, stack unwinding would write it before the handler
    // runs.
    OnExit exit(*journal, "cleaned up");
    try {
        switch (kind) {
        case WaitKind::Delay:
            co_await engine::Delay(10.f, token);
            break;
        case WaitKind::RealDelay:
            co_await engine::RealDelay(10.f, token);
            break;
        case WaitKind::Frame:
            co_await engine::NextFrame(engine::ResumePoint::EndOfFrame, token);
            break;
        case WaitKind::Condition:
            co_await engine::WaitUntil([] { return false; }, token);
            break;
        case WaitKind::Signal:
            co_await things->signal.Wait(token);
            break;
        case WaitKind::Semaphore: {
            const engine::SemaphoreSlot slot = co_await things->semaphore.Wait(token);
            break;
        }
        case WaitKind::WhenAll: {
            // The array is a local of this frame, so both children stay in place for as long as
            // WhenAll is awaited.
            std::array<Task<>, 2> tasks{Forever(), Forever()};
            co_await engine::WhenAll(tasks, token);
            break;
        }
        }
        journal->push_back("not cancelled");
    } catch (const engine::OperationCanceledError&) {
        journal->push_back("cancelled");
    }
}

class EveryWait : public TaskTest, public testing::WithParamInterface<WaitKind> {
protected:
    Things things;
};

// The journal is empty before Cancel, which shows that the wait really suspended. It is complete
// straight after, with no frame run, so the exception, the handler and the destructors all ran
// before Cancel returned.
TEST_P(EveryWait, TaskCancellation_UnwindsTheWaiterInsideTheCancelCall) {
    CancellationTokenSource source;
    WaitOn(GetParam(), &things, source.Token(), &journal).Forget();
    EXPECT_TRUE(journal.empty());
    source.Cancel();
    EXPECT_EQ(journal, (Journal{"cancelled", "cleaned up"}));
}

// Neither Cancel nor Frame is called here: the coroutine must raise and finish within its own
// starting call. A wait that suspended first would leave the journal empty.
TEST_P(EveryWait, TaskCancellation_WaitBegunOnACancelledTokenEndsAtOnce) {
    WaitOn(GetParam(), &things, CancellationToken::Cancelled(), &journal).Forget();
    EXPECT_EQ(journal, (Journal{"cancelled", "cleaned up"}));
}

// A new WaitKind needs an entry here and a case in WaitOn; a kind missing from this list is not
// tested. The empty first argument gives the suite no name prefix.
INSTANTIATE_TEST_SUITE_P(, EveryWait,
                         testing::Values(WaitKind::Delay, WaitKind::RealDelay, WaitKind::Frame,
                                         WaitKind::Condition, WaitKind::Signal, WaitKind::Semaphore,
                                         WaitKind::WhenAll));

// EXPECT_EQ on two const char pointers compares addresses, not characters. The pointer from round
// 0 is compared in rounds 1 and 2, after the first exception is gone, so the text must outlive the
// error that handed it out.
TEST(TaskCancellationError, TaskCancellation_EveryCancellationSharesOneTextInsteadOfCopyingIt) {
    std::string texts;
    const char* first = nullptr;
    for (int i = 0; i < 3; ++i) {
        try {
            CancellationToken::Cancelled().ThrowIfCancellationRequested();
        } catch (const engine::Error& error) { // an engine error like any other
            if (!first) first = error.what();
            EXPECT_EQ(error.what(), first); // the very same characters: nothing was copied
            texts += error.what();
        }
    }
    EXPECT_EQ(texts, "The operation was canceled.The operation was canceled.The operation was canceled.");
}

TEST_F(TaskTest, TaskCancellation_SuppressedWaitReportsAndCarriesOn) {
    CancellationTokenSource source;
    // The lambda captures nothing and takes all it needs as parameters, since a coroutine copies
    // its parameters into its frame while captures would stay behind in the lambda object.
    auto wait = [](CancellationToken token, Journal* journal) -> Task<> {
        const bool cancelled = co_await engine::Delay(10.f, token).SuppressCancellationThrow();
        journal->push_back(cancelled ? "reported" : "ended");
        // Waits without the token, so the earlier cancellation does not touch it. It ends in the
        // Frame call below, which is why "carried on" is missing from the first check.
        co_await engine::NextFrame();
        journal->push_back("carried on");
    };
    wait(source.Token(), &journal).Forget();
    source.Cancel();
    EXPECT_EQ(journal, (Journal{"reported"}));
    Frame();
    EXPECT_EQ(journal, (Journal{"reported", "carried on"}));
}

TEST_F(TaskTest, TaskCancellation_TaskCancellingItsOwnTokenUnwindsAtItsNextWait) {
    CancellationTokenSource source;
    auto other = [](CancellationToken token, Journal* journal) -> Task<> {
        OnExit exit(*journal, "other unwound");
        co_await engine::Delay(10.f, token);
    };
    // Cancels while it is running, not waiting, so there is nothing to unwind at that moment. It
    // goes on to its next statement, and the cancelled token takes effect when it is awaited.
    auto self = [](CancellationTokenSource* own, Journal* journal) -> Task<> {
        co_await engine::NextFrame();
        // The other coroutine is unwound during this call, so "other unwound" comes before the
        // note on the next line.
        own->Cancel();
        journal->push_back("cancelled own token");
        try {
            co_await engine::NextFrame(own->Token());
        } catch (const engine::OperationCanceledError&) {
            journal->push_back("raised at the next wait");
        }
    };
    other(source.Token(), &journal).Forget();
    self(&source, &journal).Forget();
    Frame();
    EXPECT_EQ(journal, (Journal{"other unwound", "cancelled own token", "raised at the next wait"}));
}

// The source is destroyed while its Cancel call is still on the stack. That call must nevertheless
// reach the second waiter, the old token must stay cancelled, and the source put in its place must
// start out uncancelled.
TEST_F(TaskTest, TaskCancellation_SourceReplacedFromInsideItsOwnCancelCall) {
    std::optional<CancellationTokenSource> source(std::in_place);
    auto replacer = [](std::optional<CancellationTokenSource>* field, Journal* journal) -> Task<> {
        // The token is taken from the first source before the wait suspends; the optional holds
        // another source by the time the coroutine ends.
        const bool cancelled = co_await engine::Delay(10.f, (*field)->Token()).SuppressCancellationThrow();
        field->reset(); // disposed, then replaced, while its cancel call runs
        field->emplace();
        journal->push_back(cancelled ? "replaced" : "not cancelled");
    };
    auto waiter = [](CancellationToken token, Journal* journal) -> Task<> {
        OnExit exit(*journal, "second waiter unwound");
        co_await engine::Delay(10.f, token);
    };
    const CancellationToken old = source->Token();
    // Started before the waiter, so it resumes first. The replacement therefore happens while the
    // second waiter still has to be served, which is the case under test.
    replacer(&source, &journal).Forget();
    waiter(old, &journal).Forget();
    source->Cancel();
    EXPECT_EQ(journal, (Journal{"replaced", "second waiter unwound"}));
    EXPECT_TRUE(old.IsCancellationRequested());
    // This reads the source made by emplace, not the one that was cancelled above.
    EXPECT_FALSE(source->IsCancellationRequested());
}

TEST_F(TaskTest, TaskCancellation_ConditionThatCancelsItsOwnTokenEndsAfterTheTest) {
    CancellationTokenSource source;
    auto wait = [](CancellationTokenSource* s, Journal* journal) -> Task<> {
        // The condition cancels the very wait that is testing it. It still runs to its end and
        // notes "tested", so its captures must remain usable until it returns. Since it returns
        // false, the wait can have ended through the cancellation alone, and one test is all it
        // gets.
        const bool cancelled = co_await engine::WaitUntil(
                                   [s, journal] {
                                       s->Cancel();
                                       journal->push_back("tested");
                                       return false;
                                   },
                                   s->Token())
                                   .SuppressCancellationThrow();
        journal->push_back(cancelled ? "cancelled" : "ended");
    };
    wait(&source, &journal).Forget();
    Frame();
    EXPECT_EQ(journal, (Journal{"tested", "cancelled"}));
}

} // namespace
