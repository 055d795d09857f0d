/*
 * Enters the progression types in the content registry, adding the popup view and the task flow
 * controller directly and leaving tasks and the skill tree to the registration functions of their
 * own subfolders.
 */
#include <engine/content/content_registry.h>
#include <game/progression/progression_types.h>
#include <game/progression/skill_tree/skill_tree_types.h>
#include <game/progression/tasks/popup_view.h>
#include <game/progression/tasks/task_flow_controller.h>
#include <game/progression/tasks/tasks_types.h>

namespace game::progression {

void RegisterProgressionTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    registry.AddComponent<PopupView>("PopupView");
    registry.AddComponent<TaskFlowController>("TaskFlowController");
    RegisterTaskTypes(registry);
    RegisterSkillTreeTypes(registry);
}

} // namespace game::progression
