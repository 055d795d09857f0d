// TaskFlowController: the game scene's one owner of the task progression. It
// decides when the first task is given, which task of the ordered list is
// active (the save's `currentTaskIndex`: -1 not started, 0 to count - 1 the
// active task, count or more all done), when a completed task is announced,
// what a claim pays (one unit of `_rewardResource`), and in which order task
// and recipe-unlocked popups show: one sequence at a time, the next starting
// when the window reports that it closed. It owns the scene's TaskManager and
// drives the HUD line, the popup window and the death-screen bar.
//
// Other screens ask whether the task popup is open (kitchen panels and the
// pause menu refuse to act) and whether a popup sequence runs (tutorials wait,
// and kitchen panels do not open: a started popup shows a frame or more later).
// Completions that arrive during a run (until the move home begins) or while a
// popup shows are ignored; the task stays complete and announces itself on the
// next change of its counter or on the return to the kitchen (TryClaimTask).
// It must be created after the run manager, the pause menu and the kitchen
// panels manager.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include <engine/core/ref.h>
#include <engine/scene/scene_singleton.h>
#include <game/model/content/biome_id.h>
#include <game/progression/tasks/task_definition.h>

namespace engine {
struct Locale;
template <class T>
class Schema;
} // namespace engine

namespace game::model {
class Recipe;
class Resource;
class StatKey;
struct SaveData;
} // namespace game::model

namespace game::ui {
class TaskHUDView;
}

namespace game::progression {

class DeathScreenTaskView;
class PopupView;
class TaskList;
class TaskManager;

class TaskFlowController final : public engine::SceneSingleton<TaskFlowController> {
public:
    static void Describe(engine::Schema<TaskFlowController>& schema);

    TaskFlowController();
    ~TaskFlowController() override;

    static bool HasInstance() noexcept { return Exists(); }
    static bool TryGetInstance(TaskFlowController*& controller) noexcept {
        controller = Instance();
        return controller != nullptr;
    }

    /// The popup window exists and shows.
    bool IsTaskPanelOpen() const;
    /// A popup sequence runs, or the popup window shows.
    bool IsPopupBusy() const { return _popupBusy || IsTaskPanelOpen(); }

    /// A controller exists and its task popup is open.
    static bool IsTaskPanelOpenNow() {
        const TaskFlowController* controller = Instance();
        return controller && controller->IsTaskPanelOpen();
    }
    /// A controller exists and a popup sequence of it runs or shows.
    static bool IsPopupBusyNow() {
        const TaskFlowController* controller = Instance();
        return controller && controller->IsPopupBusy();
    }

    /// The scene's manager; nullptr before creation.
    progression::TaskManager* TaskManager() const noexcept { return _taskManager.get(); }
    const TaskList* OrderedTaskList() const noexcept;
    static model::SaveData* Save() noexcept;
    TaskInstance ActiveTask() const;

    /// Evaluates the active task: a complete one is announced. Called on the return to the kitchen.
    void TryClaimTask();
    /// Queues a recipe to announce later; none is ignored. Shows nothing by itself.
    void QueueRecipeUnlockPopup(const model::Recipe* recipe);
    /// Shows the oldest queued recipe when no popup shows or runs.
    void TryShowPendingRecipeUnlockPopup();

    // Developer operations: they move the task position directly.
    /// The number of tasks when all are done, else the position clamped into the list.
    std::int32_t GetFirstIncompleteTaskIndex() const;
    /// Pays every task from the first incomplete one through `index`, moves past it and saves.
    bool CompleteTasksThroughIndex(std::int32_t index);
    /// Makes the task at `index` active from now; at the end of the list no task is active.
    void SetCurrentTaskFromIndex(std::int32_t index);
    bool CompleteTasksThroughBiome(model::BiomeId biome);
    void CompleteCurrentTask();
    void GrantTaskReward();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void CompleteTaskUI(const TaskInstance& completed);
    void AdvanceToNextTaskAndShowPopup();
    void OnTaskPopupClosed();
    void OnRunStarted();
    void OnStatChanged(const model::StatKey& key);
    void OnLocaleChanged(const engine::Locale& locale);
    void RefreshTaskVisuals();
    void TryInitiateFirstTask();
    void RestoreFromSave();
    /// Plays the window's closing when it shows; otherwise closes it without a sound or an event.
    void ClosePopup();
    void RebindHud();
    void PayReward();
    std::int32_t TaskCount() const noexcept;
    const TaskDefinition* TaskAt(std::int32_t index) const;

    // Config
    engine::Ref<const TaskList> _taskList;
    engine::Ref<const model::Resource> _rewardResource;
    std::int32_t _appearAfterAttemptNumber = 2;
    // Interface
    engine::Ref<ui::TaskHUDView> _hudView;
    engine::Ref<PopupView> _popupView;
    engine::Ref<DeathScreenTaskView> _deathScreenTaskView;

    std::unique_ptr<progression::TaskManager> _taskManager;
    std::deque<engine::Ref<const model::Recipe>> _pendingRecipeUnlockPopups;
    bool _popupBusy = false;
};

} // namespace game::progression
