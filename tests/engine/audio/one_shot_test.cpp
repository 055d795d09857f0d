#include "loopback_fixture.h"
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log_capture.h>

namespace {

using audio_test::LoopbackTest;
using engine::AudioSystem;
using engine::OneShot;

class OneShotTest : public LoopbackTest {
protected:
    static OneShot At(int priority) {
        OneShot options;
        options.priority = priority;
        return options;
    }
};

TEST_F(OneShotTest, AFullPoolGivesTheLeastImportantOldestVoiceToASoundAtLeastAsImportant) {
    // Every voice busy with a clip of its own; the oldest at 0.1, the rest at 0.01.
    ASSERT_TRUE(audio.PlayOneShot(Level(0.1, 1.0, "oldest"), At(128)));
    for (int i = 1; i < AudioSystem::ONE_SHOT_VOICES; ++i)
        ASSERT_TRUE(audio.PlayOneShot(Level(0.01, 1.0, "busy"), At(128)));
    const double full = 0.1 + 0.01 * (AudioSystem::ONE_SHOT_VOICES - 1);
    EXPECT_NEAR(Settled(Listen(0.05)), full, 1e-3);

    EXPECT_FALSE(audio.PlayOneShot(Level(0.2, 1.0), At(200))) << "less important than every voice";
    EXPECT_NEAR(Settled(Listen(0.05)), full, 1e-3);
    EXPECT_TRUE(audio.PlayOneShot(Level(0.2, 1.0), At(128))) << "as important: takes the oldest";
    EXPECT_NEAR(Settled(Listen(0.05)), full - 0.1 + 0.2, 1e-3);

    // More important sounds each take the oldest of the 128s.
    EXPECT_TRUE(audio.PlayOneShot(Level(0.3, 1.0), At(10)));
    EXPECT_TRUE(audio.PlayOneShot(Level(0.3, 1.0, "other"), At(0)));
    EXPECT_NEAR(Settled(Listen(0.05)), full - 0.1 + 0.2 - 0.02 + 0.6, 1e-3);
    EXPECT_EQ(audio.PlayingOneShots(), AudioSystem::ONE_SHOT_VOICES);

    // Voices whose sound ended are free again.
    Listen(1.1);
    EXPECT_EQ(audio.PlayingOneShots(), 0);
    EXPECT_EQ(Peak(Listen(0.05)), 0.f);
}

TEST_F(OneShotTest, RepeatsOfOneClipAreSpacedAndLimited) {
    const engine::AudioClip hit = Level(0.1, 2.0, "hit");
    int started = 0;
    for (int i = 0; i < 10; ++i)
        started += audio.PlayOneShot(hit) ? 1 : 0;
    EXPECT_EQ(started, 1) << "starts in one frame add up in phase";
    EXPECT_NEAR(Settled(Listen(1.0 / 60)), 0.1, 1e-4);

    // One a frame: every other one is too soon, and the fifth start takes over the first.
    for (int i = 1; i < 10; ++i) {
        started += audio.PlayOneShot(hit) ? 1 : 0;
        Listen(1.0 / 60);
    }
    EXPECT_EQ(started, 5);
    EXPECT_EQ(audio.PlayingOneShots(), AudioSystem::REPEATS_PER_CLIP);
    EXPECT_NEAR(Settled(Listen(1.0 / 60)), 0.1 * AudioSystem::REPEATS_PER_CLIP, 1e-4);
}

TEST_F(OneShotTest, ACrowdOfHitsDoesNotClip) {
    // Five hits a frame for a second: unlimited, the starts of one frame alone would add up
    // to 5 x 0.2, and some twenty frames' worth would overlap.
    const engine::AudioClip hit = Tone(330.0, 0.3, 0.2);
    std::vector<float> heard;
    for (int frame = 0; frame < 60; ++frame) {
        for (int i = 0; i < 5; ++i) {
            OneShot options;
            options.pitch = 0.9f + 0.05f * static_cast<float>(i);
            audio.PlayOneShot(hit, options);
        }
        const std::vector<float> more = Listen(1.0 / 60);
        heard.insert(heard.end(), more.begin(), more.end());
    }
    EXPECT_GT(Peak(heard), 0.2f);
    EXPECT_LE(Peak(heard), 0.2f * AudioSystem::REPEATS_PER_CLIP + 1e-3f);
}

TEST_F(OneShotTest, OptionsSetVolumeAndPitch) {
    OneShot options;
    options.volume = 0.5f;
    options.pitch = 2.f;
    ASSERT_TRUE(audio.PlayOneShot(Tone(500.0, 1.0), options));
    const std::vector<float> heard = Listen(0.2);
    EXPECT_NEAR(Frequency(heard), 1000.0, 5.0);
    EXPECT_NEAR(Peak(heard), 0.25f, 0.01f);
    Listen(0.35);
    EXPECT_EQ(audio.PlayingOneShots(), 0) << "a one-second clip at twice the speed";
}

TEST_F(OneShotTest, NoClipOrAStreamedClipPlaysNothing) {
    EXPECT_FALSE(audio.PlayOneShot(engine::AudioClip()));
    const engine::AudioClip music = engine::AudioClip::Load(
        testing_support::SourceFolder("tests/engine/audio/fixtures") / "steps_left.ogg",
        engine::AudioClip::Loading::Streamed);
    testing_support::LogCapture log;
    EXPECT_FALSE(audio.PlayOneShot(music));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "AudioSource"), 1u);
    EXPECT_EQ(audio.PlayingOneShots(), 0);
}

} // namespace
