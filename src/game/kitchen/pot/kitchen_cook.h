// The kitchen cook as the pot sees it: the one the game manager knows, else the scene's.
#pragma once

#include <game/combat/player/player_kitchen_controller.h>
#include <game/flow/game_manager.h>

namespace game::kitchen {

inline combat::PlayerKitchenController* KitchenCook() {
    if (const flow::GameManager* game = flow::GameManager::Instance()) {
        if (combat::PlayerKitchenController* cook = game->PlayerKitchenController()) return cook;
    }
    return combat::PlayerKitchenController::Instance();
}

} // namespace game::kitchen
