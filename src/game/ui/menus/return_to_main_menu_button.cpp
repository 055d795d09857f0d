/*
 * Saves the game and leaves for the main menu. ReturnToMainMenu does the immediate work in the
 * press itself, then starts Leave, which waits for the feedback before it loads the scene.
 */
#include <memory>

#include <engine/core/time.h>
#include <engine/scene/world.h>
#include <engine/tasks/waits.h>
#include <foundation/feedback/feedback_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/menus/return_to_main_menu_button.h>

namespace game::ui {

namespace {
constexpr int MAIN_MENU_SCENE_INDEX = 0;
}

void ReturnToMainMenuButton::Describe(engine::Schema<ReturnToMainMenuButton>& schema) {
    schema.Field("_feedbackPlayer", &ReturnToMainMenuButton::_feedbackPlayer);
    schema.Operation("ReturnToMainMenu", &ReturnToMainMenuButton::ReturnToMainMenu);
}

void ReturnToMainMenuButton::ReturnToMainMenu() {
    const engine::FeedbackPlayer* feedback = _feedbackPlayer.TryGet();
    // Also once the feedback has ended: the menu's scene is loading then.
    if (_leaving || (feedback && feedback->IsPlaying())) return;
    // Nothing sets this back to false, so one button object leaves at most once.
    _leaving = true;
    if (model::SaveDataHandler* handler = model::SaveDataHandler::Instance()) handler->Save();
    // Done before Leave starts, so that a press from the pause menu does not begin leaving with
    // the clock stopped at 0.
    engine::Time::SetScale(1.f);
    Leave().Forget();
}

engine::Task<> ReturnToMainMenuButton::Leave() {
    if (engine::FeedbackPlayer* feedback = _feedbackPlayer.TryGet())
        co_await foundation::FeedbackExtensions::PlayFeedbacksAsync(*feedback);
    // The lambda below holds its own copy of this pointer, which keeps the operation alive while
    // it is polled.
    const std::shared_ptr<engine::AsyncOperation> load =
        engine::World::Current().Scenes().LoadSceneAsync(MAIN_MENU_SCENE_INDEX);
    // The menu's scene replaces this button's, so the wait ends with it.
    co_await engine::WaitUntil([load] { return load->IsDone(); });
}

} // namespace game::ui
