// HazardConfig: one hazard pattern of a room, as authored in the room's
// `_hazards` list (the first for the biome's primary hazard, the second for its
// secondary one). It says how many hazards come per burst, when the first burst
// comes and how often bursts repeat, how long each is announced by its
// telegraph, where hazards may appear and whether a burst's hazards come
// together or one after another.
//
//   _hazards:
//     - spawnCount: { min: 1, max: 3 }          # 1 or 2 per burst (max excluded)
//       initialSpawnDelay: { min: 2, max: 3 }   # seconds of game time
//       spawnInterval: { min: 6, max: 8 }       # from one burst's start to the next
//       telegraphInterval: 1.2
//       spawnMode: SpawnPoints
//       burstMode: Alternate
//       sequentialShotDelay: 0.4
//
// Nothing has a default: an all-zero record is no pattern. A pattern is valid
// when its smallest count is above 0.
#pragma once

#include <cstdint>

#include <engine/core/math_types.h>
#include <foundation/math/closed_range.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::model {

/// How a burst's positions and rotations are found.
enum class SpawnMode : std::int32_t { SpawnPoints = 0, RandomArea = 1, PlayerTargeted = 2 };
/// Whether the hazards of a burst come together, one after another, or alternately burst by burst.
enum class BurstMode : std::int32_t { SimultaneousOnly = 0, SequentialOnly = 1, Alternate = 2 };
/// Where a hazard aimed at the player lands: near the player, where the player is heading, or
/// alternately one and the other.
enum class TargetingMode : std::int32_t { RandomAroundPlayer = 0, PredictVelocity = 1, Alternate = 2 };

/// The aiming rules of hazards aimed at the player.
struct PlayerTargetingConfig {
    TargetingMode targetingMode = TargetingMode::RandomAroundPlayer;
    /// Half extents of the random offset around the player.
    engine::Vector2 randomOffsetExtents{0.f};
    /// Seconds added to the time until impact when predicting where the player will be.
    float predictionLeadTime = 0.f;
    /// Half extents of the random offset around the predicted position.
    engine::Vector2 predictionJitterExtents{0.f};
    /// The farthest a prediction may lie from the player; 0 or less: unlimited.
    float maxPredictionDistance = 0.f;

    static void Describe(engine::Schema<PlayerTargetingConfig>& schema);
};

struct HazardConfig {
    /// Hazards per burst, drawn anew for each burst (min included, max excluded).
    foundation::MinMaxInt spawnCount;
    /// Seconds before the first burst; configured when either end is above 0.
    foundation::MinMax initialSpawnDelay;
    /// Seconds from one burst's start to the next; the pattern repeats only when either end is above 0.
    foundation::MinMax spawnInterval;
    /// Seconds between a hazard's telegraph and its appearance.
    float telegraphInterval = 0.f;
    SpawnMode spawnMode = SpawnMode::SpawnPoints;
    /// Least distance between two hazards of one burst.
    float spawnAvoidanceRadius = 0.f;
    /// Least spacing of two hazards on the same wall; 0 or less: the spawner's default.
    float wallAvoidanceRadius = 0.f;
    PlayerTargetingConfig playerTargeting;
    BurstMode burstMode = BurstMode::SimultaneousOnly;
    /// Seconds between two hazards of a sequential burst.
    float sequentialShotDelay = 0.f;
    /// Only the first hazard of a burst gets a telegraph.
    bool onlyShowTelegraphBeforeFirstShot = false;
    /// Contact damage the hazards deal to anything but the player; negative: no override.
    float enemyDamageOverride = 0.f;

    /// No pattern.
    static const HazardConfig Invalid;

    /// A pattern places hazards: its smallest count is above 0.
    explicit operator bool() const noexcept { return spawnCount.min > 0 && spawnCount.max >= 0; }

    static void Describe(engine::Schema<HazardConfig>& schema);
};

inline const HazardConfig HazardConfig::Invalid{};

} // namespace game::model
