// HazardSpawner: the dungeon's hazard scheduler, and at the same time the pool
// of every hazard and every launcher projectile (they live beneath its object
// until released). When a room starts it reads the room's first hazard pattern
// and hands it to its kind, which starts one or two pattern routines:
//
//   HazardSpawnerContinuous  the pattern on repeat, spawn points at sewer openings kept from
//                            firing twice in a row
//   HazardSpawnerHybrid      the first pattern, optionally kept away from the player, and the
//                            second pattern with the biome's secondary hazard
//   HazardSpawnerOneshot     one burst of the first pattern when the room starts, no warning
//
// A pattern routine waits its opening delay, then places bursts: each hazard is
// announced by the biome's telegraph effect (and the sewer opening's light, when
// it comes out of one) for `telegraphInterval` seconds before it appears. A burst
// places its hazards together or one after another. Positions come from the
// pattern's spawn mode (hazard_spawn_poses.cpp): the authored spawn points in
// random order, a Halton sequence over `_randomSpawnArea`, or aimed at the player.
// Every wait is scaled game time and ends with the room (the run's level-over
// token); every step that would place a hazard asks CanRunDungeonHazards again.
// Room transitions, the end of a run and the return to the kitchen release every hazard.
//
//   HazardSpawnerContinuous:
//     _spawnPoints: [Sewers/LeftUp, Sewers/LeftDown, Sewers/RightUp, Sewers/RightDown]
//     _randomSpawnArea: { target: SpawnArea, component: RectangleSpawnArea }
//
// The latest spawner created is the Instance.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <engine/content/schema.h>
#include <engine/content/template.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <foundation/math/transforms/transform_2d.h>
#include <foundation/pooling/multi_pool.h>
#include <game/combat/enemies/rectangle_spawn_area.h>
#include <game/dungeon/hazards/hazard.h>
#include <game/model/biomes/hazard_config.h>

namespace engine {
class SceneObject;
}

namespace game::model {
class BiomeConfig;
}

namespace game::effects {
class VFX;
}

namespace game::dungeon {

class HazardSpawner : public foundation::MultiPool<Hazard> {
public:
    using Pose = foundation::Transform2D;
    using SpawnPoints = std::vector<engine::Ref<engine::SceneObject>>;

    /// Everything a burst needs besides its pattern; built per pattern and copied into its routine.
    struct HazardSpawnSource {
        engine::TemplateRef<Hazard> hazardPrefab;
        /// The announcing effect; none: no telegraph is shown.
        engine::TemplateRef<effects::VFX> telegraph;
        SpawnPoints spawnPoints;
        engine::Ref<combat::RectangleSpawnArea> randomSpawnArea;
        /// The telegraph's offset from its hazard, in the hazard's turned frame.
        engine::Vector2 telegraphOffset{0.f};
        /// Keep hazards out of a circle around the player.
        bool avoidPlayerOnSpawn = false;
        float playerAvoidanceRadius = 0.f;
    };

    /// The room wall a wall-mounted hazard sits on.
    enum class Wall : std::int32_t { Left = 0, Right = 1, Bottom = 2, Top = 3 };
    /// Where on the border a wall-mounted hazard placed at a pose ends up.
    struct WallPlacement {
        engine::Vector2 position{0.f};
        Wall wall = Wall::Left;
    };
    /// A rotation, taken from a spawn point, that faces a wall-mounted hazard into the room.
    struct WallSpawnOption {
        engine::Quaternion rotation{1.f, 0.f, 0.f, 0.f};
        Wall wall = Wall::Left;
    };
    /// What aiming at the player needs, built once per pose list or aimed burst.
    struct PlayerTargetingContext {
        HazardSpawnSource spawnSource;
        engine::TemplateRef<Hazard> hazardPrefab;
        bool applySpawnRotation = false;
        /// Empty when rotation is not applied.
        std::vector<WallSpawnOption> wallSpawnOptions;
        float sqrAvoidance = 0.f;
        float wallAvoidanceRadius = 0.f;
    };

    /// The latest spawner created, or nullptr.
    static HazardSpawner* Instance() noexcept { return s_instance.Get().TryGet(); }

    /// The room has started: its first pattern goes to this kind of spawner.
    void SpawnHazards();
    /// Starts the spawner's patterns for a valid pattern; returns whether it was valid.
    bool TrySpawnHazards(const model::HazardConfig& config);
    /// A run manager exists, its run is in progress and the dungeon is not being left.
    static bool CanRunDungeonHazards();
    /// Gives back every hazard beneath the spawner, inactive ones included.
    void ReleaseAllChildHazards();

    /// The biome whose hazards the dungeon shows; none without a game manager, its biomes or
    /// its biome selection.
    static const model::BiomeConfig* CurrentBiome();
    /// The current biome's hazard and telegraph, read at each use; none when the biome's
    /// templates carry no Hazard or VFX at their roots.
    engine::TemplateRef<Hazard> HazardPrefab() const;
    engine::TemplateRef<effects::VFX> Telegraph() const;

