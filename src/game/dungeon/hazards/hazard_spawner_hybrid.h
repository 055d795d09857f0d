// HazardSpawnerHybrid: two patterns side by side. The room's first pattern
// places the biome's hazard, kept out of a circle around the player when
// `_avoidPlayerOnSpawn` is set; the second places the biome's secondary hazard
// on `_secondarySpawnPoints`. Each fires its first burst at once when it has no
// opening delay.
//
//   HazardSpawnerHybrid:
//     _spawnPoints: [Walls/Left, Walls/Top, Walls/Right]
//     _randomSpawnArea: { target: SpawnArea, component: RectangleSpawnArea }
//     _avoidPlayerOnSpawn: true
//     _playerAvoidanceRadius: 2.5
//     _secondarySpawnPoints: [Floor/A, Floor/B]
//
// A room without a valid first pattern starts no second one either.
#pragma once

#include <game/dungeon/hazards/hazard_spawner.h>

namespace game::dungeon {

class HazardSpawnerHybrid final : public HazardSpawner {
public:
    using HazardSpawner::SpawnHazards;

    static void Describe(engine::Schema<HazardSpawnerHybrid>& schema);

    /// The current biome's secondary hazard and its telegraph.
    engine::TemplateRef<Hazard> SecondaryHazardPrefab() const;
    engine::TemplateRef<effects::VFX> SecondaryTelegraph() const;

protected:
    void SpawnHazards(const model::HazardConfig& config) override;

private:
    bool _avoidPlayerOnSpawn = false;
    float _playerAvoidanceRadius = 2.f; ///< At least 0.
    SpawnPoints _secondarySpawnPoints;
};

} // namespace game::dungeon
