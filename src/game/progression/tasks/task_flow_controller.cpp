/*
 * Takes the tasks from the saved position to the popups. Creation wires the events and restores
 * the position; a complete task then raises TaskCompleted, confirming its popup claims, pays and
 * advances, and the window's closing event lets the next popup start. `_popupBusy` keeps the
 * sequences apart: it is set before a show call and cleared in OnTaskPopupClosed. The position
 * lives in the save and the active task in the TaskManager, so the two have to move together.
 */
#include <string>

#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/text/localization.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/recipe.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/progression/tasks/death_screen_task_view.h>
#include <game/progression/tasks/popup_view.h>
#include <game/progression/tasks/task_flow_controller.h>
#include <game/progression/tasks/task_list.h>
#include <game/progression/tasks/task_manager.h>
#include <game/ui/hud/task_hud_view.h>
#include <game/ui/menus/pause_menu.h>

namespace game::progression {

void TaskFlowController::Describe(engine::Schema<TaskFlowController>& schema) {
    schema.Field("_taskList", &TaskFlowController::_taskList);
    schema.Field("_rewardResource", &TaskFlowController::_rewardResource);
    schema.Field("_appearAfterAttemptNumber", &TaskFlowController::_appearAfterAttemptNumber).AtLeast(0);
    schema.Field("_hudView", &TaskFlowController::_hudView);
    schema.Field("_popupView", &TaskFlowController::_popupView);
    schema.Field("_deathScreenTaskView", &TaskFlowController::_deathScreenTaskView);
    schema.Operation("TryClaimTask", &TaskFlowController::TryClaimTask);
    schema.Operation("CompleteCurrentTask", &TaskFlowController::CompleteCurrentTask);
    schema.Operation("GrantTaskReward", &TaskFlowController::GrantTaskReward);
}

// Constructor and destructor are defined here, where TaskManager is a complete type; the header
// only declares it, and the unique_ptr needs the full type to delete it.
TaskFlowController::TaskFlowController() = default;
TaskFlowController::~TaskFlowController() = default;

bool TaskFlowController::IsTaskPanelOpen() const {
    const PopupView* view = _popupView.TryGet();
    return view && view->IsVisible();
}

const TaskList* TaskFlowController::OrderedTaskList() const noexcept {
    return _taskList.TryGet();
}

model::SaveData* TaskFlowController::Save() noexcept {
    return progression::TaskManager::Save();
}

TaskInstance TaskFlowController::ActiveTask() const {
    return _taskManager ? _taskManager->ActiveTask() : TaskInstance();
}

std::int32_t TaskFlowController::TaskCount() const noexcept {
    const TaskList* list = _taskList.TryGet();
    return list ? list->Count() : 0;
}

// Answers nullptr outside the list, so TaskList's operator[], which throws there, is not reached
// with a bad index.
const TaskDefinition* TaskFlowController::TaskAt(std::int32_t index) const {
    const TaskList* list = _taskList.TryGet();
    return list && index >= 0 && index < list->Count() ? (*list)[index] : nullptr;
}

void TaskFlowController::OnCreate() {
    // The namespace is spelled out because inside this class plain TaskManager finds the accessor
    // method, which cannot serve as a type argument.
    _taskManager = std::make_unique<progression::TaskManager>();
    // Subscribed before RestoreFromSave: restoring evaluates the task, and one that is already
    // complete raises TaskCompleted from within that call.
    _taskManager->TaskCompleted.Add(this, &TaskFlowController::CompleteTaskUI);

    if (PopupView* popup = _popupView.TryGet())
        popup->OnTaskPopupClosed.Add(this, &TaskFlowController::OnTaskPopupClosed);
    engine::Localization::Current().OnLocaleChanged.Add(this, &TaskFlowController::OnLocaleChanged);
    flow::RunManager::OnRunStarted.Add(this, &TaskFlowController::OnRunStarted);
    if (model::GameplayStatistics* stats = progression::TaskManager::Stats())
        stats->StatChanged().Add(this, &TaskFlowController::OnStatChanged);

    RestoreFromSave();
    // Binds the HUD also when restoring led to no completion popup, for instance with no task
    // active.
    RebindHud();
}

void TaskFlowController::RestoreFromSave() {
    const model::SaveData* save = Save();
    // Without a save the position counts as -1, as before the first task. With 3 tasks, a saved 3
    // closes the popup, -1 waits for the gameplay screen to close, and 0 to 2 bring a task back.
    const std::int32_t index = save ? save->currentTaskIndex : -1;
    if (index >= TaskCount()) {
        ClosePopup();
    } else if (index < 0) {
        flow::GameManager::OnGameplayScreenClosed.Add(this, &TaskFlowController::TryInitiateFirstTask);
    } else {
        // An index of 0 or more can only come from a save, which is why `save` is read below
        // without a test of its own.
        const TaskDefinition* task = TaskAt(index);
        if (!task)
            engine::Log::Warning("The task list has no task at position " + std::to_string(index) +
                                 "; no task is active.");
        // A task that the grown list reached after all others were done starts counting now;
        // otherwise everything the player ever did would complete it at once.
        if (task && save->currentTaskBaseline == TaskManager::NO_TASK_BASELINE)
            _taskManager->SetNewTask(task);
        else
            _taskManager->RestoreTask(task);
        // A task completed just before the game was closed announces itself now; restoring
        // evaluates once already, and the popup it starts keeps the second from showing again.
        _taskManager->Evaluate();
    }
}

void TaskFlowController::ClosePopup() {
    PopupView* popup = _popupView.TryGet();
    if (!popup) return;
    // A window that does not show has nothing to play its closing for, nor anyone to tell.
    if (popup->IsVisible())
        popup->Hide().Forget();
    else
        popup->CloseSilently();
}

void TaskFlowController::OnDestroy() {
    if (PopupView* popup = _popupView.TryGet())
        popup->OnTaskPopupClosed.Remove(this, &TaskFlowController::OnTaskPopupClosed);
    if (_taskManager) {
        _taskManager->TaskCompleted.Remove(this, &TaskFlowController::CompleteTaskUI);
        if (model::GameplayStatistics* stats = progression::TaskManager::Stats())
            stats->StatChanged().Remove(this, &TaskFlowController::OnStatChanged);
        // The manager's destructor calls Dispose as well; by then nothing is watched and that
        // second call returns at once.
        _taskManager->Dispose();
        _taskManager.reset();
    }
    // Still subscribed if the first task was never given, since TryInitiateFirstTask removes
    // itself only once it gives it.
    flow::GameManager::OnGameplayScreenClosed.Remove(this, &TaskFlowController::TryInitiateFirstTask);
    flow::RunManager::OnRunStarted.Remove(this, &TaskFlowController::OnRunStarted);
    engine::Localization::Current().OnLocaleChanged.Remove(this, &TaskFlowController::OnLocaleChanged);
}

void TaskFlowController::TryClaimTask() {
    // The result is not needed: a complete task reaches CompleteTaskUI through TaskCompleted, and
    // that method decides whether a popup may show.
    if (_taskManager) _taskManager->Evaluate();
}

void TaskFlowController::QueueRecipeUnlockPopup(const model::Recipe* recipe) {
    if (recipe) _pendingRecipeUnlockPopups.emplace_back(recipe);
}

void TaskFlowController::TryShowPendingRecipeUnlockPopup() {
    PopupView* popup = _popupView.TryGet();
    if (!popup || _pendingRecipeUnlockPopups.empty() || _popupBusy || IsTaskPanelOpen()) return;
    // Taken off the queue before it is shown, so the closing event finds the next recipe and not
    // this one again. With a missing recipe followed by a present one, the first pass ends in
    // OnTaskPopupClosed, which calls this method again for the second.
    const engine::Ref<const model::Recipe> recipe = _pendingRecipeUnlockPopups.front();
    _pendingRecipeUnlockPopups.pop_front();
    _popupBusy = true;
    popup->ShowRecipeUnlocked(recipe.TryGet(), nullptr, 0.f, popup->DestructionToken());
    // A recipe asset gone meanwhile starts nothing; the queue goes on.
    if (!recipe) OnTaskPopupClosed();
}

void TaskFlowController::CompleteTaskUI(const TaskInstance& completed) {
    if (!_taskManager || !_taskManager->ActiveTask() || !completed) return;
    // A run that has ended still counts kills and pickups in flight until the move home begins;
    // a popup then would cover the end-of-run screen. The return to the kitchen announces it.
    const flow::RunManager* run = flow::RunManager::Instance();
    const bool inDungeon = run && (run->RoundInProgress() || run->IsExitingDungeon());
    if (inDungeon || _popupBusy || IsTaskPanelOpen()) return;
    PopupView* popup = _popupView.TryGet();
    if (!popup) return;

    RebindHud();
    // At the scene's start the pause menu may not be there yet: then no panel is open either.
    if (ui::PauseMenu* menu = ui::PauseMenu::Instance()) menu->TryClosingCurrentlyActivePanel();
    // From here until the window closes, further TaskCompleted events are turned away by the test
    // above; each later change of the counter raises one.
    _popupBusy = true;
    // The callback holds a Ref instead of `this`, because the player may confirm after the
    // controller is gone; TryGet then gives nullptr and nothing is claimed.
    const engine::Ref<TaskFlowController> self(this);
    popup->ShowTaskComplete(
        completed,
        [self] {
            if (TaskFlowController* controller = self.TryGet()) controller->AdvanceToNextTaskAndShowPopup();
        },
        0.f, popup->DestructionToken());
}

// Reached from the confirmed completion popup and from TryInitiateFirstTask. In the second case no
// task is active, so the claim below fails, nothing is paid and the position stays at 0.
void TaskFlowController::AdvanceToNextTaskAndShowPopup() {
    model::SaveData* save = Save();
    if (!_taskManager || !save) {
        // The OK that led here left its button off and the input held: let the player go on.
        engine::Log::Warning("The task popup has no save to claim its task in; it closes.");
        ClosePopup();
        return;
    }
    // A successful claim clears the active task before the payment, so one completion is paid
    // once.
    if (_taskManager->TryClaimReward()) {
        PayReward();
        model::SaveDataExtensions::IncreaseCurrentTaskIndex(*save);
    }
    // Read after the increase, because it selects the next task; with 3 tasks, a position of 3
    // means that the list is done.
    const std::int32_t index = save->currentTaskIndex;
    if (index >= TaskCount()) {
        // This also stores NO_TASK_BASELINE, which RestoreFromSave looks for when the list has
        // grown since.
        _taskManager->SetNewTask(nullptr);
        RebindHud();
        ClosePopup();
        return;
    }
    if (index < 0) return;

    const TaskInstance active = _taskManager->SetNewTask(TaskAt(index));
    PopupView* popup = _popupView.TryGet();
    if (!popup) return;
    // Already set when a completion popup led here, but not when the first task is given.
    _popupBusy = true;
    popup->ShowNewTask(active, TaskManagerExtensions::GetIcon(active), 0.f, popup->DestructionToken());
}

void TaskFlowController::OnTaskPopupClosed() {
    // Cleared first, because TryShowPendingRecipeUnlockPopup returns while it is set.
    _popupBusy = false;
    RebindHud();
    TryShowPendingRecipeUnlockPopup();
}

void TaskFlowController::OnRunStarted() {
    if (DeathScreenTaskView* bar = _deathScreenTaskView.TryGet()) bar->Bind(_taskManager.get());
}

// The key is unused: a change of any counter refreshes the line, not just the active task's. A
// hidden line is skipped here, while a change of locale refreshes it either way.
void TaskFlowController::OnStatChanged(const model::StatKey& /*key*/) {
    ui::TaskHUDView* hud = _hudView.TryGet();
    if (hud && hud->Object().ActiveInHierarchy()) hud->Refresh();
}

void TaskFlowController::OnLocaleChanged(const engine::Locale& /*locale*/) {
    RefreshTaskVisuals();
}

void TaskFlowController::RefreshTaskVisuals() {
    if (ui::TaskHUDView* hud = _hudView.TryGet()) hud->Refresh();
}

void TaskFlowController::TryInitiateFirstTask() {
    model::SaveData* save = Save();
    if (!save || !_taskManager) return;
    // With the default of 2, a save with 1 attempt returns here and stays subscribed, so the next
    // closing of the gameplay screen asks again; with 2 it goes on.
    if (static_cast<std::int64_t>(save->amountOfAttempts) < _appearAfterAttemptNumber) return;
    if (_taskManager->ActiveTask()) return;
    flow::GameManager::OnGameplayScreenClosed.Remove(this, &TaskFlowController::TryInitiateFirstTask);
    // The position must leave -1 first, since AdvanceToNextTaskAndShowPopup returns on a negative
    // index.
    save->currentTaskIndex = 0;
    AdvanceToNextTaskAndShowPopup();
}

void TaskFlowController::RebindHud() {
    if (ui::TaskHUDView* hud = _hudView.TryGet()) hud->SetView(_taskManager.get());
}

// Pays one unit per call, so skipping several tasks calls it once for each. Without a reward
// resource nothing is paid, but the task still advances.
void TaskFlowController::PayReward() {
    if (const model::Resource* reward = _rewardResource.TryGet())
        model::PlayerInventory::TryAddAndReveal(*reward, 1);
}

} // namespace game::progression
