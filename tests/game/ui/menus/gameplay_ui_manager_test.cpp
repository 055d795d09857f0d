// The end-of-run screen and its announcement of a newly unlocked biome.
#include "screens_fixture.h"

#include <game/model/save/save_data.h>
#include <game/ui/menus/gameplay_ui_manager.h>

namespace {

using game::ui::GameplayUIManager;

TEST(NewBiomeUnlockedText, ShowsOnTheFirstCompletionOfEveryBiomeButTheLast) {
    struct Case {
        bool bossKilled;
        std::int32_t runBiome;
        std::int32_t biomesCompleted;
        bool shown;
    };
    constexpr std::int32_t BIOMES = 4;
    for (const Case& c : {
             Case{false, 0, 0, false},                        // the run ended by hunger or by death
             Case{true, 0, 0, true},                          // first boss of the first biome
             Case{true, 0, 1, false},                         // killed again later
             Case{true, 2, 2, true}, Case{true, 3, 3, false}, // the last biome has none to unlock
         }) {
        game::model::SaveData save;
        save.biomesCompleted = c.biomesCompleted;
        EXPECT_EQ(GameplayUIManager::ShouldShowNewBiomeUnlockedText(c.bossKilled, c.runBiome, BIOMES, save),
                  c.shown)
            << "boss " << c.bossKilled << ", biome " << c.runBiome << ", completed " << c.biomesCompleted;
    }
}

class DeathScreen : public screens_testing::ScreensTest {
protected:
    DeathScreen() { Load("tests/game/ui/menus/fixtures"); }
};

TEST_F(DeathScreen, HiddenFromTheStartUntilARunEndsAndAgainOnTheWayBack) {
    engine::SceneObject& root = Make("death_screen");
    auto& manager = *root.GetComponent<GameplayUIManager>();
    engine::SceneObject& screen = Child(root, "Death Screen");
    engine::SceneObject& text = Child(root, "Death Screen/New Biome");
    Frame();
    EXPECT_FALSE(screen.ActiveSelf());
    EXPECT_FALSE(text.ActiveSelf());

    // Without a run whose final boss fell there is nothing to announce.
    manager.ShowDeathScreen();
    EXPECT_TRUE(screen.ActiveSelf());
    EXPECT_FALSE(text.ActiveSelf());

    manager.MoveToUpgradeScreen();
    EXPECT_FALSE(screen.ActiveSelf());
}

} // namespace
