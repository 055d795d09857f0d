/*
 * Runs the popup's faces as coroutines over one shared window, button and stored OK action. Each
 * sequence waits in WaitToAppear, then activates the window, resets what animations may have
 * changed, and fills in its texts and icons. A press goes through OnOkClicked, which runs the
 * stored action or, without one, Hide. Hide and the end of the recipe reveal both reach
 * CloseImmediately, which clears the state before it raises the closed event. The input hold is
 * guarded by `_inputLocked`, so the several paths that release it give it back once.
 */
#include <utility>

#include <engine/content/schema.h>
#include <engine/feedback/feedback_player.h>
#include <engine/render/field_kind_sprite.h>
#include <engine/tasks/waits.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/graphics/text.h>
#include <foundation/feedback/feedback_extensions.h>
#include <game/model/items/recipe.h>
#include <game/progression/tasks/popup_view.h>
#include <game/progression/tasks/task_manager.h>
#include <game/ui/menus/kitchen_ui_manager.h>
#include <game/ui/menus/pause_menu.h>
#include <game/ui/widgets/auto_select_this_button.h>

namespace game::progression {

namespace {

// A feedback that is not assigned or no longer alive counts as not playing, so it cannot block
// Hide or the OK button.
bool IsPlaying(const engine::Ref<engine::FeedbackPlayer>& feedback) noexcept {
    const engine::FeedbackPlayer* player = feedback.TryGet();
    return player && player->IsPlaying();
}

void Play(const engine::Ref<engine::FeedbackPlayer>& feedback) {
    if (engine::FeedbackPlayer* player = feedback.TryGet()) player->Play();
}

void Stop(const engine::Ref<engine::FeedbackPlayer>& feedback) {
    if (engine::FeedbackPlayer* player = feedback.TryGet()) player->Stop();
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* live = object.TryGet()) live->SetActive(active);
}

void SetScale(const engine::Ref<engine::SceneObject>& object, engine::Vector3 scale) {
    if (engine::SceneObject* live = object.TryGet()) live->Transform().SetLocalScale(scale);
}

/// Shows a localized string that follows the locale.
void SetLocalized(const engine::Ref<engine::Text>& text, const engine::LocalizedString& string) {
    engine::Text* live = text.TryGet();
    if (!live) return;
    live->SetEnabled(true);
    live->SetLocalized(string);
    live->Refresh();
}

/// Shows a text made by code; a locale change leaves it alone.
void SetDirect(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* live = text.TryGet()) live->SetText(std::move(value));
}

} // namespace

void PopupView::Describe(engine::Schema<PopupView>& schema) {
    schema.Field("_root", &PopupView::_root);
    schema.Field("_taskParent", &PopupView::_taskParent);
    schema.Field("_objectiveIcon", &PopupView::_objectiveIcon);
    schema.Field("_titleText", &PopupView::_titleText);
    schema.Field("_objectiveText", &PopupView::_objectiveText);
    schema.Field("_newTaskParent", &PopupView::_newTaskParent);
    schema.Field("_newTaskCurrencyRewardParent", &PopupView::_newTaskCurrencyRewardParent);
    schema.Field("_newTaskString", &PopupView::_newTaskString);
    schema.Field("_acceptString", &PopupView::_acceptString);
    schema.Field("_taskCompleteCurrencyRewardParent", &PopupView::_taskCompleteCurrencyRewardParent);
    schema.Field("_taskCompleteString", &PopupView::_taskCompleteString);
    schema.Field("_okText", &PopupView::_okText);
    schema.Field("_recipeUnlockedParent", &PopupView::_recipeUnlockedParent);
    schema.Field("_recipeIconParent", &PopupView::_recipeIconParent);
    schema.Field("_recipeTextParent", &PopupView::_recipeTextParent);
    schema.Field("_recipeIcon", &PopupView::_recipeIcon);
    schema.Field("_recipeName", &PopupView::_recipeName);
    schema.Field("_okButton", &PopupView::_okButton);
    schema.Field("_okButtonText", &PopupView::_okButtonText);
    schema.Field("_feedbackOnAppear", &PopupView::_feedbackOnAppear);
    schema.Field("_feedbackOnDisappear", &PopupView::_feedbackOnDisappear);
    schema.Field("_feedbackOnNewRecipe", &PopupView::_feedbackOnNewRecipe);
    schema.Field("_feedbackOnTaskCompleteJingle", &PopupView::_feedbackOnTaskCompleteJingle);
    schema.Field("_feedbackOnNewTaskJingle", &PopupView::_feedbackOnNewTaskJingle);
    schema.Operation("OnOkClicked", &PopupView::OnOkClicked);
    schema.Operation("CloseImmediately", &PopupView::CloseImmediately);
}

