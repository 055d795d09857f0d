// The stat record's authored types, and the checks content must pass.
#include <engine/content/content_registry.h>
#include <game/model/stats/base_stats.h>
#include <game/model/stats/run_buff_definition.h>
#include <game/model/stats/run_buff_reward.h>
#include <game/model/stats/stat_content.h>
#include <game/model/stats/stats_types.h>

namespace game::model {

// Gives no value when the stat is valid, otherwise a message for the content's author. A stat
// without a path gets its own wording, since there is no name to quote, and both messages show the
// position that failed as well.
std::optional<std::string> ContentProblem(const StatType& stat) {
    if (stat.IsValid()) return std::nullopt;
    if (stat.FieldName().empty()) {
        return "the stat has no path, and its position " + std::to_string(stat.statIndex) + " is no stat's";
    }
    return "'" + stat.FieldName() + "' names no stat, and its position " + std::to_string(stat.statIndex) +
           " is no stat's";
}

// The amount has one key, statInt; no separate key exists for a float amount.
void StatDelta::Describe(engine::Schema<StatDelta>& schema) {
    schema.Field("statType", &StatDelta::statType);
    schema.Field("statInt", &StatDelta::statInt);
}

void BaseStats::Describe(engine::Schema<BaseStats>& schema) {
    schema.Field("_stats", &BaseStats::_stats);
    schema.Field("_buffDefinitions", &BaseStats::_buffDefinitions);
}

void RegisterStatTypes(engine::ContentRegistry& registry) {
// The type's name becomes part of the registered name, so the group type Cooking is registered as
// "Stats.Cooking". Renaming a group type therefore changes the name in the registry.
#define SIMMER_REGISTER_STAT_GROUP(Type, member, LIST, former) registry.AddRecord<Type>("Stats." #Type);
    SIMMER_STAT_GROUPS(SIMMER_REGISTER_STAT_GROUP)
#undef SIMMER_REGISTER_STAT_GROUP
    registry.AddRecord<Stats>("Stats");
    registry.AddRecord<StatType>("StatType");
    registry.AddRecord<StatDelta>("StatDelta");
    // These names are written out apart from the enumerators, so renaming an enumerator in code
    // does not change them, and a new display mode needs its own pair here.
    registry.AddEnum<RunBuffDefinition::AmountDisplayMode>(
        "RunBuffDefinition.AmountDisplayMode",
        {{"WholeNumber", RunBuffDefinition::AmountDisplayMode::WholeNumber},
         {"OneDecimal", RunBuffDefinition::AmountDisplayMode::OneDecimal},
         {"TwoDecimals", RunBuffDefinition::AmountDisplayMode::TwoDecimals}});
    registry.AddDataAsset<RunBuffDefinition>("RunBuffDefinition");
    registry.AddRecord<RunBuffReward>("RunBuffReward");
    registry.AddRecord<BuffDefinitions>("BuffDefinitions");
    registry.AddDataAsset<BaseStats>("BaseStats");
}

} // namespace game::model
