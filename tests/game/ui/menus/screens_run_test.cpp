// The screens over a real run: the pause menu's end-run button and the way
// from the end-of-run screen back to the kitchen.
#include "screens_fixture.h"
#include <support/data_folder.h>

#include <engine/core/time.h>
#include <game/flow/game_manager.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/run_manager.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/menus/gameplay_ui_manager.h>
#include <game/ui/menus/kitchen_ui_manager.h>
#include <game/ui/menus/pause_menu.h>

namespace {

using game::ui::PauseMenu;

// Runs the screens inside the complete game object instead of single templates, with the managers
// reached through their Instance calls.
class ScreensOverARun : public screens_testing::ScreensTest {
protected:
    // The order matters: members are built before this body, so the temporary data folder is there
    // when the save data is set up, and the instances are fetched only after the game object that
    // brings them has been made.
    ScreensOverARun() {
        Load("tests/game/ui/menus/fixtures_run");
        library->FindAsset<game::model::SaveDataHandler>("save")->Init();
        root = &Make("game");
        game = game::flow::GameManager::Instance();
        run = game::flow::RunManager::Instance();
        menu = PauseMenu::Instance();
        Frames(4);
    }

    // Child throws for an unknown path, so a renamed object fails the test by name and does not
    // pass as hidden.
    bool Shows(const char* path) { return Child(*root, path).ActiveSelf(); }

    testing_support::TemporaryDataFolder data;
    engine::SceneObject* root = nullptr;
    game::flow::GameManager* game = nullptr;
    game::flow::RunManager* run = nullptr;
    PauseMenu* menu = nullptr;
};

TEST_F(ScreensOverARun, EndRunButton_ShowsOnlyDuringARunAndEndsItWithTheClockRunning) {
    menu->TogglePause();
    EXPECT_FALSE(Shows("Screens/Pause/End Run"));
    menu->EndLevelButtonCallback(); // outside a run: nothing
    EXPECT_TRUE(PauseMenu::IsOpenNow());
    // TogglePause goes by the current state, so the menu is closed here to let the call during the
    // run open it again.
    menu->TogglePause();

    game->StartRound();
    Frames(40);
    ASSERT_TRUE(run->RoundInProgress());
    menu->TogglePause();
    EXPECT_TRUE(Shows("Screens/Pause/End Run"));
    EXPECT_EQ(engine::Time::Scale(), 0.f);

    menu->EndLevelButtonCallback();
    // The end of the run, the closed menu and the restored clock are all read without a frame
    // between, so the button's call has to do all three.
    EXPECT_FALSE(run->RoundInProgress());
    EXPECT_FALSE(PauseMenu::IsOpenNow());
    EXPECT_EQ(engine::Time::Scale(), 1.f);

    // The end-of-run screen shows, without a new biome to announce, until the way back.
    Frames(70);
    EXPECT_TRUE(Shows("Screens/Death Screen"));
    game::ui::GameplayUIManager::Instance()->MoveToUpgradeScreen();
    EXPECT_FALSE(Shows("Screens/Death Screen"));
}

TEST_F(ScreensOverARun, RunStart_LeavesNoReasonHoldingTheInput) {
    auto& kitchen = *game::ui::KitchenUIManager::Instance();
    // The open panel is one reason, so the counter is 1. Starting the run has to close the panel
    // and also give its reason back; otherwise the counter would stay at 1 and the hub off.
    kitchen.ToggleLevelSelectPanel();
    ASSERT_EQ(kitchen.InputDisablingCounter(), 1u);

    game->StartRound();
    Frames(40);
    EXPECT_FALSE(kitchen.IsLevelSelectPanelActive());
    EXPECT_EQ(kitchen.InputDisablingCounter(), 0u);
    EXPECT_TRUE(game::flow::InputListener::Instance()->Enabled());
}

} // namespace
