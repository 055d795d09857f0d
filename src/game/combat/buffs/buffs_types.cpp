/*
 * Registers the buff components under the names by which authored content refers to them, so a
 * changed string here no longer matches content that carries the old name.
 */
#include <engine/content/content_registry.h>
#include <game/combat/buffs/adrenaline_boost_manager.h>
#include <game/combat/buffs/buffs_types.h>
#include <game/combat/buffs/gameplay_stat_event_manager.h>
#include <game/combat/buffs/golden_slime_boosts_manager.h>

namespace game::combat {

void RegisterBuffsTypes(engine::ContentRegistry& registry) {
    registry.AddComponent<AdrenalineBoostManager>("AdrenalineBoostManager");
    registry.AddComponent<GoldenSlimeBoostsManager>("GoldenSlimeBoostsManager");
    registry.AddComponent<GameplayStatEventManager>("GameplayStatEventManager");
}

} // namespace game::combat
