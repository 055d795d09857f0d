// PopupView: the one modal window of task and recipe popups, with three faces:
// a task complete (its OK claims the reward), a new task (its OK closes the
// window) and a recipe unlocked (revealed by an animation, closing by itself).
// The task flow controller starts each face as a sequence that it does not
// await and learns through OnTaskPopupClosed that the window closed. Each
// face first waits until the pause menu is closed.
//
// The window is visible while both its own object and `_root` are active in
// the hierarchy; a missing root reads as hidden. Showing activates both,
// hiding deactivates both (which also stops any feedback under them). While a
// task face shows, the window holds one reason of the kitchen input lock. All
// waits run on real time, so the window works while the game is paused.
#pragma once

#include <functional>

#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <engine/text/localized_string.h>
#include <game/progression/tasks/task_definition.h>

namespace engine {
class Button;
class FeedbackPlayer;
class Image;
class Sprite;
class Text;
template <class T>
class Schema;
} // namespace engine

namespace game::model {
class Recipe;
}

namespace game::progression {

class PopupView final : public engine::Component {
public:
    using OkAction = std::function<void()>;

    static constexpr engine::Vector3 VISIBLE_SCALE{1.f, 1.f, 1.f};
    static constexpr engine::Vector3 HIDDEN_SCALE{0.f, 0.f, 0.f};

    static void Describe(engine::Schema<PopupView>& schema);

    bool IsVisible() const noexcept {
        const engine::SceneObject* root = _root.TryGet();
        return root && root->ActiveInHierarchy() && Object().ActiveInHierarchy();
    }
    /// True while the window holds a reason of the kitchen input lock.
    bool IsInputLocked() const noexcept { return _inputLocked; }

    /// Shows the finished task and its reward; OK runs `onOk`.
    void ShowTaskComplete(TaskInstance task, OkAction onOk, float delaySeconds,
                          engine::CancellationToken token);
    /// Shows the next objective; OK closes the window. Replaces a shown complete face in place.
    void ShowNewTask(TaskInstance task, const engine::Sprite* icon, float delaySeconds,
                     engine::CancellationToken token);
    /// Reveals a recipe and closes when the reveal has played; nothing for none.
    void ShowRecipeUnlocked(const model::Recipe* recipe, OkAction onOk, float delaySeconds,
                            engine::CancellationToken token);

    /// Plays the closing feedback, then closes. Dropped while the appear or the
    /// disappear feedback plays.
    engine::Task<> Hide();
    /// Closes at once, without the closing feedback.
    void CloseImmediately();
    /// Hides the window and lets go of its OK action and input hold, playing nothing and raising
    /// nothing: for a window that does not show.
    void CloseSilently();
    /// The OK button's press (bound at creation); ignored while a face is still appearing.
    void OnOkClicked();

    /// Raised each time the window finished closing.
    engine::Event<> OnTaskPopupClosed;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    engine::Task<> TaskCompleteSequence(TaskInstance task, OkAction onOk, float delaySeconds,
                                        engine::CancellationToken token);
    engine::Task<> NewTaskSequence(TaskInstance task, const engine::Sprite* icon, float delaySeconds,
                                   engine::CancellationToken token);
    engine::Task<> RecipeUnlockedSequence(engine::Ref<const model::Recipe> recipe, OkAction onOk,
                                          float delaySeconds, engine::CancellationToken token);
    /// The optional delay, then the wait for the pause menu; true when cancelled.
    engine::Task<bool> WaitToAppear(float delaySeconds, engine::CancellationToken token);

    void ShowWindow();
    void HideWindow();
    void ResetAnimatedState(bool withReveal);
    void StopAnimatedFeedbacks();
    void SetOkButton(bool active, bool interactable);
    void SetTitle(const engine::LocalizedString& title);
    void SetObjective(const TaskInstance& task, const engine::Sprite* icon);
    void SetOkText(const engine::LocalizedString& text);
    void AcquireInputLock();
    void ReleaseInputLock();
    void Closed();

    engine::Ref<engine::SceneObject> _root;
    // Tasks
    engine::Ref<engine::SceneObject> _taskParent;
    engine::Ref<engine::Image> _objectiveIcon;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _objectiveText;
    // New task
    engine::Ref<engine::SceneObject> _newTaskParent;
    engine::Ref<engine::SceneObject> _newTaskCurrencyRewardParent;
    engine::LocalizedString _newTaskString;
    engine::LocalizedString _acceptString;
    // Task complete
    engine::Ref<engine::SceneObject> _taskCompleteCurrencyRewardParent;
    engine::LocalizedString _taskCompleteString;
    engine::LocalizedString _okText;
    // Recipe unlocked
    engine::Ref<engine::SceneObject> _recipeUnlockedParent;
    engine::Ref<engine::SceneObject> _recipeIconParent;
    engine::Ref<engine::SceneObject> _recipeTextParent;
    engine::Ref<engine::Image> _recipeIcon;
    engine::Ref<engine::Text> _recipeName;
    // Interface
    engine::Ref<engine::Button> _okButton;
    engine::Ref<engine::Text> _okButtonText;
    // Feedbacks: the first three are the animated ones.
    engine::Ref<engine::FeedbackPlayer> _feedbackOnAppear;
    engine::Ref<engine::FeedbackPlayer> _feedbackOnDisappear;
    engine::Ref<engine::FeedbackPlayer> _feedbackOnNewRecipe;
    engine::Ref<engine::FeedbackPlayer> _feedbackOnTaskCompleteJingle;
    engine::Ref<engine::FeedbackPlayer> _feedbackOnNewTaskJingle;

    OkAction _onOk;
    bool _inputLocked = false;
};

} // namespace game::progression
