#include <game/dungeon/hazards/hazard_spawner_hybrid.h>
#include <game/effects/vfx.h>
#include <game/flow/run_manager.h>

namespace game::dungeon {

void HazardSpawnerHybrid::Describe(engine::Schema<HazardSpawnerHybrid>& schema) {
    DescribeSpawner(schema);
    schema.Field("_avoidPlayerOnSpawn", &HazardSpawnerHybrid::_avoidPlayerOnSpawn);
    schema.Field("_playerAvoidanceRadius", &HazardSpawnerHybrid::_playerAvoidanceRadius).AtLeast(0.f);
    schema.Field("_secondarySpawnPoints", &HazardSpawnerHybrid::_secondarySpawnPoints);
}

engine::TemplateRef<Hazard> HazardSpawnerHybrid::SecondaryHazardPrefab() const {
    return BiomeSecondaryHazard();
}

engine::TemplateRef<effects::VFX> HazardSpawnerHybrid::SecondaryTelegraph() const {
    return BiomeSecondaryTelegraph();
}

void HazardSpawnerHybrid::SpawnHazards(const model::HazardConfig& config) {
    const engine::CancellationToken token = flow::RunManager::Instance()->LevelOverCancellationToken();
    StartHazardPattern(config,
                       CreatePrimarySpawnSource({0.f, 0.f}, _avoidPlayerOnSpawn, _playerAvoidanceRadius),
                       token, true);
    StartSecondaryPattern(_secondarySpawnPoints, token);
}

} // namespace game::dungeon
