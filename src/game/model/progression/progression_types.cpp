/*
 * Registers the skill tree's types with the content registry and defines the extra check that a
 * skill's content must pass. The check limits the number of levels, and the FieldKind
 * specialization ties Skill to the checked kind of record.
 */
#include <string>

#include <engine/content/content_registry.h>
#include <game/model/checked_record_kind.h>
#include <game/model/progression/progression_types.h>
#include <game/model/progression/skill.h>

namespace game::model {

// A level beyond what the save's byte can count could never be bought.
std::optional<FieldProblem> ContentProblem(const Skill& skill) {
    // Exactly MAX_LEVELS entries still pass; one more gives a problem that names the field and
    // both numbers.
    if (skill.costPerLevel.size() <= Skill::MAX_LEVELS) return std::nullopt;
    return FieldProblem{"costPerLevel",
                        "a skill has at most " + std::to_string(Skill::MAX_LEVELS) + " levels, not " +
                            std::to_string(skill.costPerLevel.size()),
                        Skill::MAX_LEVELS};
}

} // namespace game::model

// The language requires this specialization to be declared before anything instantiates FieldKind
// for Skill, so it must stay above the registration below.
template <>
struct engine::FieldKind<game::model::Skill> : game::model::CheckedRecordKind<game::model::Skill> {};

namespace game::model {

void RegisterProgressionTypes(engine::ContentRegistry& registry) {
    registry.AddEnum<SkillConnectionShape>(
        "SkillConnectionShape",
        {{"Circular", SkillConnectionShape::Circular}, {"Straight", SkillConnectionShape::Straight}});
    registry.AddEnum<SkillPlannedBiomeStage>("SkillPlannedBiomeStage",
                                             {{"None", SkillPlannedBiomeStage::None},
                                              {"Biome1", SkillPlannedBiomeStage::Biome1},
                                              {"Biome2", SkillPlannedBiomeStage::Biome2},
                                              {"Biome3", SkillPlannedBiomeStage::Biome3},
                                              {"Biome4", SkillPlannedBiomeStage::Biome4}});
    registry.AddRecord<Skill>("Skill");
    // Content knows the nested C++ type by this string, so the struct can be renamed freely, but a
    // changed string no longer matches content that names it.
    registry.AddRecord<SkillTree::NodeInternal>("SkillNodeRecord");
    registry.AddDataAsset<SkillTree>("SkillTree");
}

} // namespace game::model
