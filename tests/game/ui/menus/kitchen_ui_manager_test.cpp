// The kitchen's panels, the counter of reasons that hold the player's input
// off, and how both are reset by the run and the return to the kitchen.
#include "screens_fixture.h"

#include <engine/input/input_system.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/model/items/recipe.h>
#include <game/progression/tasks/popup_view.h>
#include <game/progression/tasks/task_flow_controller.h>
#include <game/ui/menus/disable_input_on_enable.h>
#include <game/ui/menus/kitchen_ui_manager.h>

namespace {

using game::ui::KitchenUIManager;

class KitchenPanels : public screens_testing::ScreensTest {
protected:
    KitchenPanels() {
        Load("tests/game/ui/menus/fixtures");
        kitchen = &Make("kitchen");
        manager = kitchen->GetComponent<KitchenUIManager>();
        KitchenUIManager::OnUpgradeScreenClosed.Add(*kitchen, [this] { ++upgradeScreenClosed; });
        // The debounce counts from a last toggle at time 0.
        Frames(4);
        upgradeScreenClosed = 0;
    }

    void PassDebounce() { Frames(4); }
    void PressE() {
        engine::InputSystem::Current().Inject(engine::KeyChanged{1, engine::Key::E, true});
        Frame();
        engine::InputSystem::Current().Inject(engine::KeyChanged{1, engine::Key::E, false});
    }
    bool IsActive(const char* path) { return Child(*kitchen, path).ActiveSelf(); }

    engine::SceneObject* kitchen = nullptr;
    KitchenUIManager* manager = nullptr;
    int upgradeScreenClosed = 0;
};

TEST_F(KitchenPanels, Toggle_IgnoresASecondRequestWithinTheDebounce) {
    manager->ToggleUpgradesPanel();
    manager->ToggleUpgradesPanel();
    EXPECT_TRUE(manager->IsUpgradeScreenActive());
    EXPECT_EQ(manager->InputDisablingCounter(), 1u);

    PassDebounce();
    manager->ToggleUpgradesPanel();
    EXPECT_FALSE(manager->IsUpgradeScreenActive());
    EXPECT_EQ(manager->InputDisablingCounter(), 0u);
    EXPECT_EQ(upgradeScreenClosed, 1);

    // The level-select panel has its own clock and raises nothing.
    manager->ToggleLevelSelectPanel();
    EXPECT_TRUE(manager->IsLevelSelectPanelActive());
    PassDebounce();
    manager->ToggleLevelSelectPanel();
    EXPECT_FALSE(manager->IsLevelSelectPanelActive());
    EXPECT_EQ(upgradeScreenClosed, 1);
}

TEST_F(KitchenPanels, EKey_ClosesAPanelOnlyOnceItsDebounceHasPassed) {
    manager->ToggleLevelSelectPanel();
    PressE(); // the frame after the opening one: within 0.05 s
    EXPECT_TRUE(manager->IsLevelSelectPanelActive());

    PassDebounce();
    PressE();
    EXPECT_FALSE(manager->IsLevelSelectPanelActive());
    EXPECT_EQ(manager->InputDisablingCounter(), 0u);
}

TEST_F(KitchenPanels, Counter_PanelsAndPopupsEachHoldOneReason) {
    Child(*kitchen, "Popup").SetActive(true);
    EXPECT_EQ(manager->InputDisablingCounter(), 1u);
    manager->ToggleUpgradesPanel();
    EXPECT_EQ(manager->InputDisablingCounter(), 2u);
    PassDebounce();
    manager->ToggleUpgradesPanel();
    EXPECT_EQ(manager->InputDisablingCounter(), 1u);
    Child(*kitchen, "Popup").SetActive(false);
    EXPECT_EQ(manager->InputDisablingCounter(), 0u);

    // A reason given back that was never taken leaves the counter at 0.
    manager->SetInputDisablingCounter(manager->InputDisablingCounter() - 1);
    EXPECT_EQ(manager->InputDisablingCounter(), 0u);
}

TEST_F(KitchenPanels, Toggle_IsDroppedWhileTheTaskPopupShows) {
    Child(*kitchen, "Tasks/Window").SetActive(true);
    manager->ToggleLevelSelectPanel();
    EXPECT_FALSE(manager->IsLevelSelectPanelActive());

    Child(*kitchen, "Tasks/Window").SetActive(false);
    manager->ToggleLevelSelectPanel();
    EXPECT_TRUE(manager->IsLevelSelectPanelActive());
}

TEST_F(KitchenPanels, Toggle_OpensNoPanelWhileAStartedPopupHasYetToShow) {
    auto* tasks = kitchen->GetComponent<game::progression::TaskFlowController>();
    tasks->QueueRecipeUnlockPopup(library->FindAsset<game::model::Recipe>("recipes/soup"));
    tasks->TryShowPendingRecipeUnlockPopup();
    ASSERT_TRUE(tasks->IsPopupBusy());
    ASSERT_FALSE(tasks->IsTaskPanelOpen()) << "the window shows after its waits, a frame or more later";

    // Opened now, the panel would be under the face when it shows.
    manager->ToggleUpgradesPanel();
    manager->ToggleLevelSelectPanel();
    EXPECT_FALSE(manager->IsUpgradeScreenActive());
    EXPECT_FALSE(manager->IsLevelSelectPanelActive());
    EXPECT_EQ(manager->InputDisablingCounter(), 0u);

    // The face closes itself after its reveal; then the panels open again.
    ASSERT_TRUE(FramesUntil([&] { return !tasks->IsPopupBusy(); }));
    manager->ToggleUpgradesPanel();
    EXPECT_TRUE(manager->IsUpgradeScreenActive());
}

TEST_F(KitchenPanels, RunStart_ClosesThePanelsAndGivesBackTheirReasons) {
    Child(*kitchen, "Popup").SetActive(true);
    manager->ToggleUpgradesPanel();
    manager->ToggleLevelSelectPanel();
    ASSERT_EQ(manager->InputDisablingCounter(), 3u);

    game::flow::RunManager::OnRunStarted.Raise();
    EXPECT_FALSE(manager->IsUpgradeScreenActive());
    EXPECT_FALSE(manager->IsLevelSelectPanelActive());
    EXPECT_EQ(manager->InputDisablingCounter(), 1u); // the popup still holds it
    EXPECT_EQ(upgradeScreenClosed, 0);

    // Once the popup goes, nothing is left holding the input during the run.
    Child(*kitchen, "Popup").SetActive(false);
    EXPECT_EQ(manager->InputDisablingCounter(), 0u);
}

TEST_F(KitchenPanels, ReturnToKitchen_ClosesEverythingAndFreesTheInput) {
    Child(*kitchen, "Popup").SetActive(true);
    manager->ToggleUpgradesPanel();
    manager->ToggleLevelSelectPanel();

    game::flow::GameManager::OnGameplayScreenClosed.Raise();
    EXPECT_FALSE(manager->IsUpgradeScreenActive());
    EXPECT_FALSE(manager->IsLevelSelectPanelActive());
    EXPECT_EQ(manager->InputDisablingCounter(), 0u);
    EXPECT_EQ(upgradeScreenClosed, 1);
}

} // namespace
