/*
 * Checks what an AudioSource sounds like and what it reports while pitch, volume, time, looping
 * and enabling change. Each test gives sources a synthetic clip, lets the clock run with Listen
 * and measures the returned mix: frequency for pitch, level for gain and for the number of voices.
 * Listening is also what moves playback on, so the expected times are sums of the seconds listened
 * so far. Tolerances of 0.02 s leave room for about one frame of 1/60 s.
 */
#include "loopback_fixture.h"
#include <gtest/gtest.h>
#include <support/log_capture.h>

#include <engine/audio/audio_source.h>

namespace {

using audio_test::LoopbackTest;
using engine::AudioSource;

class AudioSourceTest : public LoopbackTest {
protected:
    // Makes a new object for each call; the world owns the source, and the reference holds while
    // its object lives.
    AudioSource& Source(engine::AudioClip clip) {
        auto& source = Object("Source").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
};

TEST_F(AudioSourceTest, PitchScalesTheHeardFrequencyWhilePlaying) {
    AudioSource& source = Source(Tone(1000.0, 4.0));
    source.Play();
    // The four pitches use up 0.2 * (1 + 2 + 0.5 + 3) = 1.3 s of the four-second clip, so it
    // cannot end midway.
    for (const float pitch : {1.f, 2.f, 0.5f, 3.f}) {
        SCOPED_TRACE(pitch);
        source.SetPitch(pitch);
        const std::vector<float> heard = Listen(0.2);
        EXPECT_NEAR(Frequency(heard), 1000.0 * static_cast<double>(pitch), 5.0);
        EXPECT_NEAR(Peak(heard), 0.5f, 0.01f);
    }
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PitchZeroIsSilentYetPlayingAndHoldsItsPlace) {
    AudioSource& source = Source(Tone(1000.0, 1.0));
    source.Play();
    Listen(0.25);
    source.SetPitch(0.f);
    const float held = source.Time();
    EXPECT_NEAR(held, 0.25f, 0.02f);

    EXPECT_EQ(Peak(Listen(2.0)), 0.f);
    EXPECT_TRUE(source.IsPlaying()) << "a one-second clip, two seconds at pitch 0";
    EXPECT_FLOAT_EQ(source.Time(), held);

    source.SetPitch(1.f);
    EXPECT_NEAR(Frequency(Listen(0.25)), 1000.0, 5.0);
    EXPECT_NEAR(source.Time(), held + 0.25f, 0.02f);
    // Held at 0.25, played to 0.5 and now 0.6 more: past the end of the one-second clip.
    Listen(0.6);
    EXPECT_FALSE(source.IsPlaying());

    // Started at pitch 0, it waits at the start, playing, until the pitch rises.
    source.SetPitch(0.f);
    source.Play();
    EXPECT_EQ(Peak(Listen(0.5)), 0.f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.f);
    source.SetPitch(2.f);
    // Twice the pitch of a 1000 Hz tone, and twice the tolerance.
    EXPECT_NEAR(Frequency(Listen(0.1)), 2000.0, 10.0);
}

TEST_F(AudioSourceTest, VolumeActsAtOnceAndSilenceKeepsTheSoundGoing) {
    AudioSource& source = Source(Level(0.5, 2.0));
    source.SetLoop(false);
    source.Play();
    EXPECT_NEAR(Settled(Listen(0.1)), 0.5, 1e-4);
    source.SetVolume(0.25f);
    EXPECT_NEAR(Settled(Listen(0.1)), 0.125, 1e-4);
    source.SetVolume(0.f);
    Listen(1.0 / 60); // OpenAL glides to a new gain over a few samples, against clicks
    EXPECT_EQ(Peak(Listen(1.0)), 0.f);
    // The silent second counts too: 0.1 + 0.1 + 1/60 + 1.0 s.
    EXPECT_NEAR(source.Time(), 1.2f + 1.f / 60, 0.02f);
    source.SetVolume(-1.f);
    EXPECT_EQ(source.Volume(), 0.f);
    // Not-a-number must not get through to the gain; the volume still reads 0.
    source.SetVolume(std::nanf(""));
    EXPECT_EQ(source.Volume(), 0.f);
}

TEST_F(AudioSourceTest, AClipEndsUnlessItLoops) {
    AudioSource& once = Source(Level(0.25, 0.5));
    AudioSource& looping = Source(Level(0.25, 0.5));
    looping.SetLoop(true);
    once.Play();
    looping.Play();
    EXPECT_NEAR(Settled(Listen(0.25)), 0.5, 1e-4);
    // Now 0.75 s in: the single play ended at 0.5, and the loop is 0.25 s into its second round.
    // The level falls from 0.5 to 0.25 as one voice is left.
    Listen(0.5);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_NEAR(looping.Time(), 0.25f, 0.02f);
    EXPECT_NEAR(Settled(Listen(0.1)), 0.25, 1e-4);
    EXPECT_EQ(once.Time(), 0.f);
}

TEST_F(AudioSourceTest, TimeMovesAPlayingSourceOrSetsWhereTheNextPlayStarts) {
    // A first half at 0.2 and a second at 0.6 show where the clip is.
    std::vector<std::int16_t> halves(RATE, static_cast<std::int16_t>(0.2 * 32768));
    // The clip lasts one second, so the louder half begins at 0.5 s. The casts cut off less than
    // one sample step, well within the 1e-3 allowed below.
    std::fill(halves.begin() + RATE / 2, halves.end(), static_cast<std::int16_t>(0.6 * 32768));
    AudioSource& source = Source(engine::AudioClip::FromSamples("halves", RATE, 1, std::move(halves)));

    source.SetTime(0.6f);
    source.Play();
    EXPECT_NEAR(Settled(Listen(0.1)), 0.6, 1e-3);
    EXPECT_NEAR(source.Time(), 0.7f, 0.02f);
    // Moves the source while it plays, from about 0.7 back into the quieter half.
    source.SetTime(0.1f);
    EXPECT_NEAR(Settled(Listen(0.1)), 0.2, 1e-3);
    source.Stop();
    source.Play();
    EXPECT_NEAR(source.Time(), 0.f, 0.001f) << "a Play without SetTime starts at the start";
}

TEST_F(AudioSourceTest, DisabledSourcesGiveTheirVoicesBack) {
    const engine::AudioClip clip = Level(0.5, 2.0);
    testing_support::LogCapture log;
    for (int i = 0; i < 300; ++i) {
        AudioSource& waiting = Source(clip);
        waiting.Play();
        // The source stays in the world, so disabling alone has to free its voice, not
        // destruction.
        waiting.SetEnabled(false);
    }
    AudioSource& last = Source(clip);
    last.Play();
    EXPECT_TRUE(last.IsPlaying());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no voice left"), 0u);
    // One source at 0.5 and nothing else; a waiting one still sounding would add its own 0.5.
    EXPECT_NEAR(Settled(Listen(0.1)), 0.5, 1e-4);
}

TEST_F(AudioSourceTest, OnlyAnActiveEnabledSourcePlaysAndDisablingStopsIt) {
    engine::SceneObject& holder = Object("Holder");
    holder.SetActive(false);
    auto& source = holder.AddComponent<AudioSource>();
    source.SetClip(Level(0.5, 2.0));
    {
        testing_support::LogCapture log;
        source.Play();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "does not play"), 1u);
    }
    EXPECT_FALSE(source.IsPlaying());

    // Set while the holder is still inactive, so that activating it starts the sound without a
    // call to Play.
    source.SetPlayOnEnable(true);
    holder.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(Settled(Listen(0.1)), 0.5, 1e-4);
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Peak(Listen(0.1)), 0.f);
    // Plays again by itself, which gives the destruction below a sounding source to silence.
    source.SetEnabled(true);
    engine::Destroy(holder);
    Frame();
    EXPECT_EQ(Peak(Listen(0.1)), 0.f) << "a destroyed source is silent";
}

} // namespace