// The handler is added once per component, not per face; what a press does depends on `_onOk` at
// that moment.
void PopupView::OnCreate() {
    if (engine::Button* button = _okButton.TryGet()) button->OnClick.Add(this, &PopupView::OnOkClicked);
}

// Catches the window being turned off from outside as well as by HideWindow, so the kitchen input
// does not stay held by a popup that is gone.
void PopupView::OnDisable() {
    StopAnimatedFeedbacks();
    ReleaseInputLock();
}

void PopupView::ShowTaskComplete(TaskInstance task, OkAction onOk, float delaySeconds,
                                 engine::CancellationToken token) {
    TaskCompleteSequence(task, std::move(onOk), delaySeconds, std::move(token)).Forget();
}

void PopupView::ShowNewTask(TaskInstance task, const engine::Sprite* icon, float delaySeconds,
                            engine::CancellationToken token) {
    NewTaskSequence(task, icon, delaySeconds, std::move(token)).Forget();
}

void PopupView::ShowRecipeUnlocked(const model::Recipe* recipe, OkAction onOk, float delaySeconds,
                                   engine::CancellationToken token) {
    // Without a recipe no sequence starts, so neither the action runs nor the closed event is
    // raised.
    if (!recipe) return;
    // Held as a Ref across the wait, so the sequence can tell whether the recipe still exists when
    // its turn comes.
    RecipeUnlockedSequence(engine::Ref<const model::Recipe>(recipe), std::move(onOk), delaySeconds,
                           std::move(token))
        .Forget();
}

// Cancellation comes back as true instead of an exception, so callers need only return. A delay of
// zero or less goes straight to the pause menu wait.
engine::Task<bool> PopupView::WaitToAppear(float delaySeconds, engine::CancellationToken token) {
    if (delaySeconds > 0.f && co_await engine::RealDelay(delaySeconds, token).SuppressCancellationThrow())
        co_return true;
    co_return co_await ui::PauseMenuExtensions::WaitUntillClose(
        engine::Ref<ui::PauseMenu>(ui::PauseMenu::Instance()), token)
        .SuppressCancellationThrow();
}

engine::Task<> PopupView::TaskCompleteSequence(TaskInstance task, OkAction onOk, float delaySeconds,
                                               engine::CancellationToken token) {
    StopAnimatedFeedbacks();
    // Whatever face was up goes away before the wait. If the wait is cancelled the window stays
    // hidden and no closed event is raised.
    HideWindow();
    if (co_await WaitToAppear(delaySeconds, token)) co_return;

    _onOk = std::move(onOk);
    // The window is activated before the feedbacks play, since they stop when an object above them
    // is inactive.
    ShowWindow();
    SetOkButton(true, true);
    ResetAnimatedState(false);
    Play(_feedbackOnAppear);
    Play(_feedbackOnTaskCompleteJingle);

    // With no string authored, the title keeps the text it has.
    if (!_taskCompleteString.IsEmpty()) SetLocalized(_titleText, _taskCompleteString);
    SetObjective(task, TaskManagerExtensions::GetIcon(task));
    SetActive(_newTaskParent, false);
    SetActive(_taskCompleteCurrencyRewardParent, true);
    SetOkText(_okText);
    AcquireInputLock();
}

