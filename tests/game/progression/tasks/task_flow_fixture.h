// The task fixture with the template "flow" (or one made from it: flow_grown over
// a list with a task appended, flow_gap over one with a task missing) made: the
// controller, its HUD line, popup window and death-screen bar, and ways to play
// them as a player would.
// The popup's task-complete jingle counts its plays, one per announcement.
#pragma once

#include <cstdint>
#include <string>

#include "tasks_fixture.h"

#include <engine/feedback/feedback_player.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/graphics/text.h>
#include <game/flow/game_manager.h>
#include <game/model/items/item_union.h>
#include <game/progression/tasks/popup_view.h>
#include <game/progression/tasks/task_flow_controller.h>

namespace tasks_testing {

/// Counts the plays of the player it is added to.
class CountPlays final : public engine::FeedbackStepOf<CountPlays> {
public:
    explicit CountPlays(int& plays)
        : _plays(&plays) {}

private:
    void OnPlay(engine::FeedbackPlayer& /*player*/, const engine::FeedbackPlay& /*play*/) override {
        ++*_plays;
    }
    int* _plays;
};

class TaskFlowTest : public TasksTest {
protected:
    void Make(const char* flow = "flow") {
        root = &engine::Instantiate(*library.FindTemplate(flow));
        controller = root->GetComponent<game::progression::TaskFlowController>();
        popup = root->FindChild("Popup")->GetComponent<game::progression::PopupView>();
        // A face shows at the earliest in the next frame, so no announcement is missed.
        Child("Popup/CompleteJingle")
            .GetComponent<engine::FeedbackPlayer>()
            ->EditSteps()
            .Add(CountPlays(taskCompleteFaces));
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
    game::progression::TaskFlowController* controller = nullptr;
    game::progression::PopupView* popup = nullptr;
    int taskCompleteFaces = 0;
};

} // namespace tasks_testing
