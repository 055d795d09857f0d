/*
 * Maps a pickup's position to a landing point at the pot's own height, for the single component
 * that Instance() hands out.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/scene/first_instance.h>
#include <engine/scene/scene_object.h>
#include <game/dungeon/pickups/pot_pickup_manager.h>

namespace game::dungeon {

void PotPickupManager::Describe(engine::Schema<PotPickupManager>& schema) {
    schema.Field("_potRange", &PotPickupManager::_potRange).AtLeast(0.f);
    schema.Field("_remapRange", &PotPickupManager::_remapRange).AtLeast(0.f);
}

void PotPickupManager::OnCreate() {
    engine::ClaimFirstInstance(s_instance, *this);
}

engine::Vector2 PotPickupManager::GetEndPosition(engine::Vector2 pickupPosition) const {
    const engine::Vector3 pot = Transform().Position();
    const float offset = pickupPosition.x - pot.x;
    // Without a range to narrow from, a side is all that is left of the offset.
    const float side = _remapRange > 0.f ? offset / _remapRange
                                         : (offset > 0.f   ? 1.f
                                            : offset < 0.f ? -1.f
                                                           : 0.f);
    // The clamp keeps the share of the range in -1 to 1: with ranges 1 and 10, an offset of -4
    // lands 0.4 left and 25 lands 1 right. The pickup's height plays no part.
    return {pot.x + std::clamp(side, -1.f, 1.f) * _potRange, pot.y};
}

} // namespace game::dungeon
