/*
 * Checks the combat side of the background music inside a whole game: the track chosen for a
 * biome, its playhead, and the switches between kitchen and combat. The selected biome is the
 * input; PrepareCombatMusicForRunStart turns it into a clip on the combat source. A run triggers
 * the switches by itself, while the last test calls them directly to follow the volumes in time.
 */
#include "../run_fixture.h"

#include <engine/audio/audio_system.h>
#include <engine/core/time.h>
#include <game/flow/biome_selection.h>
#include <game/flow/music/background_music_controller.h>

namespace {

using game::flow::BackgroundMusicController;

class CombatMusicTest : public run_testing::RunTest {
protected:
    CombatMusicTest() {
        // A device, so that the sources play and their playheads can be read.
        engine::AudioSystem::Current().Open({engine::AudioOutput::Kind::Loopback, {}, 48000});
        // Comes after the device is opened, as the controller starts its sources when it is made;
        // its instance can be fetched only after this.
        MakeGame("game_with_music");
        music = BackgroundMusicController::Instance();
    }

    std::string CombatClip() const { return music->CombatSource()->Clip().Name(); }

    BackgroundMusicController* music = nullptr;
};

TEST_F(CombatMusicTest, Music_CombatTrackFollowsTheSelectedBiomeWithinTheList) {
    EXPECT_EQ(CombatClip(), "music/dungeon");
    // Four tracks, the third left empty: that biome falls back to the first track.
    for (const auto& [biome, clip] :
         {std::pair{1, "music/menu"}, std::pair{2, "music/dungeon"}, std::pair{3, "music/kitchen_2"},
          std::pair{7, "music/kitchen_2"}, std::pair{-3, "music/dungeon"}}) {
        game->BiomeSelection()->SetSelectedBiome(biome);
        // A biome outside the list is moved to its nearest end: 7 becomes 3, the last track, and
        // -3 becomes 0.
        music->PrepareCombatMusicForRunStart();
        EXPECT_EQ(CombatClip(), clip) << biome;
    }
}

TEST_F(CombatMusicTest, Music_ARunSwitchesToCombatAndTheReturnSwitchesBack) {
    // A fade of zero seconds brings the kitchen to full volume at once, so the run has music to
    // fade out.
    music->FadeInKitchenMusic(0.f);
    StartRun();
    Frames(10);
    EXPECT_EQ(music->KitchenSource(0)->Volume(), 0.f);
    EXPECT_EQ(music->CombatSource()->Volume(), 1.f);

    EndRun();
    run->ReturnToKitchen();
    Frames(70);
    EXPECT_EQ(music->KitchenSource(0)->Volume(), 1.f);
    EXPECT_EQ(music->CombatSource()->Volume(), 0.f);
}

TEST_F(CombatMusicTest, Music_TheCombatPlayheadStaysForTheSameBiomeAndRewindsForAnother) {
    struct Case {
        std::int32_t biome;
        bool rewound;
    };
    // Biome 0 was prepared when the controller was made; 3 and 7 share the last track.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{1, false}, Case{3, true}, Case{7, true}}) {
        // Marks the playhead, so that a rewind can be told from a track left alone. Biome 7
        // rewinds after 3 although both use the same clip: the biome's number is compared, not the
        // clip.
        music->CombatSource()->SetTime(2.f);
        game->BiomeSelection()->SetSelectedBiome(c.biome);
        music->PrepareCombatMusicForRunStart();
        if (c.rewound) {
            // Not exactly zero, because the source plays on after the rewind.
            EXPECT_LT(music->CombatSource()->Time(), 0.5f) << c.biome;
        } else {
            EXPECT_GE(music->CombatSource()->Time(), 2.f) << c.biome;
        }
    }
}

TEST_F(CombatMusicTest, Music_ASwitchFadesOutAtOnceAndInAfterItsDelayOnRealTime) {
    struct Case {
        bool toCombat;
    };
    engine::AudioSource& kitchen = *music->KitchenSource(0);
    engine::AudioSource& combat = *music->CombatSource();
    music->FadeInKitchenMusic(0.f);
    engine::Time::SetScale(0.f); // the game is paused: the switch still runs
    for (const Case& c : {Case{true}, Case{false}}) {
        engine::AudioSource& from = c.toCombat ? kitchen : combat;
        engine::AudioSource& to = c.toCombat ? combat : kitchen;
        // Fades of 0.5 s; the new music waits 0.5 s.
        c.toCombat ? music->SwitchToCombatMusic(0.5f) : music->SwitchToKitchenMusic(0.5f);
        // After 0.25 s the old music is halfway down and the new one is still waiting.
        Frames(15);
        EXPECT_NEAR(from.Volume(), 0.5f, 0.1f) << c.toCombat;
        EXPECT_EQ(to.Volume(), 0.f) << c.toCombat;
        // At 0.75 s the old music is silent, and the new one is 0.25 s into its own fade of 0.5 s.
        Frames(30);
        EXPECT_EQ(from.Volume(), 0.f) << c.toCombat;
        EXPECT_NEAR(to.Volume(), 0.5f, 0.1f) << c.toCombat;
        // At 65 frames the whole switch, 60 frames long, is over. The second case then starts from
        // this state, with combat at full volume.
        Frames(20);
        EXPECT_EQ(to.Volume(), 1.f) << c.toCombat;
    }
}

} // namespace
