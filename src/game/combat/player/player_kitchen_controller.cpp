#include <engine/content/schema.h>
#include <game/combat/player/player_kitchen_controller.h>

namespace game::combat {

void PlayerKitchenController::Describe(engine::Schema<PlayerKitchenController>& /*schema*/) {}

} // namespace game::combat
