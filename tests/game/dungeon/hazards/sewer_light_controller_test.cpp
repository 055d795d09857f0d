/*
 * Drives a sewer opening through its warning, eruption, narrowing and reset, and reads the results
 * from its parts: the light's intensity, the volume of two sounds and the width of the mouth. The
 * fixture makes an opening from a template and remembers its root, through which the part helpers
 * look up their components. Frames are counted at 60 to the second, with checks placed on either
 * side of the moments when a glow, fade or swelling begins or ends.
 */
#include "hazards_fixture.h"

#include <engine/audio/audio_source.h>
#include <engine/render/light.h>
#include <engine/scene/scene_object.h>
#include <game/dungeon/hazards/sewer_light_controller.h>
#include <game/flow/run_manager.h>

namespace {

using engine::Vector3;
using game::dungeon::SewerLightController;
using game::flow::RunManager;

class SewerLightTest : public hazards_test::HazardsTest {
protected:
    // Makes a new opening and points root at it. The part helpers then read the newest opening, so
    // checks on an earlier one must come before the next call.
    SewerLightController& Opening(const char* name = "hazards/sewer") {
        SewerLightController& opening = Make<SewerLightController>(name);
        root = &opening.Object();
        Emerge().SetClip(Tone(220.0, 2.0));
        Eruption().SetClip(Tone(110.0, 2.0));
        return opening;
    }
    engine::Light& Glow() const { return *root->FindChild("Glow")->GetComponent<engine::Light>(); }
    engine::AudioSource& Emerge() const {
        return *root->FindChild("Emerge")->GetComponent<engine::AudioSource>();
    }
    engine::AudioSource& Eruption() const {
        return *root->FindChild("Eruption")->GetComponent<engine::AudioSource>();
    }
    float MouthX() const { return root->FindChild("Mouth")->Transform().LocalScale().x; }

