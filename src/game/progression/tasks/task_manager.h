// TaskManager: the one active task of the game scene and its evaluation. The
// task's baseline (its counter's value when it became active) is the save's
// `currentTaskBaseline`, so progress survives a restart; progress is the
// counter minus the baseline, never below 0, and the task is complete once
// progress reaches its target. Counters only grow, so a complete task stays
// complete until it is claimed, and every further change of its counter
// raises TaskCompleted again: whoever listens decides whether to act.
//
// While no task runs because the list is done, the save holds NO_TASK_BASELINE
// in place of a baseline: the list only grows, and a task appended later must
// count from the moment it becomes active, not from the start of the game.
//
// The manager listens to the statistics of the save record current when it is
// made, until Dispose (or its destruction). It has an identity of its own so
// that events drop it and views hold it by Ref; the task flow controller makes
// and owns it.
#pragma once

#include <cstdint>
#include <string>

#include <engine/core/engine_object.h>
#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <game/model/statistics/gameplay_statistics.h>
#include <game/progression/tasks/task_definition.h>

namespace engine {
class Sprite;
}

namespace game::model {
struct SaveData;
}

namespace game::progression {

class TaskManager final : public engine::EngineObject {
public:
    /// Subscribes to the current save's statistics; without a save handler it watches nothing.
    /// The save's baseline while no task is active: nothing ever counts from it.
    static constexpr std::uint64_t NO_TASK_BASELINE = UINT64_MAX;

    TaskManager();
    ~TaskManager() override;
    TaskManager(const TaskManager&) = delete;
    TaskManager& operator=(const TaskManager&) = delete;

    /// Raised with the active task each time it is evaluated as complete.
    engine::Event<const TaskInstance&> TaskCompleted;
    /// Declared for listeners that want to know of added tasks; nothing raises it.
    engine::Event<const TaskInstance&> TaskAdded;

    /// The current save record, or nullptr without a save handler.
    static model::SaveData* Save() noexcept;
    /// Its statistics, or nullptr.
    static model::GameplayStatistics* Stats() noexcept;

    /// The active task with the save's baseline.
    TaskInstance ActiveTask() const noexcept;
    /// Makes the task active with the baseline the save holds, evaluating it when it exists.
    TaskInstance RestoreTask(const TaskDefinition* task);
    /// Makes the task active from now: the save's baseline becomes its counter's value
    /// (NO_TASK_BASELINE without a task).
    TaskInstance SetNewTask(const TaskDefinition* task);
    /// Whether the active task is complete; raises TaskCompleted when it is.
    bool Evaluate();
    /// Ends a complete active task and returns true; otherwise changes nothing. The
    /// baseline in the save stays as it was.
    bool TryClaimReward();
    bool IsActiveTaskComplete() const noexcept;
    /// Progress of the active task; 0 without one.
    std::uint64_t GetProgress() const noexcept;
    /// The instance's kind; TotalEnemiesKilled without a task.
    static model::StatKind GetMode(const TaskInstance& instance) noexcept;

    /// Stops watching the statistics.
    void Dispose() noexcept;

private:
    void OnStatChanged(const model::StatKey& key);

    engine::Ref<const TaskDefinition> _currentTask;
    model::GameplayStatistics* _watched = nullptr;
};

namespace TaskManagerExtensions {
/// The objective sentence; empty without a task.
std::string GetObjectiveText(const TaskInstance& instance);
/// The task's icon; nullptr without a task or without an icon.
const engine::Sprite* GetIcon(const TaskInstance& instance) noexcept;
std::uint64_t GetTarget(const TaskInstance& instance) noexcept;
/// The watched counter minus the baseline, floored at 0; 0 for statistics that are not
/// valid or without a task.
std::uint64_t GetProgress(const TaskInstance& instance, const model::GameplayStatistics* stats) noexcept;
/// A task exists and its progress reaches its target (a target of 0 is complete at once).
bool IsComplete(const TaskInstance& instance, const model::GameplayStatistics* stats) noexcept;
} // namespace TaskManagerExtensions

} // namespace game::progression
