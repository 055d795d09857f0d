/*
 * Checks the kitchen side of the background music against a loopback audio device: how tracks are
 * picked and how their volumes fade. Each test makes a controller from a template of the music
 * fixture, then either asks for new picks or runs frames and reads the volumes. Sources play from
 * the start at volume zero, so what is heard depends on the fades alone. Sixty frames make one
 * second.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <support/fixtures.h>

#include <engine/audio/loopback_fixture.h>
#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/engine_types.h>
#include <game/flow/music/background_music_controller.h>

namespace {

using game::flow::BackgroundMusicController;

class MusicTest : public audio_test::LoopbackTest {
protected:
    static engine::ContentRegistry Registry() {
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        registry.AddComponent<BackgroundMusicController>("BackgroundMusicController");
        return registry;
    }

    // The name has to be a template of the music fixture that carries the controller, since
    // neither lookup is checked.
    BackgroundMusicController& Make(const char* name) {
        return *engine::Instantiate(*library.FindTemplate(name)).GetComponent<BackgroundMusicController>();
    }

    static float KitchenVolume(const BackgroundMusicController& music, std::size_t track) {
        return music.KitchenSource(track)->Volume();
    }

    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, Registry());
    // Declared after library, which its initialiser uses. The errors are kept because a field
    // cannot assert; the first test checks them.
    const engine::ContentErrors errors =
        library.Load(testing_support::SourceFolder("tests/game/flow/fixtures/music"));
};

TEST_F(MusicTest, Music_EveryKitchenTrackLoopsFromTheStartAtVolumeZero) {
    ASSERT_EQ(errors.Count(), 0u);
    BackgroundMusicController& music = Make("plain");
    for (std::size_t track = 0; track < 2; ++track) {
        const engine::AudioSource& source = *music.KitchenSource(track);
        // Names count from 1 while tracks count from 0, so track 0 is "Kitchen Music 1".
        EXPECT_EQ(source.Object().Name(), "Kitchen Music " + std::to_string(track + 1));
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_TRUE(source.Loop());
        EXPECT_EQ(source.Volume(), 0.f);
        EXPECT_EQ(source.Group()->Name(), "audio/music");
    }
    EXPECT_EQ(music.CurrentKitchenTrackIndex(), 0);
    EXPECT_EQ(music.CombatSource()->Object().Name(), "Combat Music");
}

TEST_F(MusicTest, Music_UniquePicksHearEveryTrackOncePerCycleAndNeverRepeatAcrossCycles) {
    // Picks are random, so many seeds are tried, each with a new controller.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        BackgroundMusicController& music = Make("unique_kitchen");
        // The controller's own first pick opens the cycle.
        std::set<std::int32_t> cycle{music.CurrentKitchenTrackIndex()};
        std::int32_t previous = -1;
        // With three tracks, two more picks after the controller's own complete the cycle.
        for (int pick = 0; pick < 2; ++pick) {
            music.PrepareKitchenMusicForReturn();
            cycle.insert(music.CurrentKitchenTrackIndex());
            previous = music.CurrentKitchenTrackIndex();
        }
        EXPECT_EQ(cycle, (std::set<std::int32_t>{0, 1, 2})) << "seed " << seed;
        // This fourth pick opens the next cycle, where all the tracks are open again; the one just
        // heard must still be left out.
        music.PrepareKitchenMusicForReturn();
        EXPECT_NE(music.CurrentKitchenTrackIndex(), previous) << "seed " << seed;
    }
}

TEST_F(MusicTest, Music_RandomPicksOfTwoTracksAlternate) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        engine::Random::Seed(seed);
        BackgroundMusicController& music = Make("two_kitchen");
        for (int pick = 0; pick < 4; ++pick) {
            const std::int32_t before = music.CurrentKitchenTrackIndex();
            music.PrepareKitchenMusicForReturn();
            // With two tracks, a pick that may not repeat can only be the other one.
            EXPECT_NE(music.CurrentKitchenTrackIndex(), before) << "seed " << seed;
        }
    }
}

TEST_F(MusicTest, Music_FadesRunOnRealTimeAndStartFromTheVolumeReached) {
    BackgroundMusicController& music = Make("plain");
    // Stops game time, so a fade that ran on it would stay at zero.
    engine::Time::SetScale(0.f);
    music.FadeInKitchenMusic(); // the current track to 0.8 over 1 s
    Frames(30);
    // Thirty frames are 0.5 s, half of the fade, so the volume is half of 0.8.
    EXPECT_NEAR(KitchenVolume(music, 0), 0.4f, 0.01f);
    EXPECT_EQ(KitchenVolume(music, 1), 0.f);

    music.FadeOutKitchenMusic(1.f);
    // Read before another frame runs: the fade out has to go on from about 0.4, and one that began
    // at the full 0.8 would break the upper bound.
    const float reached = KitchenVolume(music, 0);
    EXPECT_GT(reached, 0.35f);
    EXPECT_LT(reached, 0.4f);
    // One frame more than the second the fade lasts, so that it has reached exactly zero.
    Frames(61);
    EXPECT_EQ(KitchenVolume(music, 0), 0.f);
}

TEST_F(MusicTest, Music_StopAllEndsTheFadesAndLeavesEverySourcePlayingSilently) {
    BackgroundMusicController& music = Make("plain");
    music.FadeInKitchenMusic();
    Frames(15);
    ASSERT_GT(KitchenVolume(music, 0), 0.f);
    music.StopAll();
    // Time enough for a fade that was still alive to reach its full volume, so the zero shows that
    // it has ended.
    Frames(60);
    EXPECT_EQ(KitchenVolume(music, 0), 0.f);
    EXPECT_TRUE(music.KitchenSource(0)->IsPlaying());
}

} // namespace
