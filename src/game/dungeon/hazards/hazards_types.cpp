#include <engine/content/content_registry.h>
#include <game/dungeon/hazards/hazard.h>
#include <game/dungeon/hazards/hazards_types.h>
#include <game/dungeon/hazards/release_hazard_after_death_feedback.h>
#include <game/dungeon/hazards/scale_pulse.h>
#include <game/dungeon/hazards/set_target_on_trigger_enter.h>
#include <game/dungeon/hazards/sewer_light_controller.h>
#include <game/dungeon/hazards/snatcher_plant_behaviour.h>

namespace game::dungeon {

void RegisterHazardsTypes(engine::ContentRegistry& registry) {
    registry.AddComponent<Hazard>("Hazard");
    registry.AddComponent<ReleaseHazardAfterDeathFeedback>("ReleaseHazardAfterDeathFeedback");
    registry.AddComponent<ScalePulse>("ScalePulse");
    registry.AddComponent<SewerLightController>("SewerLightController");
    registry.AddComponent<SnatcherPlantBehaviour>("SnatcherPlantBehaviour");
    registry.AddComponent<SetTargetOnTriggerEnter>("SetTargetOnTriggerEnter");
}

} // namespace game::dungeon
