#include <engine/content/content_registry.h>
#include <game/progression/skill_tree/skill_tree_types.h>

namespace game::progression {

void RegisterSkillTreeTypes(engine::ContentRegistry& registry) {
    // One line a type.
    static_cast<void>(registry);
}

} // namespace game::progression
