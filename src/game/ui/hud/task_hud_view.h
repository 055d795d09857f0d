// TaskHUDView: the always-visible line of the active task: its objective
// sentence, progress and target ("3/10"), a bar, the task's icon and the
// reward marker. It only displays: the task flow controller gives it the
// scene's TaskManager and tells it when to refresh. Without a manager or an
// active task the line hides itself; each time it shows again after being
// hidden it plays `_appearFeedback`.
#pragma once

#include <engine/core/ref.h>
#include <engine/render/sprite.h>
#include <engine/scene/component.h>
#include <engine/scene/scene_object.h>
#include <game/progression/tasks/task_definition.h>

namespace engine {
class FeedbackPlayer;
class Image;
class Slider;
class Text;
template <class T>
class Schema;
} // namespace engine

namespace game::progression {
class TaskManager;
}

namespace game::ui {

class TaskHUDView final : public engine::Component {
public:
    static void Describe(engine::Schema<TaskHUDView>& schema);

    /// Binds the manager and refreshes.
    void SetView(progression::TaskManager* manager);
    /// Binds the manager without refreshing.
    void Bind(progression::TaskManager* manager);
    /// The manager's active task; none without a manager.
    progression::TaskInstance CurrentTask() const;
    /// Redraws from the manager; hides the line without an active task.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }

private:
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Image> _icon;
    /// Given to the icon of a task without one; the icon is hidden then, so it is never seen.
    engine::Sprite _defaultIcon;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::SceneObject> _rewardIcon;
    engine::Ref<engine::SceneObject> _rewardText;
    engine::Ref<engine::FeedbackPlayer> _appearFeedback;
    engine::Ref<progression::TaskManager> _manager;
};

} // namespace game::ui