    HazardSpawnSource CreatePrimarySpawnSource(engine::Vector2 telegraphOffset, bool avoidPlayerOnSpawn,
                                               float playerAvoidanceRadius) const;
    static HazardSpawnSource
    CreateSpawnSource(engine::TemplateRef<Hazard> hazardPrefab, engine::TemplateRef<effects::VFX> telegraph,
                      SpawnPoints spawnPoints, engine::Ref<combat::RectangleSpawnArea> randomSpawnArea,
                      engine::Vector2 telegraphOffset, bool avoidPlayerOnSpawn, float playerAvoidanceRadius);

    // --- The pattern routines ---

    /// Starts a routine over copies of the pattern and the source, unless the pattern is
    /// invalid or hazards may not run.
    void StartHazardPattern(const model::HazardConfig& config, const HazardSpawnSource& source,
                            engine::CancellationToken token, bool fireImmediateWhenNoInitialDelay);
    /// One burst in the given mode.
    engine::Task<> SpawnConfiguredBurst(model::HazardConfig config, HazardSpawnSource source,
                                        engine::CancellationToken token, model::BurstMode mode);
    /// One hazard per pose at once, without telegraph.
    void SpawnHazardsImmediate(std::span<const Pose> poses, const HazardSpawnSource& source,
                               const model::HazardConfig& config);
    /// The pattern's damage override, then the spawn point's light and the hazard's spawn context.
    void InitializeSpawnedHazard(Hazard& hazard, Pose pose, const HazardSpawnSource& source,
                                 const model::HazardConfig& config);
    static void ApplyEnemyDamageOverride(Hazard& hazard, const model::HazardConfig& config);
    /// The spawn point this pose was taken from (same place within 0.01, same angle within
    /// 0.1 degree), if any.
    static engine::SceneObject*
    TryGetSpawnPointTransform(Pose pose, std::span<const engine::Ref<engine::SceneObject>> spawnPoints);
    /// Tells the sewer opening of the pose's spawn point that its warning has begun.
    static void NotifySpawnPointTelegraphStarted(Pose pose, const HazardSpawnSource& source,
                                                 float telegraphDuration);

    /// Seconds a freshly placed hazard of this template needs before it hits: the length of
    /// the feedback on its root.
    static float GetHazardImpactLeadTime(const engine::TemplateRef<Hazard>& hazardPrefab);
    static float GetTimeUntilHazardImpact(const model::HazardConfig& config, const HazardSpawnSource& source,
                                          bool includeTelegraph);
    static bool HasSpawnInterval(const model::HazardConfig& config) noexcept;
    static bool HasConfiguredInitialDelay(const model::HazardConfig& config) noexcept;
    /// The mode of the next burst; Alternate flips the flag and begins with a simultaneous burst.
    static model::BurstMode ResolveBurstMode(model::BurstMode configured,
                                             bool& useSimultaneousBurst) noexcept;

    // --- Spawn poses (hazard_spawn_poses.cpp) ---

    /// At most as many poses as the burst's count, by the pattern's spawn mode.
    std::vector<Pose> GenerateSpawnPoses(const model::HazardConfig& config, const HazardSpawnSource& source,
                                         float timeUntilImpact);
    std::vector<Pose> GenerateRandomAreaSpawnPoses(const model::HazardConfig& config,
                                                   const HazardSpawnSource& source) const;
    std::vector<Pose> GeneratePlayerTargetedSpawnPoses(const model::HazardConfig& config,
                                                       const HazardSpawnSource& source,
                                                       float timeUntilImpact) const;
    std::optional<PlayerTargetingContext>
    TryCreatePlayerTargetingContext(const model::HazardConfig& config, const HazardSpawnSource& source) const;
    std::optional<Pose> TryGeneratePlayerTargetedSpawnPose(const model::HazardConfig& config,
                                                           const PlayerTargetingContext& context,
                                                           std::span<const Pose> accepted,
                                                           std::int32_t spawnIndex,
                                                           float timeUntilImpact) const;

    static model::TargetingMode ResolvePlayerTargetingMode(model::TargetingMode mode,
                                                           std::int32_t spawnIndex) noexcept;
    static engine::Vector2 GetPredictedPlayerPosition(const model::PlayerTargetingConfig& targeting,
                                                      engine::Vector2 playerPosition, float timeUntilImpact);
    static engine::Vector2 GetRandomOffset(engine::Vector2 extents);
    static engine::Vector2 ClampToLevelBorder(engine::Vector2 point);
    static engine::Vector2 PushCandidateOutsidePlayerAvoidance(const HazardSpawnSource& source,
                                                               engine::Vector2 candidate);
    /// The player's position and the keep-away radius, when the source keeps hazards away.
    static bool ShouldAvoidPlayer(const HazardSpawnSource& source, engine::Vector2& playerPosition,
                                  float& radius);
    static bool ShouldRejectForPlayerAvoidance(engine::Vector2 point, const HazardSpawnSource& source);
    static engine::Vector2 GetRandomUnitDirection();

