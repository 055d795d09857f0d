/*
 * Turns trigger contacts into writes to the plant's public `target`, which the plant's own loop
 * polls. Both callbacks filter through PlayerOf, so colliders that are not the player's change
 * nothing.
 */
#include <engine/physics/collider.h>
#include <engine/scene/scene_object.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/hazards/set_target_on_trigger_enter.h>
#include <game/dungeon/hazards/snatcher_plant_behaviour.h>

namespace game::dungeon {

namespace {
/// The cook's hub when the collider is the cook's own.
combat::PlayerManager* PlayerOf(const engine::Collider& collider) {
    combat::PlayerManager* player = combat::PlayerManager::Instance();
    return player && combat::PlayerManagerExtensions::IsPlayerCollider(*player, &collider) ? player : nullptr;
}
} // namespace

void SetTargetOnTriggerEnter::Describe(engine::Schema<SetTargetOnTriggerEnter>& schema) {
    schema.Field("_setTarget", &SetTargetOnTriggerEnter::_setTarget);
}

void SetTargetOnTriggerEnter::OnTriggerEnter(engine::Collider& other) {
    SnatcherPlantBehaviour* plant = _setTarget.TryGet();
    if (!plant) return;
    // Stores the player manager's object rather than the collider's, because the exit test
    // compares against that same object.
    if (combat::PlayerManager* player = PlayerOf(other)) plant->target = &player->Object();
}

void SetTargetOnTriggerEnter::OnTriggerExit(engine::Collider& other) {
    SnatcherPlantBehaviour* plant = _setTarget.TryGet();
    if (!plant) return;
    // The comparison keeps a target that was set from elsewhere in the meantime.
    if (combat::PlayerManager* player = PlayerOf(other);
        player && plant->target.TryGet() == &player->Object())
        plant->target.Reset();
}

} // namespace game::dungeon
