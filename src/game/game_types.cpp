/*
 * Fills the content registry by running one register function per folder and then adding four
 * foundation components under their class names. Each of the four is added only if the registry
 * does not find its name yet, so a component already registered under that name stays in place.
 */
#include <engine/content/content_registry.h>
#include <foundation/components/set_shared_material.h>
#include <foundation/platform/hide_cursor_on_controller_input.h>
#include <foundation/springs/position_spring.h>
#include <foundation/springs/rotation_spring.h>
#include <game/combat/combat_types.h>
#include <game/dungeon/dungeon_types.h>
#include <game/effects/effects_types.h>
#include <game/flow/flow_types.h>
#include <game/game_types.h>
#include <game/kitchen/kitchen_types.h>
#include <game/progression/progression_types.h>
#include <game/ui/ui_types.h>

namespace game {

void RegisterGameTypes(engine::ContentRegistry& registry) {
    // One line a folder.
    flow::RegisterFlowTypes(registry);
    combat::RegisterCombatTypes(registry);
    dungeon::RegisterDungeonTypes(registry);
    kitchen::RegisterKitchenTypes(registry);
    progression::RegisterProgressionTypes(registry);
    ui::RegisterUiTypes(registry);
    effects::RegisterEffectsTypes(registry);

    // Foundation components that the scenes place as they stand.
    if (!registry.FindComponent("HideCursorOnControllerInput"))
        registry.AddComponent<foundation::HideCursorOnControllerInput>("HideCursorOnControllerInput");
    // These lookups have to stay below the folder calls: moved above them, they could not see a
    // name that a folder registers, and it would be added twice.
    if (!registry.FindComponent("SetSharedMaterial"))
        registry.AddComponent<foundation::SetSharedMaterial>("SetSharedMaterial");
    if (!registry.FindComponent("PositionSpring"))
        registry.AddComponent<foundation::PositionSpring>("PositionSpring");
    if (!registry.FindComponent("RotationSpring"))
        registry.AddComponent<foundation::RotationSpring>("RotationSpring");
}

} // namespace game
