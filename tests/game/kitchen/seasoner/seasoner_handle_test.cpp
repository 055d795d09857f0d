#include <gtest/gtest.h>

#include <game/kitchen/seasoner/seasoner_handle.h>

namespace {

using game::kitchen::SeasonerHandle;
using game::kitchen::SeasonerHandleSettings;

constexpr SeasonerHandleSettings DEFAULTS{}; // 3 turns, 0.15 s grace, 0.2 s stop, 0.5 turns/s at least

void Advance(SeasonerHandle& handle, float seconds, float step = 0.001f) {
    for (float t = 0.f; t < seconds - 1e-6f; t += step)
        handle.Advance(step, DEFAULTS);
}

// The rate the wind-down spins at: the seasoning's own pace, never below the slowest (the seasoning
// itself turns by its elapsed time, 0.3 turns a second over 10 s).
TEST(SeasonerHandle, SpinRateFitsTheTurnsIntoTheSeasoning) {
    struct Case {
        float seasoningTime;
        float rate;
    };
    for (const Case c : {Case{2.f, 1.5f}, Case{5.f, 0.6f}, Case{10.f, 0.5f}}) {
        SeasonerHandle handle;
        handle.BeginRotation(c.seasoningTime, DEFAULTS);
        EXPECT_FLOAT_EQ(handle.SpinRate(), c.rate) << c.seasoningTime;
    }
}

TEST(SeasonerHandle, TurnsExactlyTheSetNumberOfTimesOverTheSeasoning) {
    SeasonerHandle handle;
    handle.BeginRotation(2.f, DEFAULTS);
    Advance(handle, 0.5f, 0.01f);
    EXPECT_NEAR(handle.CurrentRotation(), 0.75f, 1e-3f); // 0.75 of 3 turns in
    Advance(handle, 2.f, 0.01f);                         // past the end: it holds there
    EXPECT_NEAR(handle.CurrentRotation(), 0.f, 1e-3f);
    EXPECT_NEAR(handle.ScaleX(), 1.f, 1e-3f);
}

TEST(SeasonerHandle, WindsDownAtTheSlowestRateAndRestsOnAHalfTurnAhead) {
    struct Case {
        float graceEnd; ///< Where the grace leaves the handle, in turns.
        float rest;
    };
    // 0.495 projects to about 0.528 and rounds to 0.5, which is not beyond it: one more half turn.
    for (const Case c : {Case{0.495f, 0.f}, Case{0.45f, 0.5f}}) {
        // One turn in 4 s is 0.25 turns a second; the wind-down spins at the 0.5 minimum instead.
        const SeasonerHandleSettings slow{1.f, 0.15f, 0.2f, 0.5f};
        SeasonerHandle handle;
        handle.BeginRotation(4.f, slow);
        handle.Advance(4.f * (c.graceEnd - 0.075f), slow);
        handle.ScheduleStop(slow);
        EXPECT_FLOAT_EQ(handle.SpinRate(), 0.5f);
        for (int i = 0; i < 100; ++i)
            handle.Advance(0.0015f, slow); // the 0.15 s grace
        EXPECT_NEAR(handle.CurrentRotation(), c.graceEnd, 1e-3f);
        EXPECT_TRUE(handle.IsStopping());
        for (int i = 0; i < 201; ++i)
            handle.Advance(0.001f, slow); // the 0.2 s smooth stop
        EXPECT_FALSE(handle.IsStopping()) << c.graceEnd;
        EXPECT_NEAR(handle.CurrentRotation(), c.rest, 1e-3f) << c.graceEnd;
        EXPECT_NEAR(handle.ScaleX(), c.rest == 0.f ? 1.f : -1.f, 1e-3f);
    }
}

} // namespace
