/*
 * Takes rewards through Grant and GrantAll, which both pass them to TryApplyReward: it changes the
 * live stats through PlayerStatsManager and adds the amount to a total per definition.
 * _activeBuffs holds those totals and _buffIndices finds them, so the two must change together.
 * PlayerStatsManager calls back into ApplyActiveBuffs when it rebuilds the stats, which is how the
 * buffs outlast a rebuild. Popups run afterwards in PopupSequence and have no effect on the stats
 * or totals.
 */
#include <string>

#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/core/numeric.h>
#include <engine/scene/transform.h>
#include <engine/tasks/waits.h>
#include <game/combat/player/player_manager.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/flow/stats/run_buff_manager.h>
#include <game/model/stats/run_buff_definition.h>
#include <game/model/stats/stats_extensions.h>
#include <game/ui/hud/run_buff_hud_view.h>
#include <game/ui/numbers/buff_number.h>

namespace game::flow {

namespace {

/// An integer stat takes an amount rounded to the nearest whole number, halves to even.
std::int32_t WholeAmount(float amount) {
    // For example 2.5 gives 2, 3.5 gives 4 and 0.4 gives 0.
    return engine::SaturatingToInt(engine::RoundHalfEven(amount));
}

} // namespace

void RunBuffManager::Describe(engine::Schema<RunBuffManager>& schema) {
    schema.Field("_popupOffset", &RunBuffManager::_popupOffset);
    schema.Field("_popupStaggerMilliseconds", &RunBuffManager::_popupStaggerMilliseconds).AtLeast(0);
}

void RunBuffManager::OnCreate() {
    if (RunBuffManager* live = Instance(); live && live != this) {
        engine::Destroy(*this);
        return;
    }
    s_instance = engine::Ref<RunBuffManager>(this);
    _registered = true;
}

// A duplicate that OnCreate turned away has _registered false and so never subscribes; OnDisable
// skips it in the same way.
void RunBuffManager::OnEnable() {
    if (!_registered) return;
    RunManager::OnRunStarted.Add(this, &RunBuffManager::OnRunStarted);
    RunManager::OnRunEnded.Add(this, &RunBuffManager::OnRunEnded);
}

void RunBuffManager::OnDisable() {
    if (!_registered) return;
    RunManager::OnRunStarted.Remove(this, &RunBuffManager::OnRunStarted);
    RunManager::OnRunEnded.Remove(this, &RunBuffManager::OnRunEnded);
}

void RunBuffManager::OnRunStarted() {
    ResetState();
}

void RunBuffManager::OnRunEnded() {
    ResetState();
}

namespace {

/// Buffs are granted only while a run is in progress.
bool RunInProgress() {
    // Having no run manager counts as having no run.
    const RunManager* run = RunManager::Instance();
    return run && run->RoundInProgress();
}

} // namespace

// Every refusal comes before the first change, so a false result leaves the stats, the totals and
// `granted` as they were.
bool RunBuffManager::TryApplyReward(const model::RunBuffReward& reward, BuffGrantedEvent& granted) {
    if (!reward.IsValid() || !reward.HasNonZeroAmount()) return false;
    const model::RunBuffDefinition& definition = reward.definition.Get();
    const model::StatType& stat = definition.StatType();
    if (!stat.IsValid()) {
        engine::Log::Error("The run buff names no stat; it is not granted.", definition);
        return false;
    }
    PlayerStatsManager* stats = PlayerStatsManager::Instance();
    if (!stats) return false;

    // The stats change first, and ApplyRuntimeDelta raises OnStatsChanged at once, so that event
    // goes out before ActiveBuffs includes this amount. OnBuffStateChanged follows when both are
    // up to date.
    const float delta = reward.Amount();
    if (stat.IsFloat()) {
        stats->ApplyRuntimeDelta(stat, delta);
    } else {
        stats->ApplyRuntimeDelta(stat, WholeAmount(delta));
    }

    // The total keeps the unrounded amount.
    float total = delta;
    // Totals are kept per definition, not per stat: two definitions that name the same stat get an
    // entry each. For a known one, the line below adds to the entry and takes the new sum for the
    // event.
    if (auto found = _buffIndices.find(definition.Id()); found != _buffIndices.end()) {
        total = _activeBuffs[found->second].totalAmount += delta;
    } else {
        // The size before the push is the new entry's index: with two buffs listed, the third is
        // stored under 2. Entries are never removed singly, so an index holds until ResetState.
        _buffIndices.emplace(definition.Id(), _activeBuffs.size());
        _activeBuffs.push_back({reward.definition, delta});
    }
    OnBuffStateChanged.Raise(BuffStateChangedEvent{reward.definition, total});
    granted = BuffGrantedEvent{reward.definition, delta};
    return true;
}

void RunBuffManager::Grant(const model::RunBuffReward& reward) {
    if (!RunInProgress()) return;
    BuffGrantedEvent granted;
    if (!TryApplyReward(reward, granted)) return;
    OnBuffGranted.Raise(granted);
    PopupSequence({granted}, DestructionToken()).Forget();
}

// The run is checked once for the whole batch. A refused reward is skipped and the rest still
// apply, while the popups wait until the loop has gone through them all.
void RunBuffManager::GrantAll(std::span<const model::RunBuffReward> rewards) {
    if (rewards.empty() || !RunInProgress()) return;
    std::vector<BuffGrantedEvent> applied;
    for (const model::RunBuffReward& reward : rewards) {
        BuffGrantedEvent granted;
        if (!TryApplyReward(reward, granted)) continue;
        if (applied.empty()) applied.reserve(rewards.size());
        applied.push_back(granted);
        OnBuffGranted.Raise(granted);
    }
    if (!applied.empty()) PopupSequence(std::move(applied), DestructionToken()).Forget();
}

namespace {

/// The base-damage buff, which the head-up display's damage slot shows.
bool IsDamageBuff(const model::RunBuffDefinition& definition) {
    const PlayerStatsManager* stats = PlayerStatsManager::Instance();
    if (!stats) return false;
    // Compared by address, so only that very definition matches; if none is set, the null pointer
    // matches nothing.
    const model::RunBuffDefinition* damage = stats->BuffDefinitions().baseDamageBuffDefinition.TryGet();
    return damage == &definition;
}

bool TryShowDamageBuffPopup(ui::BuffNumbersSpawner& spawner, const std::string& text,
                            const model::RunBuffDefinition& definition) {
    // False without a display or when the spawner declines; ShowPopup then falls back to the
    // number above the cook.
    const ui::RunBuffHudView* hud = ui::RunBuffHudView::Instance();
    return hud && spawner.TryShowDamageBuffNumber(hud->DamageBuffSlotRectTransform(), text, definition.Icon(),
                                                  definition.Tint());
}

} // namespace

// The list is taken by value because the coroutine can outlive the call that granted the rewards.
// With a pause of 120, three ordinary popups start at about 0, 0.12 and 0.24 seconds; if the
// second flies from the damage slot, the third follows it immediately. There is no pause after the
// last.
engine::Task<> RunBuffManager::PopupSequence(std::vector<BuffGrantedEvent> granted,
                                             engine::CancellationToken token) {
    for (std::size_t i = 0; i < granted.size(); ++i) {
        // Checked again after each pause, before ShowPopup uses the manager's members, as the
        // manager may have gone in the meantime.
        if (token.IsCancellationRequested()) co_return;
        if (ShowPopup(granted[i])) continue;
        if (i + 1 < granted.size() && _popupStaggerMilliseconds > 0)
            co_await engine::Delay(static_cast<float>(_popupStaggerMilliseconds) / 1000.f, token);
    }
}

bool RunBuffManager::ShowPopup(const BuffGrantedEvent& granted) const {
    ui::BuffNumbersSpawner* spawner = ui::BuffNumbersSpawner::Instance();
    const combat::PlayerManager* player = combat::PlayerManager::Instance();
    const model::RunBuffDefinition* definition = granted.definition.TryGet();
    if (!spawner || !player || !definition) return false;
    const std::string text = definition->FormatAmount(granted.grantedAmount);
    if (IsDamageBuff(*definition) && TryShowDamageBuffPopup(*spawner, text, *definition)) return true;
    // The position is read when the popup shows, not when the reward was granted, so later popups
    // of a batch start from where the cook is by then.
    const engine::Vector3 at = player->Transform().Position();
    spawner->ShowNumber({at.x + _popupOffset.x, at.y + _popupOffset.y}, text, definition->Icon(),
                        definition->Tint());
    return false;
}

// Adds to what `stats` already holds, so it must get freshly rebuilt stats; a second call on the
// same ones would count each buff twice.
void RunBuffManager::ApplyActiveBuffs(model::Stats& stats) const {
    for (const ActiveBuff& buff : _activeBuffs) {
        const model::RunBuffDefinition* definition = buff.definition.TryGet();
        if (!definition || !definition->StatType().IsValid()) continue;
        const model::StatType& stat = definition->StatType();
        if (stat.IsFloat()) {
            model::StatsExtensions::GetRef<float>(stats, stat) += buff.totalAmount;
        } else {
            std::int32_t& field = model::StatsExtensions::GetRef<std::int32_t>(stats, stat);
            // Rounds the total, not the single grants: two grants of 0.4 make 0.8, which adds 1.
            // The unsigned sum also handles negative amounts, so 5 and -2 give 3.
            field = static_cast<std::int32_t>(static_cast<std::uint32_t>(field) +
                                              static_cast<std::uint32_t>(WholeAmount(buff.totalAmount)));
        }
    }
}

// Both containers are emptied together, since a leftover index would point past the end of the
// list. The event comes last so that its listeners find ActiveBuffs empty.
void RunBuffManager::ResetState() {
    _activeBuffs.clear();
    _buffIndices.clear();
    OnBuffsCleared.Raise();
}

} // namespace game::flow
