// The screen report that the launch and idle checks read: one line when the main menu first
// answers input, and one each time the pause menu opens or closes.
#include "../ui/menus/screens_fixture.h"
#include <gtest/gtest.h>
#include <support/log_capture.h>

#include <engine/ui/events/event_system.h>
#include <game/flow/screen_report.h>
#include <game/ui/menus/pause_menu.h>

namespace {

class ScreenReportTest : public screens_testing::ScreensTest {
protected:
    ScreenReportTest() {
        Load("tests/game/ui/menus/fixtures");
        world.Scenes().Register(0, "menu", [](engine::Scene&) {});
        world.Scenes().Register(1, "game", [](engine::Scene&) {});
    }
    testing_support::LogCapture log; // the pause menu warns that it has no input hub
};

TEST_F(ScreenReportTest, TellsWhenTheMenuAnswersThenEachPauseAndResume) {
    testing::internal::CaptureStdout();
    game::flow::ScreenReport::Start(world);
    // Not yet the menu: the scene before the first load, then the menu without a selection.
    auto& early = Object("Events").AddComponent<engine::EventSystem>();
    early.SetSelectedObject(&Object("Button"));
    Frame();
    world.Scenes().LoadScene(0);
    Frame();
    auto& events = Object("Events").AddComponent<engine::EventSystem>();
    engine::SceneObject& button = Object("Button");
    button.SetActive(false);
    events.SetSelectedObject(&button);
    Frames(2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    testing::internal::CaptureStdout();
    button.SetActive(true);
    Frame();
    auto* menu = Make("pause").GetComponent<game::ui::PauseMenu>();
    Frames(4);
    menu->TogglePause();
    Frames(2);
    menu->TogglePause();
    Frame();
    menu->TogglePause();
    Frame();
    // Back to the menu and up again: said once only.
    world.Scenes().LoadScene(1);
    Frame();
    world.Scenes().LoadScene(0);
    Frame();
    Object("Events").AddComponent<engine::EventSystem>().SetSelectedObject(&Object("Button"));
    Frames(2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "main menu ready\npaused\nresumed\npaused\nresumed\n");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

} // namespace
