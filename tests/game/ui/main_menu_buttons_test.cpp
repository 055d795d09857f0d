#include <vector>

#include "ui_fixture.h"
#include <support/log_capture.h>

#include <game/effects/cutscene_player.h>
#include <game/ui/menus/main_menu_buttons.h>
#include <game/ui/menus/reset_progress.h>
#include <game/ui/menus/text_box.h>

namespace {

using game::effects::CutscenePlayer;
using game::ui::MainMenuButtons;
using game::ui::TextBox;

class MainMenuTest : public ui_test::MenuTest {
protected:
    MainMenuTest() {
        world.Scenes().Register(0, "menu", [this](engine::Scene&) {
            AddEventSystem();
            Make("ui/menu");
        });
        world.Scenes().Register(1, "game", [this](engine::Scene&) { ++gameLoads; });
    }

    void OpenMenu() {
        world.Scenes().LoadScene(0);
        Frame();
    }

    engine::SceneObject& Menu() { return *world.Scenes().ActiveScene().FindRoot("menu"); }
    MainMenuButtons& Buttons() { return *Menu().GetComponent<MainMenuButtons>(); }
    bool Shows(const char* path) { return Menu().FindChild(path)->ActiveSelf(); }
    std::size_t Cutscenes() {
        std::vector<CutscenePlayer*> found;
        world.Scenes().ActiveScene().FindComponents(found);
        return found.size();
    }
    bool SaveOnDisk() { return std::filesystem::exists(handler.FullPath().parent_path()); }

    testing_support::LogCapture log; // no fader in these scenes: the warnings say so
    int gameLoads = 0;
};

TEST_F(MainMenuTest, NewGame_WithoutASavePlaysTheIntroOnceWhileTheGameWaitsBehindIt) {
    OpenMenu();
    EXPECT_FALSE(Shows("Canvas/Continue"));
    Buttons().NewGame();
    EXPECT_FALSE(TextBox::Instance()->IsShown());
    EXPECT_EQ(Cutscenes(), 1u);
    EXPECT_FALSE(Shows("Backdrop"));
    Buttons().NewGame(); // during the cutscene
    Frames(30);
    EXPECT_EQ(Cutscenes(), 1u);
    EXPECT_EQ(Menu().FindChild("Canvas"), nullptr);
    EXPECT_EQ(gameLoads, 0);

    world.Scenes().ActiveScene().FindComponent<CutscenePlayer>()->OnAdvanceInput({});
    Frames(10);
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(world.Scenes().ActiveScene().Index(), 1);
}

TEST_F(MainMenuTest, NewGame_WithASaveAsksFirstAndOnlyAConfirmationDeletesIt) {
    WriteSave();
    OpenMenu();
    EXPECT_TRUE(Shows("Canvas/Continue"));
    Buttons().NewGame();
    EXPECT_TRUE(TextBox::Instance()->IsShown());
    EXPECT_EQ(Cutscenes(), 0u);

    TextBox::Instance()->Cancel();
    Frame();
    EXPECT_TRUE(SaveOnDisk());
    EXPECT_EQ(Cutscenes(), 0u);

    Buttons().NewGame();
    TextBox::Instance()->InvokeConfirm();
    EXPECT_FALSE(SaveOnDisk());
    EXPECT_EQ(Cutscenes(), 1u);
}

TEST_F(MainMenuTest, Continue_GoesToTheGameOnlyWithASaveThatLoads) {
    OpenMenu();
    Buttons().Continue(); // no save
    testing_support::WriteText(handler.FullPath(), "{ not a save");
    Buttons().Continue();
    Frames(10);
    EXPECT_EQ(gameLoads, 0);
    EXPECT_FALSE(Buttons().IsSequenceRunning());
    std::filesystem::remove_all(handler.FullPath().parent_path());

    WriteSave();
    Buttons().Continue();
    Frames(3);
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(MainMenuTest, ResetProgress_DeletesTheSaveAfterAskingAndHidesItself) {
    WriteSave();
    OpenMenu();
    ASSERT_TRUE(Shows("Canvas/Reset"));
    Menu().FindChild("Canvas/Reset")->GetComponent<game::ui::ResetProgress>()->DeleteSave();
    EXPECT_TRUE(SaveOnDisk());
    TextBox::Instance()->InvokeConfirm();
    EXPECT_FALSE(SaveOnDisk());
    EXPECT_FALSE(Shows("Canvas/Reset"));
    EXPECT_TRUE(Shows("Canvas/Continue")); // until the menu is enabled again
}

} // namespace
