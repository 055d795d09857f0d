// The task popup beside the pause menu and the kitchen's panels: a face waits
// for the menu, the task faces hold the kitchen's input, the recipe face does
// not, and an announcement closes the open panel.
#include "task_flow_fixture.h"
#include <support/log_capture.h>

#include <game/ui/menus/kitchen_ui_manager.h>
#include <game/ui/menus/pause_menu.h>

namespace {

class TaskPopupTest : public tasks_testing::TaskFlowTest {
protected:
    TaskPopupTest() {
        // Made first, as in the game scene.
        screens = &engine::Instantiate(*library.FindTemplate("kitchen"));
        menu = screens->GetComponent<game::ui::PauseMenu>();
        kitchen = screens->GetComponent<game::ui::KitchenUIManager>();
        Frames(4); // past the kitchen panels' debounce
    }
    void TearDown() override { EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u); }

    std::uint32_t Holders() const { return kitchen->InputDisablingCounter(); }
    void CompleteTheFirstTask() {
        save->data.currentTaskIndex = 0;
        Make();
        Kill("slime", 3);
    }

    testing_support::LogCapture log; // the menu warns that it has no input hub
    engine::SceneObject* screens = nullptr;
    game::ui::PauseMenu* menu = nullptr;
    game::ui::KitchenUIManager* kitchen = nullptr;
};

TEST_F(TaskPopupTest, ATaskCompletedBeforeQuittingShowsOnceTheMenuClosesAndOnlyOnce) {
    menu->TogglePause();
    save->data.currentTaskIndex = 0;
    Kill("slime", 3);
    Make();
    Frames(30);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(taskCompleteFaces, 0);
    EXPECT_TRUE(controller->IsPopupBusy());

    menu->TogglePause();
    ASSERT_TRUE(FramesUntil([&] { return popup->IsVisible(); }));
    Frames(30);
    EXPECT_EQ(Shown("Popup/Window/Task/Title"), "Task complete");
    EXPECT_EQ(taskCompleteFaces, 1);
}

TEST_F(TaskPopupTest, TheTaskFacesHoldTheKitchenInputUntilTheWindowClosesAndTheRecipeFaceNever) {
    CompleteTheFirstTask();
    ASSERT_TRUE(FramesUntil([&] { return popup->IsVisible(); }));
    EXPECT_EQ(Holders(), 1u);
    PressOk(); // into the new-task face: the same hold
    Frames(20);
    EXPECT_EQ(Shown("Popup/Window/Task/Title"), "New task");
    EXPECT_EQ(Holders(), 1u);
    Child("Popup/Window/Ok").GetComponent<engine::Button>()->OnClick.Raise();
    ASSERT_TRUE(FramesUntil([&] { return !popup->IsVisible(); }));
    EXPECT_EQ(Holders(), 0u);
    EXPECT_FALSE(popup->IsInputLocked());

    controller->QueueRecipeUnlockPopup(library.FindAsset<game::model::Recipe>("recipes/soup"));
    controller->TryShowPendingRecipeUnlockPopup();
    ASSERT_TRUE(FramesUntil([&] { return popup->IsVisible(); }));
    EXPECT_EQ(Holders(), 0u);
    EXPECT_FALSE(popup->IsInputLocked());
}

TEST_F(TaskPopupTest, DisablingTheWindowReleasesItsHold) {
    CompleteTheFirstTask();
    ASSERT_TRUE(FramesUntil([&] { return popup->IsInputLocked(); }));
    popup->Object().SetActive(false);
    EXPECT_EQ(Holders(), 0u);
    EXPECT_FALSE(popup->IsInputLocked());
}

TEST_F(TaskPopupTest, ReleasingClearsTheOtherHoldersUnlessTheUpgradeScreenIsOpen) {
    struct Case {
        bool upgradeScreen;
        std::uint32_t after;
    };
    CompleteTheFirstTask();
    for (const Case c : {Case{false, 0u}, Case{true, 1u}}) {
        controller->TryClaimTask(); // the unclaimed task comes again once the window has closed
        ASSERT_TRUE(FramesUntil([&] { return popup->IsInputLocked(); }));
        kitchen->SetInputDisablingCounter(Holders() + 1); // another popup holds the input too
        screens->FindChild("Upgrades")->SetActive(c.upgradeScreen);
        popup->CloseImmediately();
        EXPECT_EQ(Holders(), c.after) << c.upgradeScreen;
        screens->FindChild("Upgrades")->SetActive(false);
        kitchen->SetInputDisablingCounter(0);
    }
}

TEST_F(TaskPopupTest, AnAnnouncedCompletionClosesTheOpenKitchenPanelFirst) {
    save->data.currentTaskIndex = 0;
    Make();
    kitchen->ToggleUpgradesPanel();
    ASSERT_TRUE(kitchen->IsUpgradeScreenActive());
    Frames(4); // past the panel's debounce
    Kill("slime", 3);
    EXPECT_FALSE(kitchen->IsUpgradeScreenActive());
    ASSERT_TRUE(FramesUntil([&] { return popup->IsVisible(); }));
    EXPECT_EQ(Shown("Popup/Window/Task/Title"), "Task complete");
}

} // namespace
