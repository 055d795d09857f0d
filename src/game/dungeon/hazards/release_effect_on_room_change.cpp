/*
 * Releases the effect on its own object when either of two game-wide events is raised. It listens
 * from OnEnable until it is disabled or destroyed.
 */
#include <engine/scene/scene_object.h>
#include <game/dungeon/hazards/release_effect_on_room_change.h>
#include <game/effects/vfx.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>

namespace game::dungeon {

void ReleaseEffectOnRoomChange::Describe(engine::Schema<ReleaseEffectOnRoomChange>&) {}

void ReleaseEffectOnRoomChange::OnEnable() {
    flow::RunManager::DuringLevelTransition.Add(this, &ReleaseEffectOnRoomChange::ReleaseEffect);
    flow::GameManager::OnGameplayScreenClosed.Add(this, &ReleaseEffectOnRoomChange::ReleaseEffect);
}

void ReleaseEffectOnRoomChange::OnDisable() {
    Unsubscribe();
}

void ReleaseEffectOnRoomChange::OnDestroy() {
    Unsubscribe();
}

// The events are static, so a handler left behind would outlast this component. Both OnDisable and
// OnDestroy come here, so it can run twice for one OnEnable.
void ReleaseEffectOnRoomChange::Unsubscribe() {
    flow::RunManager::DuringLevelTransition.Remove(this, &ReleaseEffectOnRoomChange::ReleaseEffect);
    flow::GameManager::OnGameplayScreenClosed.Remove(this, &ReleaseEffectOnRoomChange::ReleaseEffect);
}

void ReleaseEffectOnRoomChange::ReleaseEffect() {
    if (effects::VFX* effect = Object().GetComponent<effects::VFX>()) effect->Release();
}

} // namespace game::dungeon
