/*
 * Checks the run clock against the engine's clock by stepping it by hand, without a driver. The
 * clock is shared by the whole process, so each test restarts it before measuring; a scale or skip
 * left by another test would otherwise shift the results.
 */
#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <engine/core/time.h>
#include <game/flow/run_time.h>

namespace {

namespace RunTime = game::flow::RunTime;

class RunTimeTest : public testing_support::WorldTest {
protected:
    /// One frame of the world, then the run clock's step for it.
    void RunFrame() {
        // The world's frame comes first because the step reads the game time of that frame; in the
        // other order the clock would use the previous delta.
        Frame();
        RunTime::detail::StepFrame();
    }
};

TEST_F(RunTimeTest, RunTime_FollowsGameTimeTimesItsScale) {
    RunTime::Restart();
    RunFrame();
    EXPECT_FLOAT_EQ(RunTime::DeltaTime(), engine::Time::DeltaTime());

    RunTime::SetTimeScale(0.f);
    const float frozenAt = RunTime::Time();
    RunFrame();
    EXPECT_EQ(RunTime::DeltaTime(), 0.f);
    EXPECT_EQ(RunTime::Time(), frozenAt);

    RunTime::SetTimeScale(1.f);
    RunFrame();
    EXPECT_GT(RunTime::Time(), frozenAt);
}

TEST_F(RunTimeTest, RunTime_StandsStillWhileTheGameIsPaused) {
    RunTime::Restart();
    engine::Time::SetScale(0.f);
    RunFrame();
    EXPECT_EQ(RunTime::Time(), 0.f);
}

TEST_F(RunTimeTest, RunTime_RestartReleasesAFrozenClockAndSkipLeavesTheDeltas) {
    RunTime::SetTimeScale(0.f);
    RunTime::SkipForward(5.f);
    RunTime::Restart();
    EXPECT_EQ(RunTime::Time(), 0.f);
    EXPECT_EQ(RunTime::TimeScale(), 1.f);

    RunFrame();
    const float delta = RunTime::DeltaTime();
    // A skip moves only the time: with one frame's delta behind it the clock reads delta + 3, and
    // DeltaTime stays that of the last step.
    RunTime::SkipForward(3.f);
    EXPECT_FLOAT_EQ(RunTime::Time(), delta + 3.f);
    EXPECT_EQ(RunTime::DeltaTime(), delta);
}

TEST_F(RunTimeTest, RunTime_PhysicsStepFollowsTheScale) {
    RunTime::Restart();
    RunTime::detail::StepPhysics();
    EXPECT_FLOAT_EQ(RunTime::FixedDeltaTime(), engine::Time::PHYSICS_STEP);
    RunTime::SetTimeScale(0.f);
    // The fixed delta changes only when the physics step runs, so the new scale needs another step
    // before it shows.
    RunTime::detail::StepPhysics();
    EXPECT_EQ(RunTime::FixedDeltaTime(), 0.f);
}

} // namespace
