/*
 * Turns the config into a single set of poses and passes them straight to SpawnHazardsImmediate,
 * asking for neither a run nor a cancellation token here.
 */
#include <game/dungeon/hazards/hazard_spawner_oneshot.h>

namespace game::dungeon {

void HazardSpawnerOneshot::Describe(engine::Schema<HazardSpawnerOneshot>& schema) {
    DescribeSpawner(schema);
}

void HazardSpawnerOneshot::SpawnHazards(const model::HazardConfig& config) {
    const HazardSpawnSource source = CreatePrimarySpawnSource({0.f, 0.f}, false, 0.f);
    const std::vector<Pose> poses = GenerateSpawnPoses(config, source, 0.f);
    SpawnHazardsImmediate(poses, source, config);
}

} // namespace game::dungeon
