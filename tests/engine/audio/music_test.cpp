#include "loopback_fixture.h"
#include <gtest/gtest.h>
#include <support/fixtures.h>

#include <engine/audio/audio_source.h>
#include <engine/core/time.h>

namespace {

using engine::AudioSource;

/// Streams a fixture of four seconds whose left channel steps through 250, 500, 750 and
/// 1000 Hz, a second each, over a silent right channel (made with `sox -R -n ... synth 1 sine F
/// vol 0.5` for each step, joined, merged with silence and encoded by `oggenc -s 1 -q 1`).
class MusicTest : public audio_test::LoopbackTest {
protected:
    MusicTest() {
        music.SetClip(engine::AudioClip::Load(testing_support::SourceFolder("tests/engine/audio/fixtures") /
                                                  "steps_left.ogg",
                                              engine::AudioClip::Loading::Streamed, "music/steps"));
        music.SetLoop(true);
    }

    /// The frequency heard over the next tenth of a second.
    double Heard() { return Frequency(Listen(0.1)); }

    AudioSource& music = Object("Music").AddComponent<AudioSource>();
};

TEST_F(MusicTest, KeepsAdvancingAtVolumeZeroAndWhileThePlayIsPaused) {
    engine::Time::SetScale(0.f);
    music.SetVolume(0.f);
    music.Play();
    EXPECT_EQ(Peak(Listen(2.6)), 0.f);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Time(), 2.6f, 0.02f);

    music.SetVolume(1.f);
    EXPECT_NEAR(Heard(), 750.0, 8.0);
    const auto [left, right] = ListenStereo(0.1);
    EXPECT_GT(Peak(left), 0.4f);
    EXPECT_LT(Peak(right), 0.05f) << "stereo stays apart";
}

TEST_F(MusicTest, LoopsAroundAndSeeks) {
    music.Play();
    EXPECT_NEAR(Heard(), 250.0, 5.0);
    Listen(4.1);
    EXPECT_NEAR(music.Time(), 0.2f, 0.02f);
    EXPECT_NEAR(Heard(), 250.0, 5.0);
    music.SetTime(3.5f);
    EXPECT_NEAR(Heard(), 1000.0, 10.0);
    music.SetTime(1.25f);
    EXPECT_NEAR(music.Time(), 1.25f, 0.02f);
    EXPECT_NEAR(Heard(), 500.0, 5.0);

    // Without looping it ends with its last buffer.
    music.SetLoop(false);
    music.SetTime(3.5f);
    Listen(0.6);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(Peak(Listen(0.1)), 0.f);
}

TEST_F(MusicTest, IsNeverStolenByOneShots) {
    std::vector<engine::AudioClip> crowd;
    for (int i = 0; i < 16; ++i)
        crowd.push_back(Level(0.001, 1.0));
    music.Play();
    engine::OneShot urgent;
    urgent.priority = 0;
    for (int frame = 0; frame < 30; ++frame) {
        for (int i = 0; i < 10; ++i)
            audio.PlayOneShot(crowd[static_cast<std::size_t>(frame * 10 + i) % crowd.size()], urgent);
        Listen(1.0 / 60);
    }
    EXPECT_EQ(audio.PlayingOneShots(), engine::AudioSystem::ONE_SHOT_VOICES);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Time(), 0.5f, 0.02f);
}

TEST_F(MusicTest, ARestartedStreamStartsAtTheStart) {
    music.Play();
    Listen(1.5);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.Time(), 0.f);
    music.Play();
    EXPECT_NEAR(Heard(), 250.0, 5.0);
    EXPECT_NEAR(music.Time(), 0.1f, 0.02f);
}

} // namespace
