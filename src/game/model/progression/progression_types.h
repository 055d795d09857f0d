// The authorable types of progression: the data asset SkillTree, its records
// Skill and SkillNodeRecord (a skill and its parent index), and the skill enums.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::model {

void RegisterProgressionTypes(engine::ContentRegistry& registry);

} // namespace game::model
