/*
 * Copies the bound manager's active task into texts, icon and bar. Nothing here subscribes to the
 * manager: data is pulled in Refresh, which runs from SetView, on enable, or when called from
 * outside, so a change in progress stays unseen until then. Bind alone leaves the old content on
 * screen.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/feedback/feedback_player.h>
#include <engine/render/field_kind_sprite.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/graphics/text.h>
#include <game/progression/tasks/task_manager.h>
#include <game/progression/tasks/task_objective_text.h>
#include <game/ui/hud/task_hud_view.h>

namespace game::ui {

void TaskHUDView::Describe(engine::Schema<TaskHUDView>& schema) {
    schema.Field("_descriptionText", &TaskHUDView::_descriptionText);
    schema.Field("_progressText", &TaskHUDView::_progressText);
    schema.Field("_icon", &TaskHUDView::_icon);
    schema.Field("_defaultIcon", &TaskHUDView::_defaultIcon);
    schema.Field("_slider", &TaskHUDView::_slider);
    schema.Field("_rewardIcon", &TaskHUDView::_rewardIcon);
    schema.Field("_rewardText", &TaskHUDView::_rewardText);
    schema.Field("_appearFeedback", &TaskHUDView::_appearFeedback);
    schema.Operation("Refresh", &TaskHUDView::Refresh);
}

void TaskHUDView::SetView(progression::TaskManager* manager) {
    Bind(manager);
    Refresh();
}

// Replaces the earlier manager; after binding null, the next Refresh hides the line.
void TaskHUDView::Bind(progression::TaskManager* manager) {
    _manager = engine::Ref<progression::TaskManager>(manager);
}

progression::TaskInstance TaskHUDView::CurrentTask() const {
    const progression::TaskManager* manager = _manager.TryGet();
    // The default instance tests false in Refresh, so a missing manager and a missing task take
    // the same path.
    return manager ? manager->ActiveTask() : progression::TaskInstance();
}

void TaskHUDView::Refresh() {
    namespace extensions = progression::TaskManagerExtensions;
    const progression::TaskManager* manager = _manager.TryGet();
    const progression::TaskInstance task = CurrentTask();
    if (!manager || !task) {
        Object().SetActive(false);
        return;
    }
    // A refresh of a line that is already active skips this block, so progress updates do not
    // replay the feedback.
    if (!Object().ActiveSelf()) {
        Object().SetActive(true);
        if (engine::FeedbackPlayer* appear = _appearFeedback.TryGet()) appear->Play();
    }

    const std::uint64_t progress = manager->GetProgress();
    const std::uint64_t target = extensions::GetTarget(task);
    // Null means the task has no icon of its own.
    const engine::Sprite* icon = extensions::GetIcon(task);

    if (engine::Text* description = _descriptionText.TryGet())
        description->SetText(extensions::GetObjectiveText(task) + ".");
    if (engine::Text* numbers = _progressText.TryGet())
        numbers->SetText(progression::TaskObjectiveText::BuildProgressText(progress, target));
    if (engine::Image* image = _icon.TryGet()) {
        image->SetSprite(icon ? *icon : _defaultIcon);
        image->Object().SetActive(icon != nullptr);
    }
    if (engine::Slider* slider = _slider.TryGet()) {
        // A target of 0 gives an empty bar and avoids the division. Otherwise 3 of 10 gives 0.3,
        // and 12 of 10 is capped at 1. The division is done in double because a float cannot hold
        // large 64-bit counts exactly.
        const float ratio = target == 0 ? 0.f
                                        : std::min(1.f, static_cast<float>(static_cast<double>(progress) /
                                                                           static_cast<double>(target)));
        // Sets the bar without raising the slider's change notification, since this is display and
        // not input.
        slider->SetValueWithoutNotify(ratio);
    }
    // Shown for whichever task is active; nothing about the reward is read from the task.
    if (engine::SceneObject* reward = _rewardIcon.TryGet()) reward->SetActive(true);
    if (engine::SceneObject* reward = _rewardText.TryGet()) reward->SetActive(true);
}

} // namespace game::ui
