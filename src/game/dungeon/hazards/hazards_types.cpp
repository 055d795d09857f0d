/*
 * Binds the hazard component classes, and one enum, to the names under which content refers to
 * them. RegisterHazardsTypes does this in a single pass over the registry it is given and keeps no
 * state of its own.
 */
#include <engine/content/content_registry.h>
#include <game/dungeon/hazards/change_visuals_based_on_wall_direction.h>
#include <game/dungeon/hazards/fire_projectile_hazard.h>
#include <game/dungeon/hazards/goo_stream_behaviour.h>
#include <game/dungeon/hazards/hazard.h>
#include <game/dungeon/hazards/hazard_spawner_continuous.h>
#include <game/dungeon/hazards/hazard_spawner_hybrid.h>
#include <game/dungeon/hazards/hazard_spawner_oneshot.h>
#include <game/dungeon/hazards/hazards_types.h>
#include <game/dungeon/hazards/move_to_level_border.h>
#include <game/dungeon/hazards/pressure_plate.h>
#include <game/dungeon/hazards/release_effect_on_room_change.h>
#include <game/dungeon/hazards/release_hazard_after_death_feedback.h>
#include <game/dungeon/hazards/scale_pulse.h>
#include <game/dungeon/hazards/set_target_on_trigger_enter.h>
#include <game/dungeon/hazards/sewer_light_controller.h>
#include <game/dungeon/hazards/snatcher_plant_behaviour.h>

namespace game::dungeon {

void RegisterHazardsTypes(engine::ContentRegistry& registry) {
    // These strings are the keys used in authored content, as in the examples heading the
    // component headers. They are separate from the C++ names, so renaming a class leaves content
    // working, while changing a string breaks content that uses it.
    registry.AddComponent<Hazard>("Hazard");
    registry.AddComponent<HazardSpawnerContinuous>("HazardSpawnerContinuous");
    registry.AddComponent<HazardSpawnerHybrid>("HazardSpawnerHybrid");
    registry.AddComponent<HazardSpawnerOneshot>("HazardSpawnerOneshot");
    registry.AddComponent<ReleaseHazardAfterDeathFeedback>("ReleaseHazardAfterDeathFeedback");
    registry.AddComponent<ReleaseEffectOnRoomChange>("ReleaseEffectOnRoomChange");
    registry.AddComponent<ScalePulse>("ScalePulse");
    registry.AddComponent<SewerLightController>("SewerLightController");

    using StreamEnd = GooStreamBehaviour::ScaleDownMode;
    // Registered without its owning class: content sees ScaleDownMode, not GooStreamBehaviour. The
    // strings are the authored spellings of the values, so a new enumerator needs its own pair
    // here before content can name it.
    registry.AddEnum<StreamEnd>("ScaleDownMode", {{"RetractToExit", StreamEnd::RetractToExit},
                                                  {"NarrowWidth", StreamEnd::NarrowWidth}});
    registry.AddComponent<GooStreamBehaviour>("GooStreamBehaviour");
    registry.AddComponent<FireProjectileHazard>("FireProjectileHazard");
    registry.AddComponent<PressurePlate>("PressurePlate");
    // Declared in pressure_plate.h beside PressurePlate, but registered separately because it is a
    // component of its own that refers to a plate.
    registry.AddComponent<PressurePlateCooldown>("PressurePlateCooldown");
    registry.AddComponent<MoveToLevelBorder>("MoveToLevelBorder");
    registry.AddComponent<ChangeVisualsBasedOnWallDirection>("ChangeVisualsBasedOnWallDirection");
    registry.AddComponent<SnatcherPlantBehaviour>("SnatcherPlantBehaviour");
    registry.AddComponent<SetTargetOnTriggerEnter>("SetTargetOnTriggerEnter");
}

} // namespace game::dungeon
