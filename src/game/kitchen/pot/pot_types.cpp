/*
 * Enters the pot's enum, components and nested records into the content registry, each under a
 * fixed string name. The two records carry a Pot prefix in the registry although their C++ types
 * are nested in PotVisuals as plain Flame and Water.
 */
#include <engine/content/content_registry.h>
#include <game/kitchen/pot/cooker.h>
#include <game/kitchen/pot/cooker_interaction_binder.h>
#include <game/kitchen/pot/pot_types.h>
#include <game/kitchen/pot/pot_visuals.h>

namespace game::kitchen {

void RegisterPotTypes(engine::ContentRegistry& registry) {
    registry.AddEnum<Cooker::CookingStopTrigger>(
        "CookingStopTrigger",
        {{"OnRecipePanelOpen", Cooker::CookingStopTrigger::OnRecipePanelOpen},
         {"OnDifferentRecipeSelected", Cooker::CookingStopTrigger::OnDifferentRecipeSelected}});
    registry.AddComponent<Cooker>("Cooker");
    registry.AddComponent<CookerInteractionBinder>("CookerInteractionBinder");
    registry.AddRecord<PotVisuals::Flame>("PotFlame");
    registry.AddRecord<PotVisuals::Water>("PotWater");
    registry.AddComponent<PotVisuals>("PotVisuals");
}

} // namespace game::kitchen
