/*
 * Checks what the audio system does when there is no device to play on. A world's audio stays
 * closed while nothing plays, and a failed opening leaves it silent but running, so sounds still
 * keep their time. Both tests reach the system through the fixture's reference and move time on by
 * running frames.
 */
#include <gtest/gtest.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/audio/audio_source.h>
#include <engine/audio/audio_system.h>

namespace {

using engine::AudioSystem;

class NoDeviceTest : public testing_support::WorldTest {
protected:
    AudioSystem& audio = AudioSystem::Current();
};

TEST_F(NoDeviceTest, AWorldOpensNoOutputUntilSomethingPlays) {
    Frames(3);
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_EQ(audio.PlayingOneShots(), 0);
}

TEST_F(NoDeviceTest, WithoutADeviceOneWarningAndTheGameRunsSilent) {
    testing_support::LogCapture log;
    ::testing::internal::CaptureStderr();
    audio.Open({engine::AudioOutput::Kind::Device, "Simmerdeep: no such device", 0});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the sound libraries say nothing of their own";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "runs silent"));
    EXPECT_TRUE(audio.IsSilent());
    EXPECT_THROW(audio.Open(), engine::InvalidOperationError);

    // Sounds still play, advance and end in real time.
    const auto clip = engine::AudioClip::FromSamples("beep", 8000, 1, std::vector<std::int16_t>(4000, 1000));
    EXPECT_TRUE(audio.PlayOneShot(clip));
    auto& source = Object("Source").AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    // Fifteen frames make 0.25 s, so a frame is 1/60 s. The clip has 4000 samples at 8000 Hz and
    // lasts 0.5 s, so the one-shot is still playing here and has ended after 30 more frames, while
    // the looping source goes on.
    Frames(15);
    EXPECT_NEAR(source.Time(), 0.25f, 0.02f);
    EXPECT_EQ(audio.PlayingOneShots(), 1);
    Frames(30);
    EXPECT_EQ(audio.PlayingOneShots(), 0);
    EXPECT_TRUE(source.IsPlaying());

    std::vector<float> mix(64);
    EXPECT_THROW(audio.Render(mix), engine::InvalidOperationError);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

} // namespace
