// The hit sound's place among the one-shots: a hit is heard even when every voice is taken.
#include <numeric>
#include <vector>

#include <gtest/gtest.h>
#include <support/fixtures.h>

#include <engine/audio/loopback_fixture.h>
#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <foundation/math/closed_range.h>
#include <game/effects/damage_taken_feedback.h>

namespace {

using engine::AudioSystem;
using game::effects::DamageTakenFeedback;

class DamageTakenSoundTest : public audio_test::LoopbackTest {
protected:
    static engine::ContentRegistry Registry() {
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        registry.AddRecord<foundation::MinMax>("MinMax");
        registry.AddComponent<DamageTakenFeedback>("DamageTakenFeedback");
        return registry;
    }

    // For a constant signal the mean is its level. The samples must not be empty, since the sum is
    // divided by their number.
    static double Mean(const std::vector<float>& heard) {
        return std::accumulate(heard.begin(), heard.end(), 0.0) / static_cast<double>(heard.size());
    }

    // Declared before the errors, because members are initialised in order and Load needs the
    // installed library.
    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, Registry());
    const engine::ContentErrors errors =
        library.Load(testing_support::SourceFolder("tests/game/effects/hit_fixtures"));
};

TEST_F(DamageTakenSoundTest, DamageTakenFeedback_TheHitSoundTakesAVoiceFromTheMostImportantSounds) {
    ASSERT_TRUE(errors.IsEmpty()) << errors.Text();
    DamageTakenFeedback& feedback =
        *engine::Instantiate(*library.FindTemplate("hits/loud_slime")).GetComponent<DamageTakenFeedback>();

    // Every voice busy at the highest priority: the oldest holds a level of 0.5, the rest silence.
    engine::OneShot urgent;
    // 0 is the most urgent priority, so the hit can't win a voice merely by outranking these
    // sounds.
    urgent.priority = 0;
    ASSERT_TRUE(audio.PlayOneShot(Level(0.5, 2.0, "oldest"), urgent));
    // Starts at 1 because the oldest sound already holds one voice.
    for (int i = 1; i < AudioSystem::ONE_SHOT_VOICES; ++i)
        ASSERT_TRUE(audio.PlayOneShot(Level(0.0, 2.0, "quiet"), urgent));
    // The other voices are silent, so the whole mix equals the oldest sound's 0.5. This is the
    // baseline for the drop below.
    ASSERT_NEAR(Mean(Listen(0.05)), 0.5, 1e-3);

    feedback.PlayFeedbacks();
    EXPECT_LT(Mean(Listen(0.05)), 0.25) << "the hit took the oldest voice";
    // The count is unchanged, so the hit replaced a sound and was not added beside the others.
    EXPECT_EQ(audio.PlayingOneShots(), AudioSystem::ONE_SHOT_VOICES);
}

} // namespace
