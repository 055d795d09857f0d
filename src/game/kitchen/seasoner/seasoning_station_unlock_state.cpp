/*
 * Switches two scene objects in opposition from the current cooking stats: enabling subscribes
 * Refresh to the stats event and runs it once, and disabling unsubscribes it.
 */
#include <engine/content/schema.h>
#include <engine/scene/scene_object.h>
#include <game/combat/player/player_stats.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/kitchen/seasoner/seasoning_station_unlock_state.h>

namespace game::kitchen {

void SeasoningStationUnlockState::Describe(engine::Schema<SeasoningStationUnlockState>& schema) {
    schema.Field("_unlockedVisuals", &SeasoningStationUnlockState::_unlockedVisuals);
    schema.Field("_lockedVisuals", &SeasoningStationUnlockState::_lockedVisuals);
}

void SeasoningStationUnlockState::OnEnable() {
    flow::PlayerStatsManager::OnStatsChanged.Add(this, &SeasoningStationUnlockState::Refresh);
    // Changes made while this was disabled raised no call here, so the looks are brought up to
    // date at once.
    Refresh();
}

void SeasoningStationUnlockState::OnDisable() {
    flow::PlayerStatsManager::OnStatsChanged.Remove(this, &SeasoningStationUnlockState::Refresh);
}

void SeasoningStationUnlockState::Refresh() {
    // Read afresh on each call; nothing is remembered between refreshes.
    const bool unlocked = combat::CurrentStats().cooking.IsSeasoningStationUnlocked();
    if (engine::SceneObject* look = _unlockedVisuals.TryGet()) look->SetActive(unlocked);
    if (engine::SceneObject* look = _lockedVisuals.TryGet()) look->SetActive(!unlocked);
}

} // namespace game::kitchen
