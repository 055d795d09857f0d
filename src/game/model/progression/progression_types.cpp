#include <engine/content/content_registry.h>
#include <game/model/progression/progression_types.h>
#include <game/model/progression/skill.h>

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
    registry.AddRecord<SkillTree::NodeInternal>("SkillNodeRecord");
    registry.AddDataAsset<SkillTree>("SkillTree");
}

} // namespace game::model
