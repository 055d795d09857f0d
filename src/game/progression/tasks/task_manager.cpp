/*
 * Measures the active task against the save's counters and raises TaskCompleted once the target is
 * reached. A change of the watched counter leads through OnStatChanged and Evaluate to the event;
 * TryClaimReward then ends the task and SetNewTask starts the next count. The task is held here
 * but its baseline in the save, so ActiveTask joins the two afresh on each call.
 */
#include <engine/render/sprite.h>
#include <game/model/save/save_data_handler.h>
#include <game/progression/tasks/task_manager.h>
#include <game/progression/tasks/task_objective_text.h>

namespace game::progression {

TaskManager::TaskManager() {
    _watched = Stats();
    if (_watched) _watched->StatChanged().Add(this, &TaskManager::OnStatChanged);
}

TaskManager::~TaskManager() {
    Dispose();
}

model::SaveData* TaskManager::Save() noexcept {
    model::SaveDataHandler* handler = model::SaveDataHandler::Instance();
    return handler ? &handler->data : nullptr;
}

model::GameplayStatistics* TaskManager::Stats() noexcept {
    model::SaveData* save = Save();
    return save ? &save->gameplayStatistics : nullptr;
}

TaskInstance TaskManager::ActiveTask() const noexcept {
    const model::SaveData* save = Save();
    return TaskInstance(_currentTask.TryGet(), save ? save->currentTaskBaseline : 0);
}

TaskInstance TaskManager::RestoreTask(const TaskDefinition* task) {
    // Stored before evaluating, because Evaluate and the listeners it calls read the task through
    // ActiveTask.
    _currentTask = engine::Ref<const TaskDefinition>(task);
    if (task) Evaluate();
    return ActiveTask();
}

TaskInstance TaskManager::SetNewTask(const TaskDefinition* task) {
    // The new baseline must be in the save before RestoreTask evaluates. With the counter at 50
    // and a target of 20, progress starts at 0 and the task completes at 70; against an older
    // baseline of 10 it would be complete at once.
    if (model::SaveData* save = Save()) {
        const model::GameplayStatistics& stats = save->gameplayStatistics;
        if (!task)
            save->currentTaskBaseline = NO_TASK_BASELINE;
        else
            save->currentTaskBaseline = stats.Valid() ? stats[task->BuildKey()] : 0;
    }
    return RestoreTask(task);
}

bool TaskManager::Evaluate() {
    if (!IsActiveTaskComplete()) return false;
    // The instance is a temporary that lives only for this raise, so a listener that needs it
    // later has to copy it.
    TaskCompleted.Raise(ActiveTask());
    return true;
}

bool TaskManager::TryClaimReward() {
    if (!IsActiveTaskComplete()) return false;
    // With no task left, IsActiveTaskComplete is false and a second claim fails.
    _currentTask = {};
    return true;
}

bool TaskManager::IsActiveTaskComplete() const noexcept {
    return TaskManagerExtensions::IsComplete(ActiveTask(), Stats());
}

std::uint64_t TaskManager::GetProgress() const noexcept {
    return TaskManagerExtensions::GetProgress(ActiveTask(), Stats());
}

model::StatKind TaskManager::GetMode(const TaskInstance& instance) noexcept {
    const TaskDefinition* task = instance.Task();
    return task ? task->Stat() : model::StatKind::TotalEnemiesKilled;
}

void TaskManager::Dispose() noexcept {
    // Makes repeated calls harmless, which the destructor relies on after an explicit Dispose.
    if (!_watched) return;
    // The record may have been replaced by a load; only the one subscribed to is left.
    if (model::GameplayStatistics* stats = Stats(); stats == _watched)
        _watched->StatChanged().Remove(this, &TaskManager::OnStatChanged);
    _watched = nullptr;
}

void TaskManager::OnStatChanged(const model::StatKey& key) {
    const TaskDefinition* task = _currentTask.TryGet();
    if (task && task->BuildKey() == key) Evaluate();
}

namespace TaskManagerExtensions {

std::string GetObjectiveText(const TaskInstance& instance) {
    return TaskObjectiveText::BuildObjectiveText(instance.Task());
}

const engine::Sprite* GetIcon(const TaskInstance& instance) noexcept {
    const TaskDefinition* task = instance.Task();
    return task && task->Icon() ? &task->Icon() : nullptr;
}

std::uint64_t GetTarget(const TaskInstance& instance) noexcept {
    const TaskDefinition* task = instance.Task();
    return task ? task->Target() : 0;
}

std::uint64_t GetProgress(const TaskInstance& instance, const model::GameplayStatistics* stats) noexcept {
    const TaskDefinition* task = instance.Task();
    if (!task || !stats || !stats->Valid()) return 0;
    const std::uint64_t value = (*stats)[task->BuildKey()];
    // Compared before subtracting, because an unsigned difference would wrap: a value of 5 with a
    // baseline of 8 gives 0. NO_TASK_BASELINE, the largest value, gives 0 for the same reason.
    return value > instance.baseline ? value - instance.baseline : 0;
}

bool IsComplete(const TaskInstance& instance, const model::GameplayStatistics* stats) noexcept {
    // The instance is tested first: without a task both progress and target are 0, and 0 >= 0
    // would read as complete.
    return instance && GetProgress(instance, stats) >= GetTarget(instance);
}

} // namespace TaskManagerExtensions

} // namespace game::progression
