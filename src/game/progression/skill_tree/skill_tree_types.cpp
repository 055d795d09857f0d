#include <engine/content/content_registry.h>
#include <game/progression/skill_tree/scroll_rect_controller_input.h>
#include <game/progression/skill_tree/skill_tree_types.h>
#include <game/progression/skill_tree/ui_zoom_pinch.h>

namespace game::progression {

void RegisterSkillTreeTypes(engine::ContentRegistry& registry) {
    // One line a type.
    registry.AddComponent<ScrollRectControllerInput>("ScrollRectControllerInput");
    registry.AddComponent<UIZoomPinch>("UIZoomPinch");
}

} // namespace game::progression
