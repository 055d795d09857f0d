#include <engine/content/content_registry.h>
#include <game/progression/progression_types.h>
#include <game/progression/tasks/popup_view.h>
#include <game/progression/tasks/task_flow_controller.h>

namespace game::progression {

void RegisterProgressionTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    registry.AddComponent<PopupView>("PopupView");
    registry.AddComponent<TaskFlowController>("TaskFlowController");
}

} // namespace game::progression
