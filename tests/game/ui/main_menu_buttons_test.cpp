#include <algorithm>
#include <string>
#include <vector>

#include "ui_fixture.h"
#include <support/log_capture.h>

#include <engine/render/render_system.h>
#include <engine/render/screen_fade.h>
#include <engine/ui/events/event_system.h>
#include <game/effects/cutscene_player.h>
#include <game/flow/screen_transition.h>
#include <game/ui/menus/main_menu_buttons.h>
#include <game/ui/menus/reset_progress.h>
#include <game/ui/menus/text_box.h>

namespace {

using game::effects::CutscenePlayer;
using game::ui::MainMenuButtons;
using game::ui::TextBox;
using Strings = std::vector<std::string>;

/// Frames of the menu's fades (1 s at 60 a second), and one to spare.
constexpr int FADE_FRAMES = 61;

class MainMenuTest : public ui_test::MenuTest {
protected:
    MainMenuTest() {
        world.Scenes().Register(0, "menu", [this](engine::Scene&) {
            AddEventSystem();
            Make("ui/menu");
        });
        world.Scenes().Register(1, "game", [this](engine::Scene&) { ++gameLoads; });
    }
    void TearDown() override { EXPECT_TRUE(checked) << "the test did not check the log"; }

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

    /// The warnings and errors logged so far, each as its level and its message's first words
    /// (up to a stop or a colon); the test then has checked the log.
    std::vector<std::string> Complaints() {
        checked = true;
        std::vector<std::string> found;
        for (const engine::LogRecord& record : log.Records()) {
            if (record.level == engine::LogLevel::Info) continue;
            const std::string level = record.level == engine::LogLevel::Error ? "Error: " : "Warning: ";
            found.push_back(level + record.message.substr(0, record.message.find_first_of(".:")));
        }
        return found;
    }
    float Opacity() const { return engine::RenderSystem::Current().Fade().Opacity(); }
    bool FadeOn() const { return engine::RenderSystem::Current().Fade().IsActive(); }

    game::flow::ScreenTransition& fader = world.AddDataAsset<game::flow::ScreenTransition>();
    testing_support::LogCapture log;
    bool checked = false;
    int gameLoads = 0;
};

TEST_F(MainMenuTest, NewGame_WithoutASavePlaysTheIntroOnceWhileTheGameWaitsBehindIt) {
    OpenMenu();
    EXPECT_FALSE(Shows("Canvas/Continue"));
    Buttons().NewGame();
    EXPECT_FALSE(TextBox::Instance()->IsShown());
    Buttons().NewGame(); // during the fade out
    Frames(FADE_FRAMES);
    EXPECT_EQ(Cutscenes(), 1u);
    EXPECT_FALSE(Shows("Backdrop"));
    EXPECT_FALSE(FadeOn()); // the cutscene shows
    Buttons().NewGame();    // during the cutscene
    Frames(30);
    EXPECT_EQ(Cutscenes(), 1u);
    EXPECT_EQ(Menu().FindChild("Canvas"), nullptr);
    EXPECT_EQ(gameLoads, 0);

    world.Scenes().ActiveScene().FindComponent<CutscenePlayer>()->OnAdvanceInput({});
    Frames(10);
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(world.Scenes().ActiveScene().Index(), 1);
    // The sequence outlived the menu's scene: it faded the game in and switched the pass off.
    Frames(FADE_FRAMES);
    EXPECT_EQ(Opacity(), 0.f);
    EXPECT_FALSE(FadeOn());
    EXPECT_EQ(Complaints(), Strings{});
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
    Frames(FADE_FRAMES);
    EXPECT_EQ(Cutscenes(), 1u);
    EXPECT_EQ(Complaints(), Strings{});
}

TEST_F(MainMenuTest, Continue_GoesToTheGameOnlyWithASaveThatLoads) {
    OpenMenu();
    Buttons().Continue(); // no save
    Frames(10);
    EXPECT_EQ(gameLoads, 0);
    EXPECT_FALSE(Shows("Canvas/SaveUnreadable"));

    WriteSave();
    Buttons().Continue();
    Frames(FADE_FRAMES);
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(Complaints(), Strings{});
}

TEST_F(MainMenuTest, Continue_WithAnUnreadableSaveKeepsItAndSaysSoUntilANewGameReplacesIt) {
    const std::filesystem::path backup = std::filesystem::path(handler.FullPath()).replace_extension("bak");
    testing_support::WriteText(handler.FullPath(), "{ not a save");
    testing_support::WriteText(backup, "[ nor a backup");
    OpenMenu();
    ASSERT_TRUE(Shows("Canvas/Continue"));
    engine::EventSystem& events = *engine::EventSystem::Current();
    events.SetFirstSelected(Menu().FindChild("Canvas/Reset"));
    events.SetSelectedObject(Menu().FindChild("Canvas/Continue")); // pressed with a key or a pad
    Buttons().Continue();
    EXPECT_EQ(events.SelectedObject(), Menu().FindChild("Canvas/Reset")) << "not the hidden button";
    Frames(10);
    EXPECT_EQ(gameLoads, 0);
    EXPECT_FALSE(Buttons().IsSequenceRunning());
    // Told in place of the button, which is gone so that it cannot be pressed again.
    EXPECT_FALSE(Shows("Canvas/Continue"));
    EXPECT_TRUE(Shows("Canvas/SaveUnreadable"));
    // Nothing was written over either file.
    EXPECT_EQ(testing_support::ReadText(handler.FullPath()), "{ not a save");
    EXPECT_EQ(testing_support::ReadText(backup), "[ nor a backup");
    const std::vector<std::string> loaderSaid = Complaints();
    EXPECT_FALSE(loaderSaid.empty());
    EXPECT_EQ(std::count_if(loaderSaid.begin(), loaderSaid.end(),
                            [](const std::string& line) { return line.starts_with("Error: "); }),
              1)
        << "the loader says once why it cannot read the save";

    // A new game still asks, and once confirmed replaces the files and starts.
    Buttons().NewGame();
    ASSERT_TRUE(TextBox::Instance()->IsShown());
    TextBox::Instance()->InvokeConfirm();
    Buttons().RefreshButtonsState(); // as the box's confirm button does
    EXPECT_FALSE(SaveOnDisk());
    EXPECT_FALSE(Shows("Canvas/SaveUnreadable"));
    Frames(FADE_FRAMES);
    EXPECT_EQ(Cutscenes(), 1u);
    EXPECT_EQ(Complaints(), loaderSaid);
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
    EXPECT_EQ(Complaints(), Strings{});
}

} // namespace
