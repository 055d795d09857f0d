/*
 * Pins down when waits end: in which order, at which point of the frame, and on which clock.
 * NoteAfter turns any wait into a journal entry, so the order of entries is the order of
 * resumption. The tests set the time scale and the length of each frame themselves, which makes
 * the expected number of frames or physics steps exact.
 */
#include "task_test_support.h"

#include <engine/core/time.h>

namespace {

using engine::ResumePoint;
using engine::Task;
using task_tests::Journal;
using task_tests::TaskTest;

// The wait is taken by value and so lives in the coroutine frame until it is awaited; the caller's
// temporary is gone by then.
Task<> NoteAfter(auto wait, Journal* journal, std::string text) {
    co_await std::move(wait);
    journal->push_back(std::move(text));
}

// Zero and negative delays and a condition that is already true all take a frame, like NextFrame,
// and none overtakes a wait begun earlier.
TEST_F(TaskTest, Waits_ResumeInTheOrderTheyBegan) {
    NoteAfter(engine::Delay(0.f), &journal, "a").Forget();
    NoteAfter(engine::NextFrame(), &journal, "b").Forget();
    NoteAfter(engine::WaitUntil([] { return true; }), &journal, "c").Forget();
    NoteAfter(engine::Delay(-1.f), &journal, "d").Forget();
    EXPECT_TRUE(journal.empty()); // nothing ends inside the call
    Frame();
    EXPECT_EQ(journal, (Journal{"a", "b", "c", "d"}));
}

/// Notes each step with the frame and the point.
Task<> Hop(Journal* journal, ResumePoint next) {
    co_await engine::NextFrame();
    journal->push_back("update " + std::to_string(engine::Time::FrameCount()));
    co_await engine::WaitUntil([] { return true; }); // begun during the update pass
    journal->push_back("update " + std::to_string(engine::Time::FrameCount()));
    co_await engine::WaitUntil([] { return true; }, next);
    journal->push_back("next point " + std::to_string(engine::Time::FrameCount()));
}

TEST_F(TaskTest, Waits_BegunDuringAPassWaitForTheNextPass) {
    Hop(&journal, ResumePoint::EndOfFrame).Forget();
    Frames(2);
    EXPECT_EQ(journal, (Journal{"update 1", "update 2", "next point 2"}));
}

// The order of the two waits matters. Frame 1 raises tests to 1, which holds both; in frame 2 the
// first condition makes it 2 and ends, and the second then sees 2 < 2 fail and ends in the same
// pass. Conditions are tested although scaled time stands still.
TEST_F(TaskTest, Waits_ConditionIsFirstTestedAtItsNextResumePointAlsoAtTimeScaleZero) {
    int tests = 0;
    engine::Time::SetScale(0.f);
    NoteAfter(engine::WaitUntil([&tests] { return ++tests == 2; }), &journal, "held").Forget();
    NoteAfter(engine::WaitWhile([&tests] { return tests < 2; }), &journal, "released").Forget();
    EXPECT_EQ(tests, 0);
    Frame();
    EXPECT_EQ(tests, 1);
    Frame();
    EXPECT_EQ(journal, (Journal{"held", "released"}));
}

struct DelayCase {
    bool real;
    float seconds;
    float scale;
    int frames; ///< Of 0.1 s each until the delay ends; 0 means not within ten.
};

class Delays : public TaskTest, public testing::WithParamInterface<DelayCase> {};

TEST_P(Delays, Waits_DelaysRunOnTheirClock) {
    const DelayCase c = GetParam();
    engine::Time::SetScale(c.scale);
    if (c.real) {
        NoteAfter(engine::RealDelay(c.seconds), &journal, "ended").Forget();
    } else {
        NoteAfter(engine::Delay(c.seconds), &journal, "ended").Forget();
    }
    // Gives up after ten frames, so a delay that does not run leaves the journal empty and is
    // reported as 0.
    int frames = 0;
    while (journal.empty() && frames < 10) {
        Frame(0.1);
        ++frames;
    }
    EXPECT_EQ(journal.empty() ? 0 : frames, c.frames);
}

// At scale 0.5 a 0.1 s frame gives 0.05 s of scaled time, so Delay(0.1) needs two frames.
// RealDelay ignores the scale: 0.2 s takes two frames at 0.5. At scale 0 a positive Delay does not
// end, but a zero one still does after one frame.
INSTANTIATE_TEST_SUITE_P(, Delays,
                         testing::Values(DelayCase{false, 0.1f, 1.f, 1}, DelayCase{false, 0.3f, 1.f, 3},
                                         DelayCase{false, 0.1f, 0.5f, 2}, DelayCase{false, 0.1f, 0.f, 0},
                                         DelayCase{true, 0.1f, 0.f, 1}, DelayCase{true, 0.2f, 0.5f, 2},
                                         DelayCase{false, 0.f, 0.f, 1}, DelayCase{true, -1.f, 1.f, 1}));

Task<> CountSteps(int* steps) {
    for (;;) {
        co_await engine::NextPhysicsStep();
        ++*steps;
    }
}

// Delays at this point end on a step. A frame of 0.05 s yields two steps, enough for 0.04 s but
// not for 0.05 s. The rest is carried over, so another 0.01 s brings the third step; the frame at
// scale 0 in between adds nothing.
TEST_F(TaskTest, Waits_PhysicsStepWaitsFollowTheSteps) {
    int steps = 0;
    CountSteps(&steps).Forget();
    NoteAfter(engine::Delay(0.04f, ResumePoint::PhysicsStep), &journal, "two steps later").Forget();
    NoteAfter(engine::Delay(0.05f, ResumePoint::PhysicsStep), &journal, "three steps later").Forget();
    Frame(0.05); // two steps
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(journal, (Journal{"two steps later"}));
    engine::Time::SetScale(0.f);
    Frame(0.05);
    EXPECT_EQ(steps, 2); // no steps at time scale 0
    engine::Time::SetScale(1.f);
    Frame(0.01);
    EXPECT_EQ(journal.back(), "three steps later");
}

class Callbacks final : public task_tests::Worker {
protected:
    void OnUpdate() override { Note("update callback"); }
    void OnLateUpdate() override { Note("late update callback"); }
};

TEST_F(TaskTest, Waits_ResumePointsFollowTheFrameLoop) {
    AddWorker<Callbacks>("callbacks");
    // Gets the component's first frame out of the way, so that the cleared journal holds nothing
    // but the frame under test.
    Frame();
    journal.clear();
    // The waits are begun in the reverse of the order in which they end, so the result must come
    // from the resume points and not from the order of starting.
    NoteAfter(engine::NextFrame(ResumePoint::EndOfFrame), &journal, "end of frame").Forget();
    NoteAfter(engine::NextFrame(ResumePoint::AfterLateUpdate), &journal, "after late update").Forget();
    NoteAfter(engine::NextFrame(ResumePoint::BeforeLateUpdate), &journal, "before late update").Forget();
    NoteAfter(engine::NextFrame(ResumePoint::Update), &journal, "update").Forget();
    Frame();
    EXPECT_EQ(journal, (Journal{"update", "update callback", "before late update", "late update callback",
                                "after late update", "end of frame"}));
}

class Starting final : public task_tests::Worker {
protected:
    void OnStart() override { Note("start"); }
};

// Both coroutines wait for the same update pass, and the first adds a component in it. AddWorker
// sets the journal after AddComponent returns, so OnStart, which writes to it, must run later than
// that, yet before the second coroutine resumes.
TEST_F(TaskTest, Waits_StartRunsBeforeTheNextWaitingTaskResumes) {
    auto spawn = [](TaskTest* test) -> Task<> {
        co_await engine::NextFrame();
        test->AddWorker<Starting>("spawned");
    };
    spawn(this).Forget();
    NoteAfter(engine::NextFrame(), &journal, "next waiter").Forget();
    Frame();
    EXPECT_EQ(journal, (Journal{"start", "next waiter"}));
}

TEST_F(TaskTest, Waits_ConditionErrorEndsTheWaitWithIt) {
    auto wait = [](Journal* journal) -> Task<> {
        try {
            // The exception is thrown while the frame tests the condition, but comes out of this
            // co_await, where the coroutine can catch it. The return type is spelled out because a
            // body that only throws would be deduced as void.
            co_await engine::WaitUntil([]() -> bool { throw std::runtime_error("no pot"); });
        } catch (const std::runtime_error& error) {
            journal->push_back(error.what());
        }
    };
    wait(&journal).Forget();
    Frame();
    EXPECT_EQ(journal, (Journal{"no pot"}));
}

} // namespace
