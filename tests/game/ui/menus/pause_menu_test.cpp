// The pause menu: one press closes one kitchen panel or toggles the pause, the
// game clock stops while it is open, and the screens that wait for it.
#include "screens_fixture.h"
#include <support/log_capture.h>

#include <engine/core/time.h>
#include <engine/render/render_system.h>
#include <engine/tasks/task.h>
#include <foundation/components/shared_enable.h>
#include <game/effects/outline/jump_flood_outline_feature.h>
#include <game/progression/tasks/popup_view.h>
#include <game/progression/tasks/task_flow_controller.h>
#include <game/ui/menus/kitchen_ui_manager.h>
#include <game/ui/menus/pause_menu.h>

namespace {

using game::ui::PauseMenu;

class PauseMenuTest : public screens_testing::ScreensTest {
protected:
    PauseMenuTest() {
        Load("tests/game/ui/menus/fixtures");
        scene = &Make("pause");
        menu = scene->GetComponent<PauseMenu>();
        kitchen = scene->GetComponent<game::ui::KitchenUIManager>();
        menu->OnOpenMenu.Add(*scene, [this] { heard += "open "; });
        menu->OnCloseMenu.Add(*scene, [this] { heard += "close "; });
        Frames(4); // past the kitchen panels' debounce
    }

    void TearDown() override {
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
        // The world's end closes an open menu, after this fixture's members are gone.
        if (PauseMenu* live = PauseMenu::Instance()) {
            live->OnOpenMenu.Clear();
            live->OnCloseMenu.Clear();
        }
    }
    bool PanelShows() { return Child(*scene, "Panel").ActiveSelf(); }

    testing_support::LogCapture log; // the menu warns that it has no input hub
    engine::SceneObject* scene = nullptr;
    PauseMenu* menu = nullptr;
    game::ui::KitchenUIManager* kitchen = nullptr;
    std::string heard;
};

TEST_F(PauseMenuTest, Toggle_StopsTheGameClockWhileOpenAndTheMenuFollowsItsPanel) {
    EXPECT_FALSE(menu->Enabled());
    EXPECT_FALSE(PauseMenu::IsOpenNow());

    menu->TogglePause();
    EXPECT_TRUE(PanelShows());
    EXPECT_TRUE(PauseMenu::IsOpenNow());
    EXPECT_TRUE(menu->Enabled());
    EXPECT_FALSE(Child(*scene, "Panel/End Run").ActiveSelf()); // no run in progress
    EXPECT_EQ(engine::Time::Scale(), 0.f);

    menu->BackButtonCallback();
    EXPECT_FALSE(PanelShows());
    EXPECT_FALSE(menu->Enabled());
    EXPECT_EQ(engine::Time::Scale(), 1.f);
    EXPECT_EQ(heard, "open close ");
}

TEST_F(PauseMenuTest, Toggle_SwitchesTheOutlineOffWhilePaused) {
    auto& outline = engine::RenderSystem::Current().AddFeature<game::effects::JumpFloodOutlineFeature>();
    menu->TogglePause();
    EXPECT_FALSE(outline.IsActive());
    menu->TogglePause();
    EXPECT_TRUE(outline.IsActive());

    // A menu gone while open leaves the outline on.
    menu->TogglePause();
    engine::Destroy(*scene);
    Frame();
    EXPECT_TRUE(outline.IsActive());
}

TEST_F(PauseMenuTest, Toggle_FirstClosesAnOpenKitchenPanel) {
    kitchen->ToggleLevelSelectPanel();
    // Within the panel's debounce the press is spent without closing anything.
    menu->TogglePause();
    EXPECT_TRUE(kitchen->IsLevelSelectPanelActive());
    EXPECT_FALSE(PanelShows());

    Frames(4);
    menu->TogglePause();
    EXPECT_FALSE(kitchen->IsLevelSelectPanelActive());
    EXPECT_FALSE(PanelShows());
    menu->TogglePause();
    EXPECT_TRUE(PanelShows());

    // Kitchen panels refuse to open over the menu.
    kitchen->ToggleUpgradesPanel();
    EXPECT_FALSE(kitchen->IsUpgradeScreenActive());
}

TEST_F(PauseMenuTest, Toggle_IsDroppedWhileTheTaskPopupShowsOrTheMenuObjectIsInactive) {
    Child(*scene, "Tasks/Window").SetActive(true);
    menu->TogglePause();
    EXPECT_FALSE(PanelShows());
    Child(*scene, "Tasks/Window").SetActive(false);

    // Deactivating the menu's own object leaves the component readable but deaf.
    scene->SetActive(false);
    menu->TogglePause();
    EXPECT_FALSE(Child(*scene, "Panel").ActiveSelf());
    EXPECT_EQ(engine::Time::Scale(), 1.f);
}

TEST_F(PauseMenuTest, SecondMenu_DestroysItselfAndTheFirstStays) {
    engine::SceneObject& second = Make("pause");
    Frame();
    EXPECT_EQ(PauseMenu::Instance(), menu);
    EXPECT_EQ(game::ui::UIManager::Instance(), menu);
    EXPECT_EQ(second.GetComponent<PauseMenu>(), nullptr);
}

class WaitsForTheMenu final : public engine::Component {
public:
    engine::Task<> Wait(engine::CancellationToken token) {
        co_await game::ui::PauseMenuExtensions::WaitUntillClose(PauseMenu::Instance(), token);
        done = true;
    }
    bool done = false;
};

TEST_F(PauseMenuTest, WaitUntillClose_EndsOnTheFirstFrameTheMenuIsClosedOrGone) {
    auto& waiter = Object("Waiter").AddComponent<WaitsForTheMenu>();
    menu->TogglePause();
    waiter.Wait({}).Forget();
    Frames(3); // polled while the clock stands still
    EXPECT_FALSE(waiter.done);
    menu->TogglePause();
    EXPECT_FALSE(waiter.done);
    Frame();
    EXPECT_TRUE(waiter.done);

    waiter.done = false;
    menu->TogglePause();
    waiter.Wait({}).Forget();
    engine::Destroy(*scene);
    Frames(2);
    EXPECT_TRUE(waiter.done);
}

} // namespace
