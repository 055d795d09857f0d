// The task flow: when the first task comes, how a completion is announced and
// claimed, and in which order the popups follow one another.
#include "tasks_fixture.h"

#include <engine/feedback/feedback_player.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/graphics/text.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/model/inventory/player_inventory.h>
#include <game/progression/tasks/popup_view.h>
#include <game/progression/tasks/task_flow_controller.h>
#include <game/progression/tasks/task_manager.h>

namespace {

using game::progression::PopupView;
using game::progression::TaskFlowController;

class TaskFlowTest : public tasks_testing::TasksTest {
protected:
    void Make() {
        root = &engine::Instantiate(*library.FindTemplate("flow"));
        controller = root->GetComponent<TaskFlowController>();
        popup = root->FindChild("Popup")->GetComponent<PopupView>();
        Frame();
    }
    engine::SceneObject& Child(const char* path) const { return *root->FindChild(path); }
    std::string Shown(const char* path) const {
        return Child(path).GetComponent<engine::Text>()->ShownText();
    }
    bool HudShown() const { return Child("Hud").ActiveSelf(); }

    /// Presses OK once the window is up and its appear feedback is over.
    void PressOk() {
        ASSERT_TRUE(FramesUntil([&] { return popup->IsVisible(); }));
        Frames(15); // the 0.2 s appear feedback
        Child("Popup/Window/Ok").GetComponent<engine::Button>()->OnClick.Raise();
    }
    void ReturnToKitchen() {
        ++save->data.amountOfAttempts;
        game::flow::GameManager::OnGameplayScreenClosed.Raise();
        controller->TryClaimTask();
        controller->TryShowPendingRecipeUnlockPopup();
    }
    std::uint64_t Medals() const { return save->data.resources[game::model::ItemUnion(Medal())]; }

    engine::SceneObject* root = nullptr;
    TaskFlowController* controller = nullptr;
    PopupView* popup = nullptr;
};

TEST_F(TaskFlowTest, TheFirstTaskComesOnTheReturnAfterTheSecondRun) {
    Make();
    EXPECT_FALSE(HudShown());
    ReturnToKitchen();
    Frames(3);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(save->data.currentTaskIndex, -1);

    Kill("slime", 5); // kills before the task do not count toward it
    ReturnToKitchen();
    ASSERT_TRUE(FramesUntil([&] { return popup->IsVisible(); }));
    EXPECT_EQ(save->data.currentTaskIndex, 0);
    EXPECT_EQ(save->data.currentTaskBaseline, 5u);
    EXPECT_EQ(Shown("Popup/Window/Title"), "New task");
    EXPECT_EQ(Shown("Popup/Window/Task/Objective"), "Defeat 3 monsters");
    EXPECT_TRUE(controller->IsPopupBusy());

    // The line shows the task once the window has closed.
    PressOk();
    ASSERT_TRUE(FramesUntil([&] { return !controller->IsPopupBusy(); }));
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(Shown("Hud/Description"), "Defeat 3 monsters.");
    EXPECT_EQ(Shown("Hud/Progress"), "0/3");
    ReturnToKitchen(); // a later return gives no second first task
    Frames(3);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(save->data.currentTaskIndex, 0);
}

TEST_F(TaskFlowTest, ACompletedTaskIsClaimedOnceAndLeadsIntoTheNextInTheSameWindow) {
    save->data.currentTaskIndex = 0;
    Make();
    EXPECT_EQ(Shown("Hud/Progress"), "0/3");
    Kill("slime", 2);
    EXPECT_EQ(Shown("Hud/Progress"), "2/3");
    Kill("slime", 2); // complete, with no run in progress: announced at once
    ASSERT_TRUE(FramesUntil([&] { return popup->IsVisible(); }));
    EXPECT_EQ(Shown("Popup/Window/Title"), "Task complete");
    EXPECT_EQ(Shown("Hud/Progress"), "4/3");
    EXPECT_FLOAT_EQ(Child("Hud/Bar").GetComponent<engine::Slider>()->Value(), 1.f);
    Kill("slime"); // the popup shows already: nothing more starts

    PressOk();
    EXPECT_EQ(Medals(), 1u);
    EXPECT_EQ(save->data.currentTaskIndex, 1);
    Frames(3);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_EQ(Shown("Popup/Window/Title"), "New task");
    EXPECT_EQ(Shown("Popup/Window/Task/Objective"), "Defeat 2 slimes{recipeName}");
    EXPECT_FALSE(Child("Popup/Appear").GetComponent<engine::FeedbackPlayer>()->IsPlaying());

    int closed = 0;
    popup->OnTaskPopupClosed.Add(*root, [c = &closed] { ++*c; });
    Child("Popup/Window/Ok").GetComponent<engine::Button>()->OnClick.Raise();
    ASSERT_TRUE(FramesUntil([&] { return !popup->IsVisible(); }));
    Frames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Medals(), 1u);
    EXPECT_EQ(Shown("Hud/Description"), "Defeat 2 slimes{recipeName}.");
    EXPECT_EQ(Shown("Hud/Progress"), "0/2");
}

