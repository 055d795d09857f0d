/*
 * Destroys the component that owns a suspended coroutine and checks in the journal what still
 * runs. Guards in the coroutine frames note their destruction, while notes placed in handlers and
 * after the waits would betray a coroutine that was resumed instead. Destruction is requested from
 * outside, from the coroutine itself, from an update and from an event. Frame is called before
 * each result is read, because that is when the unwinding is expected to be complete.
 */
#include "task_test_support.h"

#include <engine/core/event.h>
#include <engine/tasks/semaphore.h>
#include <engine/tasks/signal.h>

namespace {

using engine::Task;
using task_tests::Journal;
using task_tests::OnExit;
using task_tests::TaskTest;
using task_tests::Worker;

enum class WaitKind { Delay, Condition, Signal, Semaphore, Child };

/// Waits on one kind of thing, and tries every way to carry on when cancelled.
class Stubborn final : public Worker {
public:
    engine::Signal<> signal;
    engine::Semaphore semaphore{0};

    // The catch-all handler and the note after it are traps: either text in the journal means that
    // the coroutine was resumed with an exception or a result. Exit is declared first, so it
    // covers every kind of wait.
    Task<> Hold(WaitKind kind) {
        Exit exit(*this);
        try {
            switch (kind) {
            case WaitKind::Delay:
                (void)co_await engine::Delay(5.f).SuppressCancellationThrow();
                break;
            case WaitKind::Condition:
                co_await engine::WaitUntil([] { return false; });
                break;
            case WaitKind::Signal:
                co_await signal.Wait();
                break;
            case WaitKind::Semaphore: {
                const engine::SemaphoreSlot slot = co_await semaphore.Wait();
                break;
            }
            case WaitKind::Child:
                // WaitFrames has an Exit guard of its own on the same component, so this kind
                // gives "owner exits" twice: once for the child's frame, then once for this one.
                co_await WaitFrames(100);
                break;
            }
        } catch (...) {
            Note("caught");
        }
        Note("carried on");
    }
};

class WhateverItWaitsFor : public TaskTest, public testing::WithParamInterface<WaitKind> {};

TEST_P(WhateverItWaitsFor, TaskLifetime_DestroyedOwnerUnwindsItsWaitingTaskWhileReadable) {
    Stubborn& owner = AddWorker<Stubborn>("owner");
    owner.Hold(GetParam()).Forget();
    // Drops the "owner waits" that the Child kind has already written during the call above, so
    // that the kinds differ only in their number of exits.
    journal.clear();
    engine::Destroy(owner.Object());
    Frame();
    // Unwinding destroys the frame: no catch or suppression runs, only destructors, innermost
    // first, and they still read the component ("owner" is its label).
    const Journal expected =
        GetParam() == WaitKind::Child ? Journal{"owner exits", "owner exits"} : Journal{"owner exits"};
    EXPECT_EQ(journal, expected);
}

// Each kind listed here needs a case in Hold; without one, Hold would run to its end at once and
// leave nothing to unwind.
INSTANTIATE_TEST_SUITE_P(, WhateverItWaitsFor,
                         testing::Values(WaitKind::Delay, WaitKind::Condition, WaitKind::Signal,
                                         WaitKind::Semaphore, WaitKind::Child));

class SelfDestroying final : public Worker {
public:
    // Destroy does not stop the running code: the object stays usable for the note that follows.
    // The condition is never true, so "not reached" could appear only if the wait were resumed.
    Task<> DestroyOwnObject() {
        Exit exit(*this);
        engine::Destroy(Object());
        Note("still running");
        co_await engine::WaitUntil([] { return false; });
        Note("not reached");
    }
};

TEST_F(TaskTest, TaskLifetime_TaskThatDestroysItsObjectUnwindsAtTheEndOfTheFrame) {
    SelfDestroying& owner = AddWorker<SelfDestroying>("worker");
    // Used after the frame to show that the component is gone; the plain reference must not be
    // touched by then.
    engine::Ref<SelfDestroying> ref = owner;
    owner.DestroyOwnObject().Forget();
    EXPECT_EQ(journal, (Journal{"still running"}));
    Frame();
    EXPECT_EQ(journal, (Journal{"still running", "worker exits"}));
    EXPECT_FALSE(ref);
}

// Global, so it outlives each test's world. A listener has to be removed before its component
// goes, or a later Raise would call into a dead object; Fickle pairs Add and Remove in OnEnable
// and OnDisable.
engine::Event<> g_alarm;

/// Destroys itself from its own update, or from an event that it listens to.
class Fickle final : public Worker {
public:
    bool fromUpdate = false;

    void OnAlarm() { engine::Destroy(*this); }

protected:
    void OnEnable() override { g_alarm.Add(this, &Fickle::OnAlarm); }
    void OnDisable() override { g_alarm.Remove(this, &Fickle::OnAlarm); }
    void OnUpdate() override {
        if (fromUpdate) engine::Destroy(*this);
    }
};

// Round one destroys the component in OnUpdate during Frame, round two in the Raise call before
// it. Both must give the same journal: the ten-frame wait is cut short, so "worker done" is
// absent.
TEST_F(TaskTest, TaskLifetime_DestroyedFromItsOwnCallbackOrAnEventItListensTo) {
    for (const bool fromUpdate : {true, false}) {
        journal.clear();
        Fickle& fickle = AddWorker<Fickle>("worker");
        fickle.fromUpdate = fromUpdate;
        fickle.WaitFrames(10).Forget();
        if (!fromUpdate) g_alarm.Raise();
        Frame();
        EXPECT_EQ(journal, (Journal{"worker waits", "worker exits"})) << fromUpdate;
    }
}

// Here the awaited child loses its owner while the awaiting coroutine keeps its own. The child's
// locals unwind first, then the parent gets an exception it can catch. The parent is not cancelled
// itself, so its next wait works normally and ends in the second Frame.
TEST_F(TaskTest, TaskLifetime_AwaitingAChildOfAComponentThatDiesResumesAsCancelled) {
    Worker& parent = AddWorker("parent");
    Worker& other = AddWorker("other");
    auto awaitOther = [](Worker& self, engine::Ref<Worker> child) -> Task<> {
        try {
            co_await child->WaitFrames(100);
        } catch (const engine::OperationCanceledError&) {
            self.Note("parent saw cancellation");
        }
        co_await engine::NextFrame();
        self.Note("parent carried on");
    };
    awaitOther(parent, other).Forget();
    engine::Destroy(other);
    Frame();
    EXPECT_EQ(journal, (Journal{"other waits", "other exits", "parent saw cancellation"}));
    Frame();
    EXPECT_EQ(journal.back(), "parent carried on");
}

} // namespace
