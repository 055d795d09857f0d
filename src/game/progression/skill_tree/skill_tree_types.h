// Registers the authorable types of src/game/progression/skill_tree.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::progression {

void RegisterSkillTreeTypes(engine::ContentRegistry& registry);

} // namespace game::progression
