/*
 * Ties each data member of Skill to the key under which content authors it, so that one schema
 * describes the whole node.
 */
#include <engine/render/field_kind_sprite.h>
#include <game/model/progression/skill.h>
#include <game/model/stats/stat_content.h>

namespace game::model {

void Skill::Describe(engine::Schema<Skill>& schema) {
    schema.Field("name", &Skill::name);
    schema.Field("description", &Skill::description);
    schema.Field("icon", &Skill::icon);
    // No key gives a level count, because Levels() takes it from this list's length: two costs
    // make two levels, and an empty list makes none.
    schema.Field("costPerLevel", &Skill::costPerLevel);
    schema.Field("stat", &Skill::stat);
    schema.Field("hideStatValueComparisonInTooltip", &Skill::hideStatValueComparisonInTooltip);
    schema.Field("showStatValueComparisonAsPercentage", &Skill::showStatValueComparisonAsPercentage);
    schema.Field("showRealBasePercentageValueComparison", &Skill::showRealBasePercentageValueComparison);
    schema.Field("rareSkill", &Skill::rareSkill);
    schema.Field("bigSkill", &Skill::bigSkill);
    schema.Field("plannedUnlockBiome", &Skill::plannedUnlockBiome);
    schema.Field("incomingConnectionShape", &Skill::incomingConnectionShape);
    schema.Field("position", &Skill::position);
}

} // namespace game::model