engine::Task<> PopupView::NewTaskSequence(TaskInstance task, const engine::Sprite* icon, float delaySeconds,
                                          engine::CancellationToken token) {
    // The icon belongs to the task's asset; it is looked up again after the wait rather than
    // kept across it.
    const bool wasVisible = IsVisible();
    // Only whether the caller passed an icon is remembered; a null one keeps the icon hidden even
    // if the task has its own.
    const bool hadIcon = icon != nullptr;
    if (!wasVisible) {
        StopAnimatedFeedbacks();
        HideWindow();
    }
    if (co_await WaitToAppear(delaySeconds, token)) co_return;

    StopAnimatedFeedbacks();
    if (wasVisible) {
        ResetAnimatedState(false);
    } else {
        ShowWindow();
        ResetAnimatedState(false);
        Play(_feedbackOnAppear);
    }
    Play(_feedbackOnNewTaskJingle);

    // With no action stored, OK falls through to Hide. Left in place, an action from the face
    // before would run for this task.
    _onOk = nullptr;
    // A press on the complete face left the button not interactable, so it has to be enabled again
    // here.
    SetOkButton(true, true);
    SetLocalized(_titleText, _newTaskString);
    SetObjective(task, hadIcon ? TaskManagerExtensions::GetIcon(task) : nullptr);
    SetActive(_newTaskParent, true);
    SetActive(_newTaskCurrencyRewardParent, true);
    SetActive(_taskCompleteCurrencyRewardParent, false);
    SetOkText(_acceptString);
    // Following a complete face in place, the hold is already taken and this call changes nothing.
    AcquireInputLock();
}

engine::Task<> PopupView::RecipeUnlockedSequence(engine::Ref<const model::Recipe> recipe, OkAction onOk,
                                                 float delaySeconds, engine::CancellationToken token) {
    StopAnimatedFeedbacks();
    HideWindow();
    if (co_await WaitToAppear(delaySeconds, token)) co_return;
    const model::Recipe* live = recipe.TryGet();
    if (!live) {
        // The window is already hidden, but the closed event is still raised so that a listener
        // waiting for this popup can go on.
        Closed();
        co_return;
    }

    _onOk = std::move(onOk);
    ShowWindow();
    ResetAnimatedState(true);
    // Has to come after ResetAnimatedState, which makes the button interactable. This face closes
    // by itself and offers no button.
    SetOkButton(false, false);
    Play(_feedbackOnTaskCompleteJingle);

    const bool hasName = !live->RecipeName().IsEmpty();
    // A recipe without a name hides the objective line; SetObjective turns it on again for the
    // task faces.
    if (engine::Text* objective = _objectiveText.TryGet()) objective->Object().SetActive(hasName);
    if (hasName) SetLocalized(_objectiveText, live->RecipeName());
    SetActive(_newTaskParent, false);
    SetActive(_taskCompleteCurrencyRewardParent, false);
    SetLocalized(_recipeName, live->RecipeName());
    if (engine::Image* image = _recipeIcon.TryGet()) image->SetSprite(live->Icon());

    // The reveal starts a frame later, once the hidden scales are laid out.
    if (co_await engine::NextFrame(token).SuppressCancellationThrow()) co_return;
    if (engine::FeedbackPlayer* reveal = _feedbackOnNewRecipe.TryGet())
        co_await foundation::FeedbackExtensions::PlayFeedbacksAsync(*reveal);

    // Puts the task group and the full scales back, so the next face does not start from the
    // reveal's layout.
    ResetAnimatedState(false);
    SetOkText(_okText);
    CloseImmediately();
}

engine::Task<> PopupView::Hide() {
    // A second call during the closing animation ends here, so one closing does not raise the
    // closed event twice.
    if (IsPlaying(_feedbackOnAppear) || IsPlaying(_feedbackOnDisappear)) co_return;
    if (engine::FeedbackPlayer* disappear = _feedbackOnDisappear.TryGet())
        co_await foundation::FeedbackExtensions::PlayFeedbacksAsync(*disappear);
    CloseImmediately();
}

void PopupView::CloseImmediately() {
    // State is cleared before the event, so a listener may show the next popup from its handler
    // without this close wiping it.
    CloseSilently();
    Closed();
}

void PopupView::CloseSilently() {
    StopAnimatedFeedbacks();
    HideWindow();
    _onOk = nullptr;
    ReleaseInputLock();
}

