/*
 * Keeps a list of icon references as long as the health stat and paints each icon by the hearts
 * left. Rebuilding comes before refreshing, since a new icon carries the prefab's sprite until
 * RefreshHearts sets it. Run start and stats changes do both steps, while a change of hearts alone
 * only repaints.
 */
#include <algorithm>

#include <engine/content/instantiate.h>
#include <engine/content/schema.h>
#include <engine/ui/layout/layout_group.h>
#include <game/combat/player/player_health_bar.h>
#include <game/combat/player/player_health_manager.h>
#include <game/combat/player/player_manager.h>
#include <game/combat/player/player_stats.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>

namespace game::combat {

void PlayerHealthBar::Describe(engine::Schema<PlayerHealthBar>& schema) {
    schema.Field("_heartsContainer", &PlayerHealthBar::_heartsContainer);
    schema.Field("_heartPrefab", &PlayerHealthBar::_heartPrefab);
    schema.Field("_heartFull", &PlayerHealthBar::_heartFull);
    schema.Field("_heartEmpty", &PlayerHealthBar::_heartEmpty);
}

void PlayerHealthBar::OnCreate() {
    flow::RunManager::OnRunStarted.Add(this, &PlayerHealthBar::StartRun);
    PlayerHealthManager::OnHealthChanged.Add(this, &PlayerHealthBar::RefreshHearts);
    flow::PlayerStatsManager::OnStatsChanged.Add(this, &PlayerHealthBar::SyncToCurrentStats);
}

void PlayerHealthBar::OnDestroy() {
    flow::RunManager::OnRunStarted.Remove(this, &PlayerHealthBar::StartRun);
    PlayerHealthManager::OnHealthChanged.Remove(this, &PlayerHealthBar::RefreshHearts);
    flow::PlayerStatsManager::OnStatsChanged.Remove(this, &PlayerHealthBar::SyncToCurrentStats);
}

void PlayerHealthBar::StartRun() {
    RebuildHearts();
    RefreshHearts();
}

// The health manager listens to the same event. If it runs after this handler, the hearts read
// here are still the old ones, but the OnHealthChanged it then raises repaints the row.
void PlayerHealthBar::SyncToCurrentStats() {
    RebuildHearts();
    RefreshHearts();
}

void PlayerHealthBar::RebuildHearts() {
    engine::HorizontalLayoutGroup* container = _heartsContainer.TryGet();
    // Clamped before the cast, as a negative stat would turn into a huge unsigned count.
    const std::size_t count = static_cast<std::size_t>(std::max(0, CurrentStats().player.health));
    if (_hearts.empty() && container) {
        engine::SceneObject& row = container->Object();
        // Counts down so that the indices still to come stay valid whether or not Destroy removes
        // the child at once.
        for (std::size_t i = row.ChildCount(); i-- > 0;)
            engine::Destroy(row.Child(i));
    }
    // Only the difference changes: from 5 icons to 3 the last two go, and back to 5 adds two.
    while (_hearts.size() > count) {
        if (engine::Image* heart = _hearts.back().TryGet()) engine::Destroy(heart->Object());
        _hearts.pop_back();
    }
    if (!container || !_heartPrefab) return;
    while (_hearts.size() < count) {
        engine::Image& heart =
            engine::Instantiate(_heartPrefab, engine::Placement::Under(container->Transform()));
        _hearts.emplace_back(heart);
    }
}

void PlayerHealthBar::RefreshHearts() {
    const PlayerManager* player = PlayerManager::Instance();
    const PlayerHealthManager* hearts = player ? player->PlayerHealthManager() : nullptr;
    if (!hearts) return;
    const std::int32_t left = hearts->CurrentHealth();
    for (std::size_t i = 0; i < _hearts.size(); ++i) {
        // Compared as signed numbers: with 2 hearts left, icons 0 and 1 are full and the rest
        // empty, and a negative count fills none.
        if (engine::Image* heart = _hearts[i].TryGet())
            heart->SetSprite(static_cast<std::int64_t>(i) < left ? _heartFull : _heartEmpty);
    }
}

} // namespace game::combat
