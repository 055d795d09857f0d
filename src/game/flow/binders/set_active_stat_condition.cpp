/*
 * Sets one object's active state by comparing a stat with an authored threshold, once on enable
 * and again on each stats-changed event until disable. The kind of the stat's field decides how
 * the stat is read and which form of the threshold it meets.
 */
#include <utility>

#include <engine/content/schema.h>
#include <game/flow/binders/set_active_stat_condition.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/stats/stat_content.h>
#include <game/model/stats/stats_extensions.h>

namespace game::flow {

void SetActiveStatCondition::Describe(engine::Schema<SetActiveStatCondition>& schema) {
    schema.Field("_toActivate", &SetActiveStatCondition::_toActivate);
    schema.Field("_stat", &SetActiveStatCondition::_stat);
}

void SetActiveStatCondition::OnEnable() {
    PlayerStatsManager::OnStatsChanged.Add(this, &SetActiveStatCondition::Refresh);
    // The event reports only later changes, so the present state is applied here.
    Refresh();
}

void SetActiveStatCondition::OnDisable() {
    PlayerStatsManager::OnStatsChanged.Remove(this, &SetActiveStatCondition::Refresh);
}

void SetActiveStatCondition::Refresh() {
    const PlayerStatsManager* manager = PlayerStatsManager::Instance();
    engine::SceneObject* target = _toActivate.TryGet();
    const model::SupportedStatField* field = _stat.statType.ResolvedField();
    // With one of the three missing, the object keeps the active state it has.
    if (!manager || !target || !field) return;

    namespace Stats = model::StatsExtensions;
    bool above = false;
    switch (field->fieldType) {
    case model::StatFieldType::Float:
        above = Stats::GetRefRO<float>(manager->Stats(), _stat.statType) > _stat.StatFloat();
        break;
    case model::StatFieldType::UInt:
        // Compares by value across signedness: a stat of 0 is above a threshold of -1, while a
        // plain > would turn -1 into 4294967295 and say no.
        above =
            std::cmp_greater(Stats::GetRefRO<std::uint32_t>(manager->Stats(), _stat.statType), _stat.statInt);
        break;
    case model::StatFieldType::Int:
        above = Stats::GetRefRO<std::int32_t>(manager->Stats(), _stat.statType) > _stat.statInt;
        break;
    }
    target->SetActive(above);
}

} // namespace game::flow
