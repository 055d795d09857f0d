// The landing sound as heard: one clip of the list at the drawn pitch, or silence.
#include <vector>

#include <gtest/gtest.h>

#include <engine/audio/loopback_fixture.h>
#include <game/effects/flights/item_tower_add_animation.h>

namespace {

namespace Flights = game::effects::DishFlyingAnimationExtensions;

class LandingSoundTest : public audio_test::LoopbackTest {
protected:
    /// The frequency heard over a fifth of a second after the landing.
    double Heard(const std::vector<engine::AudioClip>& clips, float minPitch, float maxPitch) {
        Flights::PlayLandingSound(clips, {}, minPitch, maxPitch, {100.f, -50.f, 0.f});
        const std::vector<float> heard = Listen(0.2);
        return Peak(heard) > 0.f ? Frequency(heard) : 0.0;
    }
};

TEST_F(LandingSoundTest, DishFlyingAnimationExtensions_PlayLandingSoundPlaysOneClipAtTheDrawnPitch) {
    struct Case {
        float min, max;
        double lowest, highest; ///< Hertz of a 440 Hz tone.
    };
    const std::vector<engine::AudioClip> tone{Tone(440.0, 0.5)};
    for (const Case& c : {Case{0.9f, 0.f, 394.0, 398.0}, Case{0.f, 0.f, 438.0, 442.0},
                          Case{1.2f, 0.8f, 350.0, 530.0}, Case{1.5f, 1.5f, 658.0, 662.0}}) {
        const double heard = Heard(tone, c.min, c.max);
        EXPECT_GE(heard, c.lowest) << c.min << ", " << c.max;
        EXPECT_LE(heard, c.highest) << c.min << ", " << c.max;
        Listen(0.6); // the tone ends
    }
}

TEST_F(LandingSoundTest, DishFlyingAnimationExtensions_NoClipOrAnEmptySlotLandsInSilence) {
    EXPECT_EQ(Heard({}, 1.f, 1.f), 0.0);
    EXPECT_EQ(Heard({engine::AudioClip{}}, 1.f, 1.f), 0.0);
    EXPECT_EQ(audio.PlayingOneShots(), 0);
}

} // namespace
