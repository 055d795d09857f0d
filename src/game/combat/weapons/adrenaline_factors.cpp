/*
 * Works out the adrenaline factors afresh on each call, with no cached state. Speed and damage
 * read their stat through ActiveFactor, while attack speed and range are passed on from the
 * adrenaline manager; both routes find that manager through PlayerAdrenaline.
 */
#include <algorithm>

#include <game/combat/buffs/adrenaline_boost_manager.h>
#include <game/combat/player/player_manager.h>
#include <game/combat/weapons/adrenaline_factors.h>
#include <game/flow/stats/player_stats_manager.h>

namespace game::combat::AdrenalineFactors {

namespace {

/// max(1, the stat) while the cook's adrenaline is active, else 1.
template <class Read>
float ActiveFactor(Read read) {
    const AdrenalineBoostManager* adrenaline = PlayerAdrenaline();
    const flow::PlayerStatsManager* stats = flow::PlayerStatsManager::Instance();
    if (!adrenaline || !adrenaline->IsActive() || !stats) return 1.f;
    // The floor keeps adrenaline from ever slowing or weakening the cook: a stat of 0.8 gives 1, a
    // stat of 1.5 gives 1.5.
    return std::max(1.f, read(stats->Stats().adrenaline));
}

} // namespace

AdrenalineBoostManager* PlayerAdrenaline() noexcept {
    const PlayerManager* player = PlayerManager::Instance();
    return player ? player->AdrenalineBoostManager() : nullptr;
}

// Unlike ActiveFactor, this neither tests for activity nor applies a floor; the manager's value is
// returned as it is.
float AttackSpeedMultiplier() {
    const AdrenalineBoostManager* adrenaline = PlayerAdrenaline();
    return adrenaline ? adrenaline->AttackSpeedMultiplier() : 1.f;
}

float BaseAttackRangeMultiplier() {
    const AdrenalineBoostManager* adrenaline = PlayerAdrenaline();
    return adrenaline ? adrenaline->BaseAttackRangeMultiplier() : 1.f;
}

float MovementSpeedMultiplier() {
    return ActiveFactor([](const model::Adrenaline& stats) { return stats.adrenalineBoostSpeedMultiplier; });
}

float DamageMultiplier() {
    return ActiveFactor([](const model::Adrenaline& stats) { return stats.adrenalineBoostDamageMultiplier; });
}

} // namespace game::combat::AdrenalineFactors
