/*
 * Checks that leaving for the main menu saves, restarts the clock, plays a feedback and only then
 * changes scene. Scene 1 makes the button as it loads, and scene 0 merely counts its loads, so the
 * count shows a second load.
 */
#include "ui_fixture.h"

#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <game/ui/menus/return_to_main_menu_button.h>

namespace {

using game::ui::ReturnToMainMenuButton;

class ReturnToMainMenuTest : public ui_test::MenuTest {
protected:
    ReturnToMainMenuTest() {
        world.Scenes().Register(0, "menu", [this](engine::Scene&) { ++menuLoads; });
        world.Scenes().Register(1, "game", [this](engine::Scene&) { button = &Make("ui/leave"); });
        world.Scenes().LoadScene(1);
        Frame();
    }

    ReturnToMainMenuButton& Button() { return *button->GetComponent<ReturnToMainMenuButton>(); }
    engine::FeedbackPlayer& Leave() {
        return *button->FindChild("Leave")->GetComponent<engine::FeedbackPlayer>();
    }

    engine::SceneObject* button = nullptr;
    int menuLoads = 0;
};

TEST_F(ReturnToMainMenuTest, ReturnToMainMenu_SavesUnpausesPlaysTheFeedbackThenLoadsTheMenuOnce) {
    handler.Init();
    engine::Time::SetScale(0.f); // from the pause menu
    Button().ReturnToMainMenu();
    EXPECT_TRUE(std::filesystem::exists(handler.FullPath()));
    EXPECT_EQ(engine::Time::Scale(), 1.f);
    EXPECT_TRUE(Leave().IsPlaying());

    Frames(12);
    // Asked again after 12 frames, the button must not start over: the load is missing at frame 24
    // and there by frame 34, while a restarted feedback would end after frame 36.
    Button().ReturnToMainMenu(); // during the feedback
    Frames(12);
    EXPECT_EQ(menuLoads, 0);
    Frames(10); // the feedback's end, then the load
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(world.Scenes().ActiveScene().Index(), 0);
}

} // namespace
