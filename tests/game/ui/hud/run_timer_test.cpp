// The hunger bar of the head-up display over the game's run flow (the run fixture).
#include <limits>

#include "../../flow/run_fixture.h"

#include <engine/ui/controls/slider.h>
#include <game/flow/biome_selection.h>
#include <game/ui/hud/run_timer.h>

namespace {

using game::ui::RunTimer;

class RunTimerTest : public run_testing::RunTest {
protected:
    RunTimerTest() {
        MakeGame();
        hud = &engine::Instantiate(*library->FindTemplate("hud/run_timer"));
    }
    RunTimer& Timer() const { return *hud->GetComponent<RunTimer>(); }
    const engine::Slider& Bar() const { return *hud->FindChild("Bar")->GetComponent<engine::Slider>(); }

    engine::SceneObject* hud = nullptr;
};

TEST_F(RunTimerTest, TheBarSpansTheRunsHungerGrowsWhenToppedUpAndIsFullWhileEndless) {
    StartRun();
    EXPECT_EQ(Bar().MaxValue(), 60.f);
    EXPECT_EQ(Bar().Value(), run->remainingTime);

    // Topped up above the bar: the bar grows rather than overflowing.
    run->remainingTime = 90.f;
    Frame(); // the hunger drains a little before the bar reads it
    EXPECT_GT(Bar().MaxValue(), 89.f);
    EXPECT_EQ(Bar().MaxValue(), run->remainingTime);
    EXPECT_EQ(Bar().Value(), run->remainingTime);

    // A stats change during the run starts the bar again from the new hunger time.
    SetLevelTimer(30);
    EXPECT_EQ(Timer().DisplayMaxTime(), 30.f);
    EXPECT_EQ(Bar().MaxValue(), 30.f);
    EXPECT_EQ(Bar().Value(), run->remainingTime);

    run->remainingTime = std::numeric_limits<float>::infinity();
    Frame();
    EXPECT_EQ(Bar().MaxValue(), 30.f);
    EXPECT_EQ(Bar().Value(), 30.f);
    EXPECT_EQ(Timer().DisplayMaxTime(), 30.f);
}

TEST_F(RunTimerTest, TheWarningStartsEarlierInABiomeThatDrainsFaster) {
    save->data.biomesCompleted = 2;
    game->BiomeSelection()->SetSelectedBiome(2); // drains twice as fast
    StartRun();
    EXPECT_EQ(Timer().EffectiveTimeToPlayWarningSound(), 6.f);
}

} // namespace
