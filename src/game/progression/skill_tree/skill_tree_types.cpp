/*
 * Registers the skill tree's components and view pools, along with the motion settings, under the
 * names by which content knows them.
 */
#include <engine/content/content_registry.h>
#include <foundation/tween/motion_settings.h>
#include <game/progression/skill_tree/parent_arrow.h>
#include <game/progression/skill_tree/scroll_rect_controller_input.h>
#include <game/progression/skill_tree/skill_one_shot_effects.h>
#include <game/progression/skill_tree/skill_tree_animations.h>
#include <game/progression/skill_tree/skill_tree_screen.h>
#include <game/progression/skill_tree/skill_tree_types.h>
#include <game/progression/skill_tree/skill_view.h>
#include <game/progression/skill_tree/ui_zoom_pinch.h>

namespace game::progression {

void RegisterSkillTreeTypes(engine::ContentRegistry& registry) {
    // One line a type.
    registry.AddComponent<ParentArrow>("ParentArrow");
    registry.AddComponent<SkillView>("SkillView");
    // The motion settings come from the foundation library, which registers its own types through
    // this call.
    foundation::RegisterMotionSettingsTypes(registry);
    // The two pools are registered as records rather than components, because they are values held
    // in fields of the screen, not parts attached to an object.
    registry.AddRecord<SkillTree::SkillViewPool>("SkillViewPool");
    // The registered name differs from the C++ alias ArrowViewPool.
    registry.AddRecord<SkillTree::ArrowViewPool>("ParentArrowPool");
    registry.AddComponent<SkillOneShotEffects>("SkillOneShotEffects");
    // The authored tree of the model already has the name "SkillTree".
    registry.AddComponent<SkillTree>("SkillTreeScreen");
    registry.AddComponent<SkillTreeAnimations>("SkillTreeAnimations");
    registry.AddComponent<ScrollRectControllerInput>("ScrollRectControllerInput");
    registry.AddComponent<UIZoomPinch>("UIZoomPinch");
}

} // namespace game::progression
