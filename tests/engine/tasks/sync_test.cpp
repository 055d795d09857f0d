/*
 * Exercises waiting for several tasks, signals and semaphores by way of small coroutines that
 * write to a journal. A coroutine started here has run up to its first real wait by the time
 * Forget returns; Frames or Frame then carries it on, or a call such as Cancel or TrySetResult
 * resumes it on the spot. The order of the entries is what is tested, so a check made without a
 * frame in between shows that the resumption happened inside the call. The semaphore tests also
 * cover slots that come back through unwinding and semaphores destroyed while in use.
 */
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>

#include "task_test_support.h"
#include <support/log_capture.h>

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

// The name is taken by value so that it lives in the coroutine's frame and outlasts the caller's
// temporary. A failing step throws after its frames and never writes its name.
Task<> Step(Journal* journal, std::string name, int frames, bool fail = false) {
    for (int i = 0; i < frames; ++i)
        co_await engine::NextFrame();
    if (fail) throw std::runtime_error(name + " failed");
    journal->push_back(name);
}

TEST_F(TaskTest, WhenAll_EndsOnceEveryTaskHasFinishedAndRaisesAFailure) {
    auto all = [](Journal* journal) -> Task<> {
        co_await engine::WhenAll(Step(journal, "slow", 2), Step(journal, "quick", 1));
        journal->push_back("all done");
        std::vector<Task<>> tasks;
        tasks.push_back(Step(journal, "fails", 1, true));
        tasks.push_back(Step(journal, "later", 2));
        try {
            // The failure comes after one frame but is raised only when the two-frame task has
            // ended too, so "later" stands before "fails failed". The vector is a local of this
            // coroutine and therefore outlasts the wait on it.
            co_await engine::WhenAll(tasks);
        } catch (const std::runtime_error& error) {
            journal->push_back(error.what());
        }
    };
    all(&journal).Forget();
    // Two frames for the first wait, set by "slow", and two for the second, set by "later".
    Frames(4);
    EXPECT_EQ(journal, (Journal{"quick", "slow", "all done", "later", "fails failed"}));
}

TEST_F(TaskTest, WhenAll_TokenEndsItAtOnceAndItsTasksUnwind) {
    auto forever = [](Journal* journal) -> Task<> {
        OnExit exit(*journal, "child unwound");
        co_await engine::WaitUntil([] { return false; });
    };
    auto all = [forever](CancellationToken token, Journal* journal) -> Task<> {
        std::array<Task<>, 1> tasks{forever(journal)};
        // With the throw suppressed, the wait gives true when it was cancelled.
        if (co_await engine::WhenAll(tasks, token).SuppressCancellationThrow())
            journal->push_back("cancelled");
    };
    // Covers a token cancelled before the wait begins and one cancelled during it. In the first
    // case everything is over inside Forget and the later Cancel finds nothing to do; the journal
    // must be the same.
    for (const bool cancelledBefore : {false, true}) {
        journal.clear();
        CancellationTokenSource source;
        if (cancelledBefore) source.Cancel();
        all(source.Token(), &journal).Forget();
        source.Cancel();
        // The wait's end unwinds what it awaited before the task carries on.
        EXPECT_EQ(journal, (Journal{"child unwound", "cancelled"}))
            << "cancelled before: " << cancelledBefore;
    }
}

TEST_F(TaskTest, Signal_ResumesWaitersInOrderWithTheResultInsideTheCall) {
    engine::Signal<std::string> served;
    auto wait = [](engine::Signal<std::string>* signal, Journal* journal, std::string who) -> Task<> {
        const std::string dish = co_await signal->Wait();
        journal->push_back(who + " got " + dish);
    };
    wait(&served, &journal, "first").Forget();
    wait(&served, &journal, "second").Forget();
    // Resumes both waiters before it returns, in the order they began to wait. No frame is run in
    // this test.
    EXPECT_TRUE(served.TrySetResult("soup"));
    // A signal completes once. The second result is refused, so the late waiter still gets "soup".
    EXPECT_FALSE(served.TrySetResult("stew"));
    wait(&served, &journal, "late").Forget(); // completed already: ends at once
    EXPECT_EQ(journal, (Journal{"first got soup", "second got soup", "late got soup"}));
}

TEST_F(TaskTest, Signal_CancelledOrDestroyedResumesItsWaitersAsCancelled) {
    auto wait = [](engine::Signal<>* signal, Journal* journal) -> Task<> {
        const bool cancelled = co_await signal->Wait().SuppressCancellationThrow();
        journal->push_back(cancelled ? "cancelled" : "set");
    };
    engine::Signal<> cancelledSignal;
    wait(&cancelledSignal, &journal).Forget();
    EXPECT_TRUE(cancelledSignal.TrySetCanceled());
    {
        engine::Signal<> doomed;
        // The waiter is still suspended when the signal leaves its scope, so the signal's
        // destructor has to resume it. It does not touch the signal pointer afterwards.
        wait(&doomed, &journal).Forget();
    }
    EXPECT_EQ(journal, (Journal{"cancelled", "cancelled"}));
}

