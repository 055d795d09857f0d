/*
 * Checks that the sound climbs with repeated plays, starts over after a pause and ignores plays
 * while its object is inactive.
 */
#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <engine/scene/scene_object.h>
#include <game/kitchen/interaction/rising_interaction_sound_controller.h>

namespace {

using game::kitchen::RisingInteractionSoundController;
using testing_support::WorldTest;

TEST_F(WorldTest, RisingSound_ClimbsWithEachPlayAndStartsOverAfterAPause) {
    RisingInteractionSoundController& sound =
        Object("Plink").AddComponent<RisingInteractionSoundController>();
    // Plays one frame apart add up: the tenth gives pitch 1.1 and intensity 0.97.
    for (int play = 1; play <= 10; ++play) {
        sound.PlaySound();
        EXPECT_NEAR(sound.CurrentPitch(), 1.f + 0.01f * static_cast<float>(play), 1e-5f);
        EXPECT_NEAR(sound.CurrentIntensity(), 1.f - 0.003f * static_cast<float>(play), 1e-5f);
        Frame();
    }
    // Seventy frames, a little over a second, end the series, so the next play counts as the
    // first.
    Frames(70);
    sound.PlaySound();
    EXPECT_NEAR(sound.CurrentPitch(), 1.01f, 1e-5f);
    EXPECT_NEAR(sound.CurrentIntensity(), 0.997f, 1e-5f);
}

// A counted play would have left the pitch at 1.01.
TEST_F(WorldTest, RisingSound_IsSilentAndStillWhileItsObjectIsInactive) {
    engine::SceneObject& object = Object("Plink");
    RisingInteractionSoundController& sound = object.AddComponent<RisingInteractionSoundController>();
    object.SetActive(false);
    sound.PlaySound();
    EXPECT_FLOAT_EQ(sound.CurrentPitch(), 1.f);
}

} // namespace
