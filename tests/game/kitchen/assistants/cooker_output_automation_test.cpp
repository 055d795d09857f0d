#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <game/kitchen/assistants/cooker_output_automation.h>

namespace {

using game::kitchen::CookerOutputAutomation;
using testing_support::WorldTest;

TEST_F(WorldTest, Assistant_PhaseStopsOnEachSwingEndAndCountsOneOnItAsAFullSpacingAway) {
    // Two swing ends a loop, at phases 0.5 and 1 (= 0): start, step -> reached, phase after.
    const std::vector<std::tuple<float, float, bool, float>> steps{
        {0.f, 0.3f, false, 0.3f},     // short of the first swing end
        {0.3f, 0.25f, true, 0.5f},    // overshoot stops on it
        {0.5f, 0.1f, false, 0.6f},    // on a swing end the next is 0.5 away
        {0.9f, 0.2f, true, 0.f},      // the loop's end wraps to 0
        {0.4f, 0.09995f, true, 0.5f}, // within the tolerance counts as reached
    };
    CookerOutputAutomation& assistant = Object("Goblin").AddComponent<CookerOutputAutomation>();
    EXPECT_FLOAT_EQ(assistant.ThrowPhaseSpacing(), 0.5f);
    EXPECT_FLOAT_EQ(assistant.NaturalContinuousThrowRate(), 2.f);
    for (const auto& [start, step, reached, after] : steps) {
        // Walk to the start from 0 in small steps that never reach a swing end.
        while (assistant.AnimationPhase() != 0.f)
            assistant.AdvancePhaseUntilNextSwingEnd(1.f);
        float phase = 0.f;
        while (phase + 0.05f < start - 1e-4f) {
            assistant.AdvancePhaseUntilNextSwingEnd(0.05f);
            phase += 0.05f;
        }
        if (start - phase > 1e-4f) assistant.AdvancePhaseUntilNextSwingEnd(start - phase);
        ASSERT_NEAR(assistant.AnimationPhase(), start, 1e-4f);
        EXPECT_EQ(assistant.AdvancePhaseUntilNextSwingEnd(step), reached) << start << " + " << step;
        EXPECT_NEAR(assistant.AnimationPhase(), after, 1e-4f) << start << " + " << step;
    }
}

} // namespace