    /// The acceptance test of a candidate against the burst's accepted poses, with the squared
    /// spawn avoidance and the wall avoidance radius.
    static bool CanUsePose(std::span<const Pose> accepted, Pose candidate, float sqrAvoidance,
                           float wallAvoidanceRadius, const engine::TemplateRef<Hazard>& hazardPrefab,
                           const HazardSpawnSource& source);
    float GetWallAvoidanceRadius(const model::HazardConfig& config) const noexcept;

    /// At most one option per wall, the first spawn point in order deciding its rotation.
    static std::vector<WallSpawnOption>
    GetWallSpawnOptions(std::span<const engine::Ref<engine::SceneObject>> spawnPoints,
                        const engine::TemplateRef<Hazard>& hazardPrefab);
    static bool ContainsWallOption(std::span<const WallSpawnOption> options, Wall wall) noexcept;
    /// The wall a rotation names: turned 270 about z is the top, unturned the left, turned
    /// 180 about y the right; the bottom is never named by rotation.
    static std::optional<Wall> TryGetConfiguredWall(engine::Quaternion rotation);
    /// Where a hazard of this template placed at the pose mounts itself, when it does.
    static std::optional<WallPlacement> TryGetWallPlacement(Pose pose,
                                                            const engine::TemplateRef<Hazard>& hazardPrefab);
    static Wall GetWall(engine::Vector2 point, engine::Rect border) noexcept;

    /// The direction along which hazards of the template travel to the border, as authored on
    /// its border mover; none when it has none.
    static std::optional<engine::Vector2>
    BorderMoverDirection(const engine::TemplateRef<Hazard>& hazardPrefab);

protected:
    /// The fields every kind of spawner authors.
    template <class T>
    static void DescribeSpawner(engine::Schema<T>& schema);

    void OnCreate() override;
    void OnDestroy() override;

    /// The kind's answer to a valid first pattern of the room.
    virtual void SpawnHazards(const model::HazardConfig& config) = 0;
    /// Poses from the authored spawn points in random order.
    virtual std::vector<Pose> GenerateSpawnPointPoses(const model::HazardConfig& config,
                                                      const HazardSpawnSource& source);

    /// The indices 0 .. count-1 in random order (Fisher-Yates).
    static std::vector<std::int32_t> ShuffledOrder(std::size_t count);

    SpawnPoints _spawnPoints;
    engine::Ref<combat::RectangleSpawnArea> _randomSpawnArea;
    engine::Vector2Int _haltonBases{2, 3};
    std::int32_t _haltonMaxIndex = 1024; ///< 1 to 2048.
    float _defaultWallAvoidanceRadius = 2.f;

private:
    engine::Task<> SpawnHazardPatternAsync(model::HazardConfig config, HazardSpawnSource source,
                                           engine::CancellationToken token,
                                           bool fireImmediateWhenNoInitialDelay);
    engine::Task<> SpawnSimultaneousBurst(std::vector<Pose> poses, model::HazardConfig config,
                                          HazardSpawnSource source, engine::CancellationToken token);
    engine::Task<> SpawnSequentialBurst(std::vector<Pose> poses, model::HazardConfig config,
                                        HazardSpawnSource source, engine::CancellationToken token);
    engine::Task<> SpawnSequentialPlayerTargetedBurst(model::HazardConfig config, HazardSpawnSource source,
                                                      engine::CancellationToken token);
    /// The effect pool's handle of the source's telegraph, taken once for a burst; a handle of
    /// no pool when there is no telegraph or no effect pool.
    static foundation::PoolHandle<effects::VFX> TelegraphPool(const HazardSpawnSource& source);
    /// Takes a telegraph effect at the pose's offset point.
    static void ShowTelegraph(const foundation::PoolHandle<effects::VFX>& telegraphs,
                              const HazardSpawnSource& source, Pose pose);

    inline static engine::Static<engine::Ref<HazardSpawner>> s_instance;
};

template <class T>
void HazardSpawner::DescribeSpawner(engine::Schema<T>& schema) {
    schema.Field("_spawnPoints", &HazardSpawner::_spawnPoints);
    schema.Field("_randomSpawnArea", &HazardSpawner::_randomSpawnArea);
    // A base below 2 has no digits to mirror.
    schema.Field("_haltonBases", &HazardSpawner::_haltonBases).AtLeast(2);
    schema.Field("_haltonMaxIndex", &HazardSpawner::_haltonMaxIndex).AtLeast(1).AtMost(2048);
    schema.Field("_defaultWallAvoidanceRadius", &HazardSpawner::_defaultWallAvoidanceRadius).AtLeast(0.f);
}

} // namespace game::dungeon
