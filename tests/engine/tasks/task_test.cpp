/*
 * Covers the basic contract of Task: a coroutine runs at once up to its first wait, hands its
 * result or exception to whoever awaits it, and runs on when its handle is dropped. Small
 * coroutines supply one known outcome each, and Frame moves them forward one wait at a time.
 * Failures that nobody awaits are looked for in the captured log, and a hand-written awaiter
 * stands in for awaitables from outside the engine.
 */
#include <coroutine>
#include <stdexcept>

#include "task_test_support.h"
#include <support/log_capture.h>

namespace {

using engine::Task;
using task_tests::Journal;
using task_tests::OnExit;
using task_tests::TaskTest;
using task_tests::Worker;

Task<int> Twice(int value) {
    co_await engine::NextFrame();
    co_return 2 * value;
}

Task<int> Fails() {
    co_await engine::NextFrame();
    throw std::runtime_error("burnt");
}

// Takes two frames, one per child. The first leaves 2 * 3 = 6 in the total; the second child
// throws before anything is added, and the handler adds 100, which gives 106.
Task<> Sum(int* out) {
    *out = co_await Twice(3);
    try {
        *out += co_await Fails();
    } catch (const std::runtime_error&) {
        *out += 100;
    }
}

TEST_F(TaskTest, Task_RunsInsideTheCallUpToItsFirstWait) {
    Worker& worker = AddWorker("a");
    worker.WaitFrames(1).Forget();
    EXPECT_EQ(journal, (Journal{"a waits"}));
    Frame();
    EXPECT_EQ(journal, (Journal{"a waits", "a done", "a exits"}));
}

TEST_F(TaskTest, Task_AwaitGivesTheResultAndRaisesTheFailure) {
    int total = 0;
    Sum(&total).Forget();
    Frames(2);
    EXPECT_EQ(total, 106);
}

// The handle is moved once and both objects die at the end of the inner scope, while the coroutine
// still has two frames to wait. Neither the move nor the destruction may end it.
TEST_F(TaskTest, Task_DroppingTheHandleDetachesAndTheCoroutineRunsOn) {
    Worker& worker = AddWorker("a");
    {
        Task<> handle = worker.WaitFrames(2);
        Task<> moved = std::move(handle);
    }
    Frames(2);
    EXPECT_EQ(journal.back(), "a exits");
    EXPECT_EQ(journal[1], "a done");
}

class Failing final : public engine::Component {
public:
    Task<> FailLater(engine::CancellationToken token) {
        co_await engine::NextFrame(token);
        throw std::runtime_error("overcooked");
    }
};

// Two calls of the same coroutine: the first fails and is logged, the second is cancelled in its
// wait and never reaches its throw. The count of exactly one error covers both claims, and the
// worker shows that a failure does not stop other tasks.
TEST_F(TaskTest, Task_DetachedFailureIsLoggedWithItsOwnerAndCancellationIsNot) {
    testing_support::LogCapture log;
    Failing& failing = Object("Stove").AddComponent<Failing>();
    Worker& worker = AddWorker("a");
    failing.FailLater({}).Forget();
    engine::CancellationTokenSource source;
    failing.FailLater(source.Token()).Forget();
    worker.WaitFrames(2).Forget();
    source.Cancel();
    Frames(2);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_NE(log.Records()[0].message.find("overcooked"), std::string::npos);
    EXPECT_NE(log.Records()[0].context.find("Stove"), std::string::npos);
    EXPECT_EQ(journal.back(), "a exits"); // the frame went on
}

// An empty task raises straight away, without using up a frame. The child is awaited to its end
// first, so the one Frame call is for its wait; awaiting the same handle again then raises.
TEST_F(TaskTest, Task_AwaitingAnEmptyOrAwaitedTaskRaises) {
    bool emptyRaised = false;
    bool twiceRaised = false;
    auto body = [](bool* empty, bool* twice) -> Task<> {
        try {
            co_await Task<>();
        } catch (const engine::InvalidOperationError&) {
            *empty = true;
        }
        Task<int> child = Twice(1);
        co_await child;
        try {
            co_await child;
        } catch (const engine::InvalidOperationError&) {
            *twice = true;
        }
    };
    body(&emptyRaised, &twiceRaised).Forget();
    Frame();
    EXPECT_TRUE(emptyRaised);
    EXPECT_TRUE(twiceRaised);
}

/// An awaiter from elsewhere (a tween, say): it keeps the suspended coroutine until someone
/// resumes it, and forgets it when destroyed.
struct ExternalWait {
    // One slot for all awaiters, so it holds just the coroutine that suspended last. The
    // destructor clears it, and the test reads that as proof that the frame was destroyed.
    static inline std::coroutine_handle<> pending;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> coroutine) noexcept { pending = coroutine; }
    int await_resume() const noexcept { return 5; }
    ~ExternalWait() { pending = nullptr; }
};

class Tweening final : public engine::Component {
public:
    Task<> Run(Journal& journal) {
        OnExit exit(journal, "tween exits");
        const int value = co_await ExternalWait{};
        journal.push_back("tween gave " + std::to_string(value));
        co_await ExternalWait{};
        journal.push_back("not reached");
    }
};

TEST_F(TaskTest, Task_AwaitsAnyStandardAwaitableAndUnwindsIt) {
    Tweening& tween = Object().AddComponent<Tweening>();
    tween.Run(journal).Forget();
    ASSERT_TRUE(ExternalWait::pending);
    // The slot is emptied before resuming, because the coroutine suspends again inside resume and
    // stores its handle there. Clearing it afterwards would throw away the new one.
    std::exchange(ExternalWait::pending, nullptr).resume();
    ASSERT_TRUE(ExternalWait::pending);
    engine::Destroy(tween);
    Frame();
    EXPECT_EQ(journal, (Journal{"tween gave 5", "tween exits"}));
    EXPECT_FALSE(ExternalWait::pending); // the awaiter's destructor ran with the frame
}

} // namespace
