/*
 * Runs the boost on two fields, a countdown and an active flag. Activate sets both, physics steps
 * drain the countdown, and Deactivate or running out clears both. OnStateChanged is raised only
 * after the fields are set, so a listener that asks the manager sees the new state.
 */
#include <algorithm>

#include <game/combat/buffs/adrenaline_boost_manager.h>
#include <game/flow/run_manager.h>
#include <game/flow/run_time.h>
#include <game/flow/stats/player_stats_manager.h>

namespace game::combat {

void AdrenalineBoostManager::Activate(float duration) {
    // Written as a negation so that not-a-number is turned away too.
    if (!(duration > 0.f)) return;
    _remainingTime = duration;
    _isActive = true;
    OnStateChanged.Raise(StateChangedEvent(true, duration));
}

void AdrenalineBoostManager::Deactivate() {
    // A repeated call stays silent, as when a run's start follows a run's end that already cleared
    // the boost.
    if (!_isActive && !(_remainingTime > 0.f)) return;
    _remainingTime = 0.f;
    _isActive = false;
    OnStateChanged.Raise(StateChangedEvent(false, 0.f));
}

// A stat of 1.5 gives 1.5 while active; one of 0.8, or an unset 0, gives 1, so a boost cannot
// weaken the cook.
float AdrenalineBoostManager::Factor(float stat) const {
    return _isActive ? std::max(1.f, stat) : 1.f;
}

float AdrenalineBoostManager::AttackSpeedMultiplier() const {
    const flow::PlayerStatsManager* stats = flow::PlayerStatsManager::Instance();
    return stats ? Factor(stats->Stats().adrenaline.adrenalineBoostAttackSpeedMultiplier) : 1.f;
}

float AdrenalineBoostManager::BaseAttackRangeMultiplier() const {
    const flow::PlayerStatsManager* stats = flow::PlayerStatsManager::Instance();
    return stats ? Factor(stats->Stats().adrenaline.adrenalineBoostAttackRangeMultiplier) : 1.f;
}

void AdrenalineBoostManager::OnEnable() {
    flow::RunManager::OnRunStarted.Add(this, &AdrenalineBoostManager::Deactivate);
    flow::RunManager::OnRunEnded.Add(this, &AdrenalineBoostManager::Deactivate);
}

void AdrenalineBoostManager::OnDisable() {
    flow::RunManager::OnRunStarted.Remove(this, &AdrenalineBoostManager::Deactivate);
    flow::RunManager::OnRunEnded.Remove(this, &AdrenalineBoostManager::Deactivate);
}

void AdrenalineBoostManager::OnPhysicsStep() {
    if (!(_remainingTime > 0.f)) return;
    _remainingTime -= flow::RunTime::FixedDeltaTime();
    // The last step usually overshoots: 0.01 left minus a step of 0.02 is -0.01, which is set to 0
    // before listeners are told.
    if (_remainingTime <= 0.f && _isActive) {
        _remainingTime = 0.f;
        _isActive = false;
        OnStateChanged.Raise(StateChangedEvent(false, 0.f));
    }
}

} // namespace game::combat
