// HazardSpawnerOneshot: all hazards of one burst of the room's first pattern,
// placed at once when the room starts, without telegraph and never again. The
// pattern's timings, burst mode and telegraph are not read.
//
//   HazardSpawnerOneshot:
//     _spawnPoints: [Floor/A, Floor/B, Floor/C]
#pragma once

#include <game/dungeon/hazards/hazard_spawner.h>

namespace game::dungeon {

class HazardSpawnerOneshot final : public HazardSpawner {
public:
    using HazardSpawner::SpawnHazards;

    static void Describe(engine::Schema<HazardSpawnerOneshot>& schema);

protected:
    void SpawnHazards(const model::HazardConfig& config) override;
};

} // namespace game::dungeon
