// The developer operations of the task flow: they move the task position
// directly, paying what the skipped tasks would have paid.
#include <algorithm>

#include <game/flow/game_manager.h>
#include <game/model/save/save_data.h>
#include <game/model/save/save_data_handler.h>
#include <game/progression/tasks/death_screen_task_view.h>
#include <game/progression/tasks/task_flow_controller.h>
#include <game/progression/tasks/task_list.h>
#include <game/progression/tasks/task_manager.h>

namespace game::progression {

std::int32_t TaskFlowController::GetFirstIncompleteTaskIndex() const {
    const model::SaveData* save = Save();
    const std::int32_t count = TaskCount();
    const std::int32_t index = save ? save->currentTaskIndex : -1;
    if (index >= count) return count;
    // Lifts -1 to 0. The inner max matters for an empty list: count - 1 would be -1, and
    // std::clamp is undefined when the upper bound lies below the lower one.
    return std::clamp(index, 0, std::max(count - 1, 0));
}

bool TaskFlowController::CompleteTasksThroughIndex(std::int32_t index) {
    const TaskList* list = _taskList.TryGet();
    if (!list || list->Count() == 0 || !_taskManager) return false;
    index = std::clamp(index, 0, list->Count() - 1);
    const std::int32_t first = GetFirstIncompleteTaskIndex();
    // Also covers a finished list: `first` is then the count, which the clamped index cannot
    // reach.
    if (index < first) return false;

    // The position is set directly below, so the wait for the first task ends here.
    flow::GameManager::OnGameplayScreenClosed.Remove(this, &TaskFlowController::TryInitiateFirstTask);
    // With `first` 1 and `index` 3, positions 1, 2 and 3 pay one unit each and position 4 becomes
    // current. A position whose asset is gone pays nothing.
    for (std::int32_t i = first; i <= index; ++i) {
        if (TaskAt(i)) PayReward();
    }
    SetCurrentTaskFromIndex(index + 1);
    if (model::SaveDataHandler* handler = model::SaveDataHandler::Instance()) handler->Save();
    return true;
}

void TaskFlowController::SetCurrentTaskFromIndex(std::int32_t index) {
    model::SaveData* save = Save();
    if (!save || !_taskManager) return;
    const std::int32_t count = TaskCount();
    // The count itself is a valid position here and stands for all tasks done.
    index = std::clamp(index, 0, count);
    save->currentTaskIndex = index;
    ClosePopup();
    // Past the last task none is active; the old one must not stay payable.
    _taskManager->SetNewTask(index < count ? TaskAt(index) : nullptr);
    RebindHud();
    if (DeathScreenTaskView* bar = _deathScreenTaskView.TryGet()) bar->Bind(_taskManager.get());
}

bool TaskFlowController::CompleteTasksThroughBiome(model::BiomeId biome) {
    const TaskList* list = _taskList.TryGet();
    std::int32_t index = -1;
    if (!list || !list->TryGetLastTaskIndexForBiome(biome, index)) return false;
    return CompleteTasksThroughIndex(index);
}

void TaskFlowController::CompleteCurrentTask() {
    const model::SaveData* save = Save();
    // Without the test for an active task, a position of -1 would be clamped to 0 further on and
    // pay for a task that was never given.
    if (save && ActiveTask()) CompleteTasksThroughIndex(save->currentTaskIndex);
}

void TaskFlowController::GrantTaskReward() {
    PayReward();
}

} // namespace game::progression