void PopupView::OnOkClicked() {
    // While the window is still appearing or a recipe is being revealed, the press is dropped and
    // the action kept for a later one.
    if (IsPlaying(_feedbackOnAppear) || IsPlaying(_feedbackOnNewRecipe)) return;
    if (engine::Button* button = _okButton.TryGet()) button->SetInteractable(false);
    // Taken out before it runs, so a second press cannot repeat it and an action that sets a new
    // `_onOk` does not have it cleared afterwards.
    OkAction action = std::exchange(_onOk, nullptr);
    // With an action the window is not closed here: the action decides whether it closes or takes
    // another face.
    if (action)
        action();
    else
        Hide().Forget();
}

void PopupView::Closed() {
    OnTaskPopupClosed.Raise();
}

void PopupView::ShowWindow() {
    SetActive(_root, true);
    Object().SetActive(true);
    Transform().SetLocalScale(VISIBLE_SCALE);
}

void PopupView::HideWindow() {
    SetActive(_root, false);
    Object().SetActive(false);
}

// A feedback stopped halfway can leave scales between their ends, so each face sets them outright.
// With a reveal, the recipe's icon and name start at scale zero for the animation to bring in.
void PopupView::ResetAnimatedState(bool withReveal) {
    Transform().SetLocalScale(VISIBLE_SCALE);
    if (engine::Button* button = _okButton.TryGet()) button->SetInteractable(true);
    SetActive(_taskParent, !withReveal);
    SetActive(_recipeUnlockedParent, withReveal);
    const engine::Vector3 scale = withReveal ? HIDDEN_SCALE : VISIBLE_SCALE;
    SetScale(_recipeIconParent, scale);
    SetScale(_recipeTextParent, scale);
}

// The two jingles are not stopped here, so one begun by a complete face can ring on when a new
// task replaces it in place.
void PopupView::StopAnimatedFeedbacks() {
    Stop(_feedbackOnAppear);
    Stop(_feedbackOnDisappear);
    Stop(_feedbackOnNewRecipe);
}

void PopupView::SetOkButton(bool active, bool interactable) {
    engine::Button* button = _okButton.TryGet();
    if (!button) return;
    button->Object().SetActive(active);
    button->SetInteractable(interactable);
    // A face that replaces another keeps the button enabled, so its own selection on enable does
    // not come again: keys and pads need it selected for every face.
    if (active && interactable) {
        if (auto* select = button->Object().GetComponent<ui::AutoSelectThisButton>()) select->SelectThis();
    }
}

void PopupView::SetObjective(const TaskInstance& task, const engine::Sprite* icon) {
    if (engine::Text* text = _objectiveText.TryGet()) text->Object().SetActive(true);
    SetDirect(_objectiveText, TaskManagerExtensions::GetObjectiveText(task));
    if (engine::Image* image = _objectiveIcon.TryGet()) {
        // A null icon hides the image, or the picture of an earlier task would remain.
        image->Object().SetActive(icon != nullptr);
        if (icon) image->SetSprite(*icon);
    }
}

void PopupView::SetOkText(const engine::LocalizedString& text) {
    SetLocalized(_okButtonText, text);
}

void PopupView::AcquireInputLock() {
    // One window counts as one reason at most. Without a kitchen manager the flag stays false, so
    // a later release subtracts nothing.
    if (_inputLocked) return;
    ui::KitchenUIManager* panels = ui::KitchenUIManager::Instance();
    if (!panels) return;
    panels->SetInputDisablingCounter(panels->InputDisablingCounter() + 1);
    _inputLocked = true;
}

void PopupView::ReleaseInputLock() {
    if (!_inputLocked) return;
    if (ui::KitchenUIManager* panels = ui::KitchenUIManager::Instance()) {
        // From 2, the count drops to 1; with the upgrade screen up it stays there, otherwise the
        // next step clears it to 0. The test against zero keeps it from going negative if it was
        // reset elsewhere.
        if (panels->InputDisablingCounter() > 0)
            panels->SetInputDisablingCounter(panels->InputDisablingCounter() - 1);
        // Nothing else should hold the input once the window and the upgrade screen are gone.
        if (!panels->IsUpgradeScreenActive() && panels->InputDisablingCounter() > 0)
            panels->SetInputDisablingCounter(0);
    }
    // Cleared even when the manager is gone, so the next face can take a hold on a new one.
    _inputLocked = false;
}

} // namespace game::progression
