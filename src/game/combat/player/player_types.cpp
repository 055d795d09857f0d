/*
 * Ties the names used in authored content to the C++ types behind them, in a single function that
 * fills the registry it is given and keeps no state of its own.
 */
#include <engine/content/content_registry.h>
#include <game/combat/player/cursor_aimer_2d.h>
#include <game/combat/player/directional_aimer_2d.h>
#include <game/combat/player/player_footstep_audio.h>
#include <game/combat/player/player_health_bar.h>
#include <game/combat/player/player_health_manager.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/combat/player/player_manager.h>
#include <game/combat/player/player_movement.h>
#include <game/combat/player/player_types.h>
#include <game/combat/player/player_visuals_controller.h>

namespace game::combat {

void RegisterPlayerTypes(engine::ContentRegistry& registry) {
    using Handling = PlayerMovement::OverrideMovementHandling;
    // Enumerators are listed by hand, so a new OverrideMovementHandling value has no name in this
    // table until a pair is added.
    registry.AddEnum<Handling>("OverrideMovementHandling", {{"Replace", Handling::Replace},
                                                            {"AddPersistentPlayerMovementDelta",
                                                             Handling::AddPersistentPlayerMovementDelta}});
    // Each string is the key under which content lists the component, as in the sample in
    // player_visuals_controller.h; renaming one here means changing the content with it.
    registry.AddComponent<PlayerManager>("PlayerManager");
    registry.AddComponent<PlayerHealthManager>("PlayerHealthManager");
    registry.AddComponent<PlayerHealthBar>("PlayerHealthBar");
    registry.AddComponent<PlayerMovement>("PlayerMovement");
    registry.AddComponent<PlayerVisualsController>("PlayerVisualsController");
    registry.AddComponent<PlayerFootstepAudio>("PlayerFootstepAudio");
    registry.AddComponent<CursorAimer2D>("CursorAimer2D");
    registry.AddComponent<DirectionalAimer2D>("DirectionalAimer2D");
    registry.AddComponent<PlayerKitchenController>("PlayerKitchenController");
}

} // namespace game::combat
