#include <engine/content/content_registry.h>
#include <game/progression/skill_tree/parent_arrow.h>
#include <game/progression/skill_tree/skill_tree_types.h>
#include <game/progression/skill_tree/skill_view.h>

namespace game::progression {

void RegisterSkillTreeTypes(engine::ContentRegistry& registry) {
    // One line a type.
    registry.AddComponent<ParentArrow>("ParentArrow");
    registry.AddComponent<SkillView>("SkillView");
}

} // namespace game::progression
