/*
 * Makes the station's supply mode enum and its components known to the content registry under
 * string names, which is how content refers to them.
 */
#include <engine/content/content_registry.h>
#include <game/kitchen/seasoner/seasoner.h>
#include <game/kitchen/seasoner/seasoner_interaction_binder.h>
#include <game/kitchen/seasoner/seasoner_types.h>
#include <game/kitchen/seasoner/seasoner_visuals.h>
#include <game/kitchen/seasoner/seasoning_station_unlock_state.h>

namespace game::kitchen {

void RegisterSeasonerTypes(engine::ContentRegistry& registry) {
    // Each mode needs its own pair of name and value here; a mode left out could not be named in
    // content.
    registry.AddEnum<Seasoner::SpiceSupplyMode>(
        "SpiceSupplyMode", {{"ManualPerDish", Seasoner::SpiceSupplyMode::ManualPerDish},
                            {"AutoStockedMirror", Seasoner::SpiceSupplyMode::AutoStockedMirror}});
    // These strings are the names content uses, so changing one breaks the content that holds it.
    registry.AddComponent<Seasoner>("Seasoner");
    registry.AddComponent<SeasonerInteractionBinder>("SeasonerInteractionBinder");
    registry.AddComponent<SeasonerVisuals>("SeasonerVisuals");
    registry.AddComponent<SeasoningStationUnlockState>("SeasoningStationUnlockState");
}

} // namespace game::kitchen
