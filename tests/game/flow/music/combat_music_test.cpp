#include "../run_fixture.h"

#include <game/flow/biome_selection.h>
#include <game/flow/music/background_music_controller.h>

namespace {

using game::flow::BackgroundMusicController;

class CombatMusicTest : public run_testing::RunTest {
protected:
    CombatMusicTest() {
        MakeGame("game_with_music");
        music = BackgroundMusicController::Instance();
    }

    std::string CombatClip() const { return music->CombatSource()->Clip().Name(); }

    BackgroundMusicController* music = nullptr;
};

TEST_F(CombatMusicTest, Music_CombatTrackFollowsTheSelectedBiomeWithinTheList) {
    EXPECT_EQ(CombatClip(), "music/dungeon");
    for (const auto& [biome, clip] :
         {std::pair{1, "music/menu"}, std::pair{7, "music/menu"}, std::pair{-3, "music/dungeon"}}) {
        game->BiomeSelection()->SetSelectedBiome(biome);
        music->PrepareCombatMusicForRunStart();
        EXPECT_EQ(CombatClip(), clip) << biome;
    }
}

TEST_F(CombatMusicTest, Music_ARunSwitchesToCombatAndTheReturnSwitchesBack) {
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

} // namespace
