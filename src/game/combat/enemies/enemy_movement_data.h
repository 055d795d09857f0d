// EnemyMovementData: how one kind of enemy crawls. Enemies walk in straight
// lines; each physics step pulls the body's velocity toward the heading times
// baseSpeed (times slowdownMovementMultiplier within slowdownDuration of a hit)
// and keeps the fraction clamp(acceleration x step, 0, 1) of the old velocity,
// so a larger acceleration keeps more of it (knockback lasts longer).
//
//   type: EnemyMovementData
//   fields: { baseSpeed: 2.5, acceleration: 45 }
#pragma once

#include <engine/scene/data_asset.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {

class EnemyMovementData final : public engine::DataAsset {
public:
    static void Describe(engine::Schema<EnemyMovementData>& schema);

    float baseSpeed = 3.f;                   ///< Units per second.
    float acceleration = 5.f;                ///< Per second; see above.
    float slowdownDuration = 0.3f;           ///< Seconds of scaled game time after a hit.
    float slowdownMovementMultiplier = 0.1f; ///< Speed factor while slowed.
};

} // namespace game::combat