TEST_F(TaskFlowTest, ClaimingTheLastTaskHidesTheLineAndAFinishedListShowsNothingOnTheNextStart) {
    save->data.currentTaskIndex = 1;
    Kill("slime", 2);
    // Completed just before quitting: announced when the scene starts, once.
    Make();
    ASSERT_TRUE(FramesUntil([&] { return popup->IsVisible(); }));
    EXPECT_EQ(Shown("Popup/Window/Title"), "Task complete");
    PressOk();
    EXPECT_EQ(save->data.currentTaskIndex, 2);
    EXPECT_EQ(Medals(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return !popup->IsVisible(); }));
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(controller->ActiveTask());

    engine::Destroy(*root);
    Frame();
    Make();
    Frames(20);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_FALSE(HudShown());
    ReturnToKitchen();
    Frames(3);
    EXPECT_FALSE(popup->IsVisible());
}

TEST_F(TaskFlowTest, RecipePopupsFollowTheTaskPopupsOneAtATimeAndCloseThemselves) {
    save->data.currentTaskIndex = 0;
    Make();
    const auto& soup = *library.FindAsset<game::model::Recipe>("recipes/soup");
    controller->QueueRecipeUnlockPopup(&soup);
    controller->QueueRecipeUnlockPopup(nullptr);
    controller->QueueRecipeUnlockPopup(&soup);
    Kill("slime", 3);
    ReturnToKitchen();
    ASSERT_TRUE(FramesUntil([&] { return popup->IsVisible(); }));
    EXPECT_EQ(Shown("Popup/Window/Title"), "Task complete");
    PressOk();
    Frames(20);
    EXPECT_EQ(Shown("Popup/Window/Title"), "New task");
    Child("Popup/Window/Ok").GetComponent<engine::Button>()->OnClick.Raise();

    // Each recipe reveals (0.2 s) and closes; the next one follows, then the queue is empty.
    int recipes = 0;
    bool wasShowingRecipe = false;
    for (int frame = 0; frame < 240; ++frame) {
        Frame();
        const bool showingRecipe = popup->IsVisible() && Child("Popup/Window/Recipe").ActiveSelf();
        if (showingRecipe && !wasShowingRecipe) {
            ++recipes;
            EXPECT_EQ(Shown("Popup/Window/Recipe/NameParent/Name"), "soup");
            EXPECT_FALSE(Child("Popup/Window/Ok").ActiveSelf());
        }
        wasShowingRecipe = showingRecipe;
    }
    EXPECT_EQ(recipes, 2);
    EXPECT_FALSE(controller->IsPopupBusy());
}

TEST_F(TaskFlowTest, MovingThePositionPastTheEndLeavesNoTaskToClaim) {
    save->data.currentTaskIndex = 1;
    Make();
    controller->SetCurrentTaskFromIndex(5);
    EXPECT_EQ(save->data.currentTaskIndex, 2);
    EXPECT_FALSE(controller->ActiveTask());
    Kill("slime", 5);
    controller->TryClaimTask();
    Frames(20);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(Medals(), 0u);

    // Completing through a position pays each skipped task and saves.
    save->data.currentTaskIndex = 0;
    controller->SetCurrentTaskFromIndex(0);
    EXPECT_TRUE(controller->CompleteTasksThroughIndex(7));
    EXPECT_EQ(Medals(), 2u);
    EXPECT_EQ(save->data.currentTaskIndex, 2);
    EXPECT_FALSE(controller->CompleteTasksThroughIndex(0));
}

TEST_F(TaskFlowTest, TheHudLinePlaysItsAppearOnceWhenATaskComesAndFollowsTheLocale) {
    Make();
    auto& appear = *Child("Hud/Appear").GetComponent<engine::FeedbackPlayer>();
    ReturnToKitchen();
    ReturnToKitchen();
    EXPECT_FALSE(HudShown());
    PressOk();
    ASSERT_TRUE(FramesUntil([&] { return !controller->IsPopupBusy(); }));
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(appear.IsPlaying());
    Frames(20);
    Kill("slime"); // a refresh of a shown line plays nothing
    EXPECT_FALSE(appear.IsPlaying());

    engine::Localization::Current().SelectLocale("de");
    EXPECT_EQ(Shown("Hud/Description"), "Besiege 3 Monster.");
}

TEST_F(TaskFlowTest, TheDeathScreenBarCountsFromTheRunsStartToNowAndClampsAtTheTarget) {
    save->data.currentTaskIndex = 0;
    Make();
    engine::SceneObject& bar = Child("Bar");
    auto& slider = *Child("Bar/Slider").GetComponent<engine::Slider>();
    Kill("slime");
    game::flow::RunManager::OnRunStarted.Raise(); // no run manager: no run is in progress
    bar.SetActive(false);                         // the end-of-run screen is hidden during the run
    Kill("slime");
    bar.SetActive(true);
    EXPECT_EQ(Shown("Bar/Text"), "Defeat 3 monsters - (1/3)");
    Frames(50); // the 1 s delay
    EXPECT_EQ(Shown("Bar/Text"), "Defeat 3 monsters - (1/3)");
    EXPECT_NEAR(slider.Value(), 1.f / 3.f, 1e-4f);
    Frames(200);
    EXPECT_EQ(Shown("Bar/Text"), "Defeat 3 monsters - (2/3)");
    EXPECT_NEAR(slider.Value(), 2.f / 3.f, 1e-4f);

    // A run that began past the target (the task left unclaimed) counts down to it.
    Kill("slime", 3);
    game::flow::RunManager::OnRunStarted.Raise();
    bar.SetActive(false);
    bar.SetActive(true);
    EXPECT_EQ(Shown("Bar/Text"), "Defeat 3 monsters - (5/3)");
    Frames(250);
    EXPECT_EQ(Shown("Bar/Text"), "Defeat 3 monsters - (3/3)");
    EXPECT_FLOAT_EQ(slider.Value(), 1.f);
}

} // namespace
