// ReturnToMainMenuButton: in the game scene, saves and goes back to the main
// menu. The press writes the save at once and sets the time scale back to 1
// (the pause menu may have set it to 0), plays the leave feedback to its end and
// then loads the menu's scene. Presses while it leaves are ignored.
//
//   components:
//     ReturnToMainMenuButton: { _feedbackPlayer: Leave }
//     Button: { onClick: [{ target: ., component: ReturnToMainMenuButton, operation: ReturnToMainMenu }] }
#pragma once

#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/feedback/feedback_player.h>
#include <engine/scene/component.h>
#include <engine/tasks/task.h>

namespace game::ui {

class ReturnToMainMenuButton final : public engine::Component {
public:
    static void Describe(engine::Schema<ReturnToMainMenuButton>& schema);

    void ReturnToMainMenu();

private:
    engine::Task<> Leave();

    engine::Ref<engine::FeedbackPlayer> _feedbackPlayer;
    bool _leaving = false;
};

} // namespace game::ui
