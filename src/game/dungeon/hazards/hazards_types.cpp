#include <engine/content/content_registry.h>
#include <game/dungeon/hazards/hazard.h>
#include <game/dungeon/hazards/hazard_spawner_continuous.h>
#include <game/dungeon/hazards/hazard_spawner_hybrid.h>
#include <game/dungeon/hazards/hazard_spawner_oneshot.h>
#include <game/dungeon/hazards/hazards_types.h>
#include <game/dungeon/hazards/release_hazard_after_death_feedback.h>
#include <game/dungeon/hazards/scale_pulse.h>
#include <game/dungeon/hazards/sewer_light_controller.h>

namespace game::dungeon {

void RegisterHazardsTypes(engine::ContentRegistry& registry) {
    registry.AddComponent<Hazard>("Hazard");
    registry.AddComponent<HazardSpawnerContinuous>("HazardSpawnerContinuous");
    registry.AddComponent<HazardSpawnerHybrid>("HazardSpawnerHybrid");
    registry.AddComponent<HazardSpawnerOneshot>("HazardSpawnerOneshot");
    registry.AddComponent<ReleaseHazardAfterDeathFeedback>("ReleaseHazardAfterDeathFeedback");
    registry.AddComponent<ScalePulse>("ScalePulse");
    registry.AddComponent<SewerLightController>("SewerLightController");
}

} // namespace game::dungeon