// Holds its slot for one frame. The slot is a local of the try block, so it is given back after
// "spawned" is written, and the next in line writes "spawns" behind that. A cancelled token or a
// destroyed semaphore ends the wait with the exception caught below.
Task<> Spawn(engine::Semaphore* spawning, Journal* journal, std::string name, CancellationToken token = {}) {
    try {
        const engine::SemaphoreSlot slot = co_await spawning->Wait(token);
        journal->push_back(name + " spawns");
        co_await engine::NextFrame();
        journal->push_back(name + " spawned");
    } catch (const engine::OperationCanceledError&) {
        journal->push_back(name + " gave up");
    }
}

TEST_F(TaskTest, Semaphore_ServesOneSlotFirstInFirstOut) {
    engine::Semaphore spawning(1);
    CancellationTokenSource quit;
    Spawn(&spawning, &journal, "a").Forget();
    Spawn(&spawning, &journal, "b", quit.Token()).Forget();
    Spawn(&spawning, &journal, "c").Forget();
    // Takes b out of the queue at once, while a still holds the only slot. When a finishes a frame
    // later, the slot goes to c as if b had never queued.
    quit.Cancel();
    Frames(3);
    EXPECT_EQ(journal, (Journal{"a spawns", "b gave up", "a spawned", "c spawns", "c spawned"}));
    // The slot held by c has come back as well, and b's cancelled wait cost none.
    EXPECT_EQ(spawning.CurrentCount(), 1);
}

class Spawner final : public task_tests::Worker {
public:
    Task<> Hold(engine::Semaphore& semaphore) {
        const engine::SemaphoreSlot slot = co_await semaphore.Wait();
        // Never ends by itself, so the slot can come back only when this frame is destroyed along
        // with its component.
        co_await engine::WaitUntil([] { return false; });
    }
};

TEST_F(TaskTest, Semaphore_SlotComesBackWhenItsTaskUnwinds) {
    engine::Semaphore spawning(1);
    Spawner& spawner = AddWorker<Spawner>("spawner");
    spawner.Hold(spawning).Forget();
    Spawn(&spawning, &journal, "next").Forget();
    engine::Destroy(spawner);
    Frame();
    // "next spawned" is absent because the slot arrives during the only frame run, and Spawn then
    // waits for one more.
    EXPECT_EQ(journal, (Journal{"next spawns"}));
}

TEST_F(TaskTest, Semaphore_DestroyedWhileHeldAndAwaited) {
    auto holder = [](engine::Semaphore* semaphore, Journal* journal) -> Task<> {
        engine::SemaphoreSlot slot = co_await semaphore->Wait();
        co_await engine::NextFrame();
        // Releasing must do nothing here, since there is no semaphore left to return the slot to.
        slot.Release(); // the semaphore is gone: the slot let go of it
        journal->push_back("released");
    };
    {
        engine::Semaphore semaphore(1);
        holder(&semaphore, &journal).Forget();
        Spawn(&semaphore, &journal, "queued").Forget();
    }
    Frame();
    EXPECT_EQ(journal, (Journal{"queued gave up", "released"}));
}

/// Waits twice, whatever the first wait gives; holds a slot it gets for a frame.
Task<> WaitTwice(engine::Semaphore* semaphore, Journal* journal) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // An empty optional stands for a cancelled wait. The slot belongs to one round of the
        // loop, so it is given back before the next wait begins.
        const std::optional<engine::SemaphoreSlot> slot =
            co_await semaphore->Wait().SuppressCancellationThrow();
        journal->push_back(slot ? "got a slot" : "cancelled");
        if (slot) co_await engine::NextFrame();
    }
}

TEST_F(TaskTest, Semaphore_WaitBegunWhileItIsDestroyedEndsAsCancelled) {
    {
        // With no slots the first wait has to queue. The destructor resumes it as cancelled, and
        // the coroutine at once waits again on the semaphore that is still being destroyed. That
        // second wait must end too, since nothing would be left to resume it.
        engine::Semaphore semaphore(0);
        WaitTwice(&semaphore, &journal).Forget();
    }
    EXPECT_EQ(journal, (Journal{"cancelled", "cancelled"}));
}

TEST_F(TaskTest, Semaphore_DestroyedByTheTaskItHandsASlotToGrantsNoMore) {
    // Takes a pointer to the unique_ptr, and not to the semaphore, so that it can destroy the
    // semaphore from inside.
    auto last = [](std::unique_ptr<engine::Semaphore>* semaphore, Journal* journal) -> Task<> {
        engine::SemaphoreSlot slot = co_await (*semaphore)->Wait();
        slot.Release(); // a free slot while the queue still waits
        // Runs while the semaphore is still handing this task its slot, so that code must not go
        // on to grant the free slot from a destroyed object. The queued WaitTwice is resumed
        // inside the reset and cancelled twice, which puts both entries before "destroyed".
        semaphore->reset();
        journal->push_back("destroyed");
    };
    auto semaphore = std::make_unique<engine::Semaphore>(1);
    Spawn(semaphore.get(), &journal, "first").Forget();
    last(&semaphore, &journal).Forget();
    WaitTwice(semaphore.get(), &journal).Forget();
    Frames(2);
    EXPECT_EQ(journal, (Journal{"first spawns", "first spawned", "cancelled", "cancelled", "destroyed"}));
}

} // namespace
