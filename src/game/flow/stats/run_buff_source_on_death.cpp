/*
 * While enabled, listens for the death of one referenced component and turns it into up to two
 * rewards, a run buff and an adrenaline boost, both sized by player stats read at that moment.
 * Each reward has its own conditions, so one can be given without the other, but without the stats
 * manager neither is.
 */
#include <engine/content/schema.h>
#include <game/combat/buffs/adrenaline_boost_manager.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/combat/weapons/adrenaline_factors.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/flow/stats/run_buff_manager.h>
#include <game/flow/stats/run_buff_source_on_death.h>
#include <game/model/stats/base_stats.h>

namespace game::flow {

void RunBuffSourceOnDeath::Describe(engine::Schema<RunBuffSourceOnDeath>& schema) {
    schema.Field("_killable", &RunBuffSourceOnDeath::_killable);
}

// Null when the reference is empty or its component is not killable; enabling then subscribes to
// nothing.
combat::IKillable* RunBuffSourceOnDeath::Killable() const {
    return dynamic_cast<combat::IKillable*>(_killable.TryGet());
}

void RunBuffSourceOnDeath::OnEnable() {
    if (combat::IKillable* killable = Killable())
        killable->OnDeath().Add(this, &RunBuffSourceOnDeath::OnDeath);
}

void RunBuffSourceOnDeath::OnDisable() {
    if (combat::IKillable* killable = Killable())
        killable->OnDeath().Remove(this, &RunBuffSourceOnDeath::OnDeath);
}

void RunBuffSourceOnDeath::OnDeath(combat::IKillable&) {
    const PlayerStatsManager* stats = PlayerStatsManager::Instance();
    if (!stats) return;
    const std::int32_t baseDamage = stats->Stats().buffs.baseDamageOnChestKilled;
    RunBuffManager* buffs = RunBuffManager::Instance();
    const engine::Ref<model::RunBuffDefinition>& definition =
        stats->BuffDefinitions().baseDamageBuffDefinition;
    // Only zero means no buff: a negative stat would be granted as it is.
    if (buffs && baseDamage != 0 && definition.IsAlive())
        buffs->Grant(model::RunBuffReward{definition, baseDamage, 0.f});
    // Whether or not a run is in progress.
    if (stats->Stats().adrenaline.adrenalineBoostOnChestKilled > 0) {
        // No player adrenaline means no boost, even with the stat set.
        if (combat::AdrenalineBoostManager* adrenaline = combat::AdrenalineFactors::PlayerAdrenaline())
            adrenaline->Activate(stats->Stats().adrenaline.adrenalineBoostDuration);
    }
}

} // namespace game::flow
