// The run clock's driver, the wait on the run clock and pausing while shown.
#include "flow_fixture.h"

#include <engine/core/time.h>
#include <game/flow/pause_on_enable.h>
#include <game/flow/run_time.h>
#include <game/flow/run_time_driver.h>
#include <game/flow/wait_for_run_seconds.h>

namespace flow_test {
namespace {

namespace RunTime = game::flow::RunTime;

/// Waits on the run clock.
class RunWaiter final : public engine::Component {
public:
    engine::Task<> Wait(float seconds) {
        // Control comes back here only when the run clock has passed the wait, so the flag tells
        // whether the coroutine has resumed.
        co_await game::flow::WaitForRunSeconds(seconds);
        done = true;
    }
    bool done = false;
};

TEST_F(FlowTest, RunTimeDriver_StepsTheClockOnceAFrameFromItsRegistration) {
    // The clock is shifted and frozen first, so the zero time and the scale of 1 below show that
    // registering a driver restarts it.
    RunTime::SkipForward(5.f);
    RunTime::SetTimeScale(0.f);
    Spawn("clock");
    EXPECT_EQ(RunTime::Time(), 0.f);
    EXPECT_EQ(RunTime::TimeScale(), 1.f);

    // The second driver has to give way: if both stepped the clock, 60 frames would read about 2 s
    // instead of 1.
    engine::SceneObject& second = Spawn("clock");
    Frames(60);
    EXPECT_EQ(second.GetComponent<game::flow::RunTimeDriver>(), nullptr);
    EXPECT_NEAR(RunTime::Time(), 1.f, 0.02f); // once a frame, not twice
    EXPECT_NEAR(RunTime::FixedDeltaTime(), engine::Time::PHYSICS_STEP, 1e-6f);
}

TEST_F(FlowTest, WaitForRunSeconds_WaitsOnTheRunClock) {
    Spawn("clock");
    Frames(30);
    RunWaiter& waiter = Object("Waiter").AddComponent<RunWaiter>();
    waiter.Wait(2.f).Forget();
    Frames(60);
    RunTime::SetTimeScale(0.f); // frozen: it keeps waiting
    Frames(120);
    EXPECT_FALSE(waiter.done);
    RunTime::SetTimeScale(1.f);
    // One second passed before the freeze and the 120 frozen frames added nothing, so 1 + 1.1 is
    // past the 2 s and the next frame wakes the waiter.
    RunTime::SkipForward(1.1f); // past the end
    Frame();
    EXPECT_TRUE(waiter.done);
}

TEST_F(FlowTest, PauseOnEnable_PausesWhileShownAndResumesAtNormalSpeed) {
    engine::SceneObject& panel = Object("Panel");
    panel.SetActive(false);
    panel.AddComponent<game::flow::PauseOnEnable>();
    engine::Time::SetScale(0.5f);
    panel.SetActive(true);
    EXPECT_EQ(engine::Time::Scale(), 0.f);
    panel.SetActive(false);
    // Hiding the panel sets the normal speed of 1; it does not bring back the 0.5 from before.
    EXPECT_EQ(engine::Time::Scale(), 1.f);
}

} // namespace
} // namespace flow_test
