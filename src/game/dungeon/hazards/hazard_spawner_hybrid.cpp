/*
 * Starts up to two independent patterns for a room under one cancellation token, so the end of the
 * level reaches both. SpawnHazards launches the primary pattern first, then looks up the level's
 * secondary config and the biome's secondary prefab, and adds the second pattern only if both are
 * present. The two lookup methods turn loosely typed biome templates into typed references, empty
 * when the template does not fit.
 */
#include <game/dungeon/hazards/hazard_spawner_hybrid.h>
#include <game/effects/vfx.h>
#include <game/flow/run_manager.h>
#include <game/model/biomes/biome_config.h>

namespace game::dungeon {

void HazardSpawnerHybrid::Describe(engine::Schema<HazardSpawnerHybrid>& schema) {
    DescribeSpawner(schema);
    schema.Field("_avoidPlayerOnSpawn", &HazardSpawnerHybrid::_avoidPlayerOnSpawn);
    schema.Field("_playerAvoidanceRadius", &HazardSpawnerHybrid::_playerAvoidanceRadius).AtLeast(0.f);
    schema.Field("_secondarySpawnPoints", &HazardSpawnerHybrid::_secondarySpawnPoints);
}

// Empty without a biome, without a template, or when the template's root carries no Hazard;
// SpawnHazards takes an empty result as no second pattern.
engine::TemplateRef<Hazard> HazardSpawnerHybrid::SecondaryHazardPrefab() const {
    const model::BiomeConfig* biome = CurrentBiome();
    const engine::Template* found = biome ? biome->secondaryHazard.TryGet() : nullptr;
    return found && found->RootCarries<Hazard>() ? engine::TemplateRef<Hazard>(*found)
                                                 : engine::TemplateRef<Hazard>{};
}

engine::TemplateRef<effects::VFX> HazardSpawnerHybrid::SecondaryTelegraph() const {
    const model::BiomeConfig* biome = CurrentBiome();
    const engine::Template* found = biome ? biome->secondaryHazardTelegraph.TryGet() : nullptr;
    return found && found->RootCarries<effects::VFX>() ? engine::TemplateRef<effects::VFX>(*found)
                                                       : engine::TemplateRef<effects::VFX>{};
}

void HazardSpawnerHybrid::SpawnHazards(const model::HazardConfig& config) {
    const flow::RunManager* run = flow::RunManager::Instance();
    if (!run) return; // no run, no pattern
    const engine::CancellationToken token = run->LevelOverCancellationToken();
    StartHazardPattern(config,
                       CreatePrimarySpawnSource({0.f, 0.f}, _avoidPlayerOnSpawn, _playerAvoidanceRadius),
                       token, true);
    const model::HazardConfig& secondary = run->CurrentLevelConfig().SecondaryHazard();
    engine::TemplateRef<Hazard> secondaryPrefab = SecondaryHazardPrefab();
    // The telegraph is not tested here, so a secondary hazard without one still starts its
    // pattern.
    if (!secondary || !secondaryPrefab) return;
    // Uses its own spawn points but the same _randomSpawnArea as the primary pattern, and never
    // avoids the player.
    StartHazardPattern(secondary,
                       CreateSpawnSource(secondaryPrefab, SecondaryTelegraph(), _secondarySpawnPoints,
                                         _randomSpawnArea, {0.f, 0.f}, false, 0.f),
                       token, true);
}

} // namespace game::dungeon
