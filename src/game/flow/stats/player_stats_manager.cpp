/*
 * Rebuilds the effective stats in LoadStats, layering the skill effects and then the run buffs
 * over a copy of the base values, and keeps the result in _stats. Skill purchases, run starts and
 * run ends lead to ReloadStats, which raises OnStatsChanged once the rebuild is done. Between
 * rebuilds ApplyRuntimeDelta alters single fields in place; such a change lasts only until the
 * next rebuild unless its source adds it again, as the run buffs do.
 */
#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/flow/stats/run_buff_manager.h>
#include <game/model/progression/skill.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/model/stats/base_stats.h>
#include <game/model/stats/stats_extensions.h>
#include <game/ui/tutorials/try_load_tutorial.h>
#include <game/ui/tutorials/tutorial_data.h>

namespace game::flow {

void PlayerStatsManager::Describe(engine::Schema<PlayerStatsManager>& schema) {
    schema.Field("_save", &PlayerStatsManager::_save).Required();
    schema.Field("_skillTree", &PlayerStatsManager::_skillTree).Required();
    schema.Field("_baseStats", &PlayerStatsManager::_baseStats).Required();
    schema.Field("_rollingPinUnlockTutorial", &PlayerStatsManager::_rollingPinUnlockTutorial);
}

model::SaveData& PlayerStatsManager::Save() const {
    return _save.Get().data;
}

const model::Stats& PlayerStatsManager::BaseStats() const {
    return _baseStats.Get().Stats();
}

// Read from the base values, so neither skills nor run buffs show in it.
float PlayerStatsManager::BasePlayerMovementSpeed() const {
    return BaseStats().player.movementSpeed;
}

const model::BuffDefinitions& PlayerStatsManager::BuffDefinitions() const {
    return _baseStats.Get().Buffs();
}

void PlayerStatsManager::OnCreate() {
    if (PlayerStatsManager* live = Instance(); live && live != this) {
        engine::Destroy(*this);
        return;
    }
    s_instance = engine::Ref<PlayerStatsManager>(this);
    _registered = true;
    LoadStats();
}

// OnCreate sets _registered only on the manager that stays, so a duplicate never listens.
// OnDisable removes the same three handlers under the same condition; keep the two lists matched.
void PlayerStatsManager::OnEnable() {
    if (!_registered) return;
    model::PurchaseSkill::OnSkillPurchased.Add(this, &PlayerStatsManager::OnSkillPurchased);
    RunManager::OnRunStarted.Add(this, &PlayerStatsManager::ReloadStats);
    RunManager::OnRunEnded.Add(this, &PlayerStatsManager::ReloadStats);
}

void PlayerStatsManager::OnDisable() {
    if (!_registered) return;
    model::PurchaseSkill::OnSkillPurchased.Remove(this, &PlayerStatsManager::OnSkillPurchased);
    RunManager::OnRunStarted.Remove(this, &PlayerStatsManager::ReloadStats);
    RunManager::OnRunEnded.Remove(this, &PlayerStatsManager::ReloadStats);
}

// Starting from a fresh copy keeps repeated calls from piling up: a buff total of 2 is added to
// the base once per rebuild, not on top of an earlier 2.
void PlayerStatsManager::LoadStats() {
    const model::BaseStats* base = _baseStats.TryGet();
    _stats = base ? base->Stats() : model::Stats{};

    const model::SkillTree* tree = _skillTree.TryGet();
    if (model::SaveDataHandler* save = _save.TryGet(); save && tree) {
        // Both calls prepare the save's own data and must come before ApplyEffectAll, which reads
        // skillLevels alongside the tree.
        model::SaveDataExtensions::EnsureCollections(save->data);
        model::SaveDataExtensions::EnsureSkillLevelsSize(save->data, static_cast<std::size_t>(tree->Count()));
        model::ApplyTreeEffects::ApplyEffectAll(_stats, *tree, save->data.skillLevels);
    } else {
        engine::Log::Warning("The stat manager has no save or skill tree: the stats are the base values.",
                             *this);
    }
    // Done with or without a save, so a rebuild in the middle of a run keeps that run's buffs.
    ReapplyActiveRunBuffs();
}

void PlayerStatsManager::ReloadStats() {
    LoadStats();
    OnStatsChanged.Raise();
}

// The overload must match the field's type; RunBuffManager asks stat.IsFloat() before it picks
// one. At the limit, 2147483647 plus 1 becomes -2147483648.
void PlayerStatsManager::ApplyRuntimeDelta(const model::StatType& stat, std::int32_t amount) {
    std::int32_t& field = model::StatsExtensions::GetRef<std::int32_t>(_stats, stat);
    // Wrapping, through the same bits for signed and unsigned fields.
    field = static_cast<std::int32_t>(static_cast<std::uint32_t>(field) + static_cast<std::uint32_t>(amount));
    OnStatsChanged.Raise();
}

void PlayerStatsManager::ApplyRuntimeDelta(const model::StatType& stat, float amount) {
    model::StatsExtensions::GetRef<float>(_stats, stat) += amount;
    OnStatsChanged.Raise();
}

void PlayerStatsManager::ReapplyActiveRunBuffs() {
    // The buff manager may not be registered yet when OnCreate loads the stats; there are no
    // totals to add then.
    if (RunBuffManager* buffs = RunBuffManager::Instance()) buffs->ApplyActiveBuffs(_stats);
}

void PlayerStatsManager::OnSkillPurchased(const model::PurchaseSkill::Event&) {
    // Taken before ReloadStats overwrites _stats. Going from 0 to 1 shows the tutorial; a later
    // purchase that finds 1 already there does not.
    const std::int32_t rollingPinBefore = _stats.weapon.rollingPinUnlocked;
    ReloadStats();
    if (rollingPinBefore <= 0 && _stats.weapon.rollingPinUnlocked >= 1)
        ui::TryLoadTutorial::LoadTutorialOnce(_rollingPinUnlockTutorial,
                                              foundation::GetCancellationTokenSource(*this, _lifetime));
}

} // namespace game::flow
