/*
 * Passes one content registry to the registration functions for damage, player, enemy, feedback,
 * weapon and buff types in turn, so that a single call to RegisterCombatTypes covers all six
 * groups.
 */
#include <engine/content/content_registry.h>
#include <game/combat/buffs/buffs_types.h>
#include <game/combat/combat_types.h>
#include <game/combat/damage/damage_types.h>
#include <game/combat/enemies/enemies_types.h>
#include <game/combat/feedback/feedback_types.h>
#include <game/combat/player/player_types.h>
#include <game/combat/weapons/weapons_types.h>

namespace game::combat {

void RegisterCombatTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    RegisterDamageTypes(registry);
    RegisterPlayerTypes(registry);
    RegisterEnemyTypes(registry);
    RegisterFeedbackBinderTypes(registry);
    RegisterWeaponsTypes(registry);
    RegisterBuffsTypes(registry);
}

} // namespace game::combat