    // Null until Opening has run, so the part helpers must not be used before it.
    engine::SceneObject* root = nullptr;
};

TEST_F(SewerLightTest, SewerLightController_AWarningGlowsUpSoundsAndSwellsToEndWithIt) {
    SewerLightController& opening = Opening();
    EXPECT_FLOAT_EQ(opening.MaxIntensity(), 2.f);
    EXPECT_EQ(opening.ExpandedScale(), Vector3(2.3f, 2.3f, 1.f));
    EXPECT_FALSE(Glow().Enabled()); // at rest the opening is dark
    EXPECT_FLOAT_EQ(Glow().Intensity(), 0.f);

    opening.BeginWarningCharge(1.f);
    EXPECT_TRUE(Emerge().IsPlaying());
    EXPECT_TRUE(Eruption().IsPlaying());
    Frames(3);
    EXPECT_GT(Emerge().Volume(), 0.f);
    EXPECT_LT(Emerge().Volume(), 1.f);
    Frames(27); // 0.5 s
    EXPECT_FLOAT_EQ(Emerge().Volume(), 1.f);
    EXPECT_TRUE(Glow().Enabled());
    // Halfway through a 1 s warning the glow is half of its full 2.
    EXPECT_NEAR(Glow().Intensity(), 1.f, 0.05f);
    Frames(17); // just before 0.8 s: the swelling has not begun
    EXPECT_FLOAT_EQ(MouthX(), 2.f);
    // 54 frames, 0.9 s: inside the swelling, which fills the last 0.2 s of the warning and takes
    // the mouth from 2 to 2.3.
    Frames(7);
    EXPECT_GT(MouthX(), 2.f);
    Frames(10); // past 1 s
    EXPECT_FLOAT_EQ(Glow().Intensity(), 2.f);
    EXPECT_NEAR(MouthX(), 2.3f, 1e-4f);
}

TEST_F(SewerLightTest, SewerLightController_AWarningShorterThanTheSwellingSwellsAtOnceForItsWholeLength) {
    SewerLightController& opening = Opening();
    // The warning is shorter than the 0.2 s swelling, so there is no wait and the mouth must have
    // grown after one frame.
    opening.BeginWarningCharge(0.1f);
    Frame();
    EXPECT_GT(MouthX(), 2.f);
    Frames(2); // 0.05 s: a quarter of the way
    EXPECT_LT(MouthX(), 2.28f);
    Frames(12);
    EXPECT_NEAR(MouthX(), 2.3f, 1e-4f);
}

TEST_F(SewerLightTest, SewerLightController_AnEruptionDuringTheWaitSnapsToTheSwellingFlashesAndFades) {
    SewerLightController& opening = Opening();
    opening.BeginWarningCharge(1.f);
    // 0.3 s in, the swelling is still half a second away and the glow is well short of full, so
    // the jump in both comes from the eruption.
    Frames(18);
    opening.OnStreamErupted();
    EXPECT_GT(Glow().Intensity(), 1.7f); // the flash, one step into its fade
    Frames(4);                           // 0.067 s
    EXPECT_NEAR(MouthX(), 2.3f, 1e-4f);
    EXPECT_LT(Glow().Intensity(), 2.f);
    Frames(8);
    EXPECT_FALSE(Glow().Enabled());
    // 78 frames, 1.3 s, after the warning began, past the 0.8 to 1 s in which its own swelling
    // would have run.
    Frames(48); // the warning's own swelling never comes back to it
    EXPECT_NEAR(MouthX(), 2.3f, 1e-4f);

    opening.OnStreamFullyExitedOpening();
    Frames(30);
    EXPECT_FLOAT_EQ(MouthX(), 2.f);
}

TEST_F(SewerLightTest, SewerLightController_TheRisingSoundFadesOutOrNeverStartsWhenTheStreamNarrows) {
    SewerLightController& waiting = Opening("hazards/late_sewer");
    waiting.BeginWarningCharge(1.f);
    Frames(6);
    waiting.FadeOutEmergeAudio();
    Frames(30);
    // Checked before the next Opening call, which turns Emerge() to the second sewer's source.
    EXPECT_FALSE(Emerge().IsPlaying());

    SewerLightController& playing = Opening();
    playing.BeginWarningCharge(1.f);
    Frames(12);
    playing.OnStreamStartedNarrowingDown();
    // 0.1 s into the fade the sound is quieter but still playing; by 0.3 s it has stopped at zero
    // volume.
    Frames(6);
    EXPECT_TRUE(Emerge().IsPlaying());
    EXPECT_LT(Emerge().Volume(), 1.f);
    Frames(12);
    EXPECT_FALSE(Emerge().IsPlaying());
    EXPECT_FLOAT_EQ(Emerge().Volume(), 0.f);
}

TEST_F(SewerLightTest, SewerLightController_ARoomChangeOrTheRunsEndPutsAWarningBackAtRest) {
    for (engine::StaticEvent<>* reset : {&RunManager::DuringLevelTransition, &RunManager::OnRunEnded}) {
        SewerLightController& opening = Opening();
        opening.BeginWarningCharge(1.f);
        // 0.9 s into a 1 s warning, so glow, sounds and swelling are all under way when the reset
        // comes.
        Frames(54);
        reset->Raise();
        // No frame has run since the event was raised, so the opening must be at rest by the time
        // Raise returns.
        EXPECT_FALSE(Glow().Enabled());
        EXPECT_FLOAT_EQ(Glow().Intensity(), 0.f);
        EXPECT_FALSE(Emerge().IsPlaying());
        EXPECT_FALSE(Eruption().IsPlaying());
        EXPECT_FLOAT_EQ(Emerge().Volume(), 0.f);
        EXPECT_FLOAT_EQ(MouthX(), 2.f);
        Frames(30); // nothing cancelled comes back
        EXPECT_FLOAT_EQ(MouthX(), 2.f);
        EXPECT_FALSE(Glow().Enabled());
        // Removes this opening before the next pass makes its own and raises the other event.
        engine::Destroy(*root);
        Frame();
    }
}

TEST_F(SewerLightTest, SewerLightController_AnOverrideSetsTheFullGlow) {
    EXPECT_FLOAT_EQ(Opening("hazards/late_sewer").MaxIntensity(), 3.f);
    SewerLightController& opening = Opening("hazards/late_sewer");
    opening.BeginWarningCharge(0.1f);
    // 0.167 s, past the end of the 0.1 s warning, so the glow has reached this template's full 3
    // instead of 2.
    Frames(10);
    EXPECT_FLOAT_EQ(Glow().Intensity(), 3.f);
}

} // namespace
