// AssistantThrows: the hand-overs both kinds of assistant make. They feed the
// stations directly: the shop's limit for the cook does not apply to them.
#pragma once

#include <engine/core/ref.h>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game::kitchen {
class Cooker;
class DishSeller;
class Seasoner;
} // namespace game::kitchen

namespace game::kitchen::AssistantThrows {

/// The pot's oldest dish into the seasoning station, or into the shop when the station refuses
/// it (or is missing). False when the pot yields no dish.
bool PotToSeasonerOrShop(const engine::Ref<Cooker>& cooker, const engine::Ref<Seasoner>& seasoner,
                         const engine::Ref<DishSeller>& shop, const engine::Transform& from);
/// The station's oldest seasoned dish into the shop; false when it yields none.
bool SeasonerToShop(const engine::Ref<Seasoner>& seasoner, const engine::Ref<DishSeller>& shop);
/// Gives the station's dish parent its local x beside the assistant (y and z stay).
void ShiftFoodParent(const engine::Ref<engine::SceneObject>& foodParent, float localX);

} // namespace game::kitchen::AssistantThrows
