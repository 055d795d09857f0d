// The sound step through the loopback mixer: what is heard, and when.
#include "../audio/loopback_fixture.h"

#include <engine/audio/mixer_group.h>
#include <engine/core/time.h>
#include <engine/feedback/action_steps.h>

namespace {

class FeedbackSound : public audio_test::LoopbackTest {
protected:
    engine::SoundStep& AddSound(float volume) {
        engine::SoundStep sound;
        sound.clip = Level(0.5, 1.0);
        sound.volume = volume;
        return player.EditSteps().Add(std::move(sound));
    }

    engine::SceneObject& object = Object("Speaker");
    engine::FeedbackPlayer& player = object.AddComponent<engine::FeedbackPlayer>();
};

TEST_F(FeedbackSound, ASoundStepPlaysThroughItsGroupAtItsVolumeTimesTheIntensity) {
    auto& group = world.AddDataAsset<engine::MixerGroup>();
    group.SetVolume(-6.0206f);
    AddSound(0.5f).group = group;
    player.Play(engine::Vector3{0.f}, 2.f);
    // 0.5 (the clip) x 0.5 (the group) x 0.5 (the step) x 2 (the intensity)
    EXPECT_NEAR(Settled(Listen(0.1)), 0.25, 0.005);
}

TEST_F(FeedbackSound, ADelayedSoundOnRealTimePlaysWhileTheGameIsPaused) {
    engine::Time::SetScale(0.f);
    player.SetTime(engine::FeedbackTime::Real);
    AddSound(1.f).delay = 0.1f;
    player.Play();
    EXPECT_EQ(Peak(Listen(0.05)), 0.f);
    EXPECT_NEAR(Settled(Listen(0.2)), 0.5, 0.005);
}

} // namespace
