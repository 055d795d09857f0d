/*
 * Runs hazard patterns: a detached coroutine turns a config and a spawn source into bursts timed
 * in game time, and each burst picks poses, shows telegraphs, waits and then takes hazards from
 * the pools this spawner holds. A placed hazard gets its damage override first and is then tied to
 * the spawn point its pose matches, if there is one. Waits report cancellation as a bool, and the
 * routines ask CanRunDungeonHazards again before they place anything, since the run may have ended
 * meanwhile. Run and screen events start the level's primary hazard and release what was placed.
 */
#include <cmath>
#include <vector>

#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <foundation/math/angles.h>
#include <foundation/math/min_max_extensions.h>
#include <foundation/math/transforms/transform_extensions.h>
#include <game/combat/damage/deal_damage_on_trigger.h>
#include <game/dungeon/hazards/hazard_spawner.h>
#include <game/dungeon/hazards/sewer_light_controller.h>
#include <game/dungeon/hazards/spawn_point_aware_hazard.h>
#include <game/effects/vfx.h>
#include <game/effects/vfx_pool.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>

namespace game::dungeon {

using model::BurstMode;
using model::HazardConfig;

namespace {

/// A spawn point matches a pose within this squared distance and this many degrees.
constexpr float SPAWN_POINT_MATCH_SQR_DISTANCE = 0.0001f;
// The squared distance of 0.0001 means 0.01 units. A pose's rotation is turned from radians to
// degrees before it is compared, so exact equality could not be relied on.
constexpr float SPAWN_POINT_MATCH_DEGREES = 0.1f;

/// The template as one whose root carries a T, or none.
template <class T>
engine::TemplateRef<T> AsTemplateOf(const engine::TemplateRef<engine::SceneObject>& source) {
    // An empty result stands for both a missing template and a root without a T. The burst code
    // tests for it, so such content leads to no hazard or no telegraph.
    const engine::Template* found = source.TryGet();
    if (!found || !found->RootCarries<T>()) return {};
    return engine::TemplateRef<T>(*found);
}

/// A telegraph wait: negative lengths are taken as none.
float TelegraphWait(float telegraphInterval) {
    return telegraphInterval > 0.f ? telegraphInterval : 0.f;
}

/// Waits `seconds` of game time; true when the wait was cancelled. Nothing to wait is no wait.
engine::Task<bool> Wait(float seconds, engine::CancellationToken token) {
    // A zero or negative time, as for a burst already overdue, returns at once but still reports a
    // cancelled token.
    if (seconds <= 0.f) co_return token.IsCancellationRequested();
    // Turns cancellation into a return value, so callers can leave with a plain co_return instead
    // of handling an exception.
    co_return co_await engine::Delay(seconds, token).SuppressCancellationThrow();
}

} // namespace

// --- Lifecycle ---

void HazardSpawner::OnCreate() {
    MultiPool::OnCreate();
    flow::GameManager::OnGameplayScreenClosed.Add(this, &HazardSpawner::ReleaseAllChildHazards);
    flow::RunManager::DuringLevelTransition.Add(this, &HazardSpawner::ReleaseAllChildHazards);
    // Nothing placed outlives its run: the end-of-run screen shows the room without its hazards,
    // which would otherwise go on killing monsters behind it (and the sewer openings are at rest).
    flow::RunManager::OnRunEnded.Add(this, &HazardSpawner::ReleaseAllChildHazards);
    // The cast picks the overload without parameters, as SpawnHazards also exists with a config.
    flow::RunManager::OnLevelStarted.Add(
        this, static_cast<void (HazardSpawner::*)()>(&HazardSpawner::SpawnHazards));
    s_instance = engine::Ref<HazardSpawner>(this);
}

// Mirrors the subscriptions made in OnCreate, with the same cast for the overloaded method. An
// event added there needs its removal here, so that it holds no handler for a destroyed component.
void HazardSpawner::OnDestroy() {
    flow::GameManager::OnGameplayScreenClosed.Remove(this, &HazardSpawner::ReleaseAllChildHazards);
    flow::RunManager::DuringLevelTransition.Remove(this, &HazardSpawner::ReleaseAllChildHazards);
    flow::RunManager::OnRunEnded.Remove(this, &HazardSpawner::ReleaseAllChildHazards);
    flow::RunManager::OnLevelStarted.Remove(
        this, static_cast<void (HazardSpawner::*)()>(&HazardSpawner::SpawnHazards));
}

void HazardSpawner::SpawnHazards() {
    // Also guarantees a run manager, which the next line dereferences without a test.
    if (!CanRunDungeonHazards()) return;
    TrySpawnHazards(flow::RunManager::Instance()->CurrentLevelConfig().PrimaryHazard());
}

// The result tells whether the config was valid, not whether a hazard was placed.
bool HazardSpawner::TrySpawnHazards(const HazardConfig& config) {
    const bool valid = static_cast<bool>(config);
    if (valid) SpawnHazards(config);
    return valid;
}

bool HazardSpawner::CanRunDungeonHazards() {
    const flow::RunManager* run = flow::RunManager::Instance();
    return run && run->RoundInProgress() && !run->IsExitingDungeon();
}

void HazardSpawner::ReleaseAllChildHazards() {
    std::vector<Hazard*> hazards;
    // Inactive hazards are included, so ones already back in the pool are released a second time,
    // which Hazard::Release permits.
    Object().GetComponentsInChildren<Hazard>(hazards, engine::Include::Inactive);
    // Destruction waits for the frame's end, so every hazard found is still there to release.
    for (Hazard* hazard : hazards)
        hazard->Release();
}

// --- Sources ---

const model::BiomeConfig* HazardSpawner::CurrentBiome() {
    // The answer is null until there is a game manager with a biomes config and a biome selection;
    // HazardPrefab and Telegraph then return empty templates.
    const flow::GameManager* game = flow::GameManager::Instance();
    if (!game || !game->TryGetBiomesConfig() || !game->BiomeSelection()) return nullptr;
    return &game->CurrentBiome();
}

engine::TemplateRef<Hazard> HazardSpawner::HazardPrefab() const {
    const model::BiomeConfig* biome = CurrentBiome();
    return biome ? AsTemplateOf<Hazard>(biome->hazard) : engine::TemplateRef<Hazard>{};
}

engine::TemplateRef<effects::VFX> HazardSpawner::Telegraph() const {
    const model::BiomeConfig* biome = CurrentBiome();
    return biome ? AsTemplateOf<effects::VFX>(biome->hazardTelegraph) : engine::TemplateRef<effects::VFX>{};
}

// Hazard and telegraph are looked up in the current biome at this moment; a pattern already
// running keeps the source it was given.
HazardSpawner::HazardSpawnSource HazardSpawner::CreatePrimarySpawnSource(engine::Vector2 telegraphOffset,
                                                                         bool avoidPlayerOnSpawn,
                                                                         float playerAvoidanceRadius) const {
    return CreateSpawnSource(HazardPrefab(), Telegraph(), _spawnPoints, _randomSpawnArea, telegraphOffset,
                             avoidPlayerOnSpawn, playerAvoidanceRadius);
}

HazardSpawner::HazardSpawnSource HazardSpawner::CreateSpawnSource(
    engine::TemplateRef<Hazard> hazardPrefab, engine::TemplateRef<effects::VFX> telegraph,
    SpawnPoints spawnPoints, engine::Ref<combat::RectangleSpawnArea> randomSpawnArea,
    engine::Vector2 telegraphOffset, bool avoidPlayerOnSpawn, float playerAvoidanceRadius) {
    return HazardSpawnSource{hazardPrefab,    telegraph,          std::move(spawnPoints), randomSpawnArea,
                             telegraphOffset, avoidPlayerOnSpawn, playerAvoidanceRadius};
}

// --- The pattern routine ---

bool HazardSpawner::HasSpawnInterval(const HazardConfig& config) noexcept {
    // One positive bound is enough, so {0, 2} repeats. With both at 0 the pattern fires a single
    // burst instead of entering the loop.
    return config.spawnInterval.min > 0.f || config.spawnInterval.max > 0.f;
}

bool HazardSpawner::HasConfiguredInitialDelay(const HazardConfig& config) noexcept {
    return config.initialSpawnDelay.min > 0.f || config.initialSpawnDelay.max > 0.f;
}

// Alternate flips the flag on each call and reads the new value: starting from true, the first
// call gives false and SimultaneousOnly, the second true and SequentialOnly. Fixed modes leave the
// flag alone.
BurstMode HazardSpawner::ResolveBurstMode(BurstMode configured, bool& useSimultaneousBurst) noexcept {
    if (configured != BurstMode::Alternate) return configured;
    useSimultaneousBurst = !useSimultaneousBurst;
    return useSimultaneousBurst ? BurstMode::SequentialOnly : BurstMode::SimultaneousOnly;
}

// The task is not kept, so a pattern ends through its token, through the run ending, or by itself
// when it has no interval.
void HazardSpawner::StartHazardPattern(const HazardConfig& config, const HazardSpawnSource& source,
                                       engine::CancellationToken token,
                                       bool fireImmediateWhenNoInitialDelay) {
    if (!config || !CanRunDungeonHazards()) return;
    SpawnHazardPatternAsync(config, source, token, fireImmediateWhenNoInitialDelay).Forget();
}

// Config and source are taken by value, because the coroutine can outlive the call that starts it
// and references could dangle after the first wait.
engine::Task<> HazardSpawner::SpawnHazardPatternAsync(HazardConfig config, HazardSpawnSource source,
                                                      engine::CancellationToken token,
                                                      bool fireImmediateWhenNoInitialDelay) {
    bool useSimultaneousBurst = true;
    const bool hasSpawnInterval = HasSpawnInterval(config);
    const bool hasConfiguredInitialDelay = HasConfiguredInitialDelay(config);

    float delay = 0.f;
    // Picks the first delay. An immediate start fires now and draws an interval for the next
    // burst; otherwise the initial delay counts, then the interval, and with neither the burst
    // comes at once.
    if (!hasConfiguredInitialDelay && fireImmediateWhenNoInitialDelay) {
        BurstMode mode = config.burstMode;
        if (mode == BurstMode::Alternate) {
            // The immediate burst is the simultaneous one: the next is sequential.
            useSimultaneousBurst = false;
            mode = BurstMode::SimultaneousOnly;
        }
        if (co_await SpawnConfiguredBurst(config, source, token, mode).SuppressCancellationThrow()) co_return;
        if (!hasSpawnInterval) co_return;
        // Drawn after the immediate burst has finished, so the second burst is timed from its end,
        // not its start.
        delay = foundation::MinMaxExtensions::Random(config.spawnInterval);
    } else if (hasConfiguredInitialDelay) {
        delay = foundation::MinMaxExtensions::Random(config.initialSpawnDelay);
    } else if (hasSpawnInterval) {
        delay = foundation::MinMaxExtensions::Random(config.spawnInterval);
    }

    if (!hasSpawnInterval) {
        if (co_await Wait(delay, token)) co_return;
        const BurstMode mode = ResolveBurstMode(config.burstMode, useSimultaneousBurst);
        co_await SpawnConfiguredBurst(config, source, token, mode).SuppressCancellationThrow();
        co_return;
    }

    // Each target is measured from the previous one, so a long burst does not push the schedule.
    float nextBurstTime = engine::Time::GameTime() + delay;
    while (true) {
        // A wait cancelled inside a burst merely ends that burst, so the pattern finds out here.
        if (token.IsCancellationRequested() || !CanRunDungeonHazards()) co_return;
        if (co_await Wait(nextBurstTime - engine::Time::GameTime(), token)) co_return;
        // Advances from the planned time. With an interval of 5, a target of 10 and a burst
        // lasting 7 seconds the next target is 15; at 17 the wait is negative and the burst starts
        // at once, with 20 as the following target.
        nextBurstTime += foundation::MinMaxExtensions::Random(config.spawnInterval);
        const BurstMode mode = ResolveBurstMode(config.burstMode, useSimultaneousBurst);
        if (token.IsCancellationRequested() || !CanRunDungeonHazards()) co_return;
        if (co_await SpawnConfiguredBurst(config, source, token, mode).SuppressCancellationThrow()) co_return;
    }
}

// Any mode but SequentialOnly takes the simultaneous path, so Alternate must be resolved before
// the call.
engine::Task<> HazardSpawner::SpawnConfiguredBurst(HazardConfig config, HazardSpawnSource source,
                                                   engine::CancellationToken token, BurstMode mode) {
    if (!CanRunDungeonHazards()) co_return;
    if (mode == BurstMode::SequentialOnly) {
        // Aimed shots are not chosen up front: each is placed by the player's position at its own
        // time.
        if (config.spawnMode == model::SpawnMode::PlayerTargeted) {
            co_await SpawnSequentialPlayerTargetedBurst(config, source, token).SuppressCancellationThrow();
            co_return;
        }
        std::vector<Pose> poses = GenerateSpawnPoses(config, source, 0.f);
        if (!poses.empty())
            co_await SpawnSequentialBurst(std::move(poses), config, source, token)
                .SuppressCancellationThrow();
        co_return;
    }
    // Poses are picked before the warning, so the aim has to look ahead over telegraph and impact
    // together.
    const float timeUntilImpact = GetTimeUntilHazardImpact(config, source, true);
    std::vector<Pose> poses = GenerateSpawnPoses(config, source, timeUntilImpact);
    if (!poses.empty())
        co_await SpawnSimultaneousBurst(std::move(poses), config, source, token).SuppressCancellationThrow();
}

foundation::PoolHandle<effects::VFX> HazardSpawner::TelegraphPool(const HazardSpawnSource& source) {
    effects::VFXPool* effects = effects::VFXPool::Instance();
    if (!effects || !source.telegraph) return {};
    return (*effects)[source.telegraph];
}

void HazardSpawner::ShowTelegraph(const foundation::PoolHandle<effects::VFX>& telegraphs,
                                  const HazardSpawnSource& source, Pose pose) {
    if (!telegraphs.IsValid()) return;
    // The offset turns with the pose: (1, 0) at a quarter turn counter-clockwise becomes (0, 1).
    const engine::Vector2 at = pose.Position() + foundation::TransformExtensions::Rotate2DRad(
                                                     source.telegraphOffset, pose.Rotation());
    telegraphs.Get(engine::Vector3(at, 0.f));
}

// Shows the warnings together, waits once and then places the hazards together. The wait applies
// without a telegraph as well, so the interval delays the burst either way.
engine::Task<> HazardSpawner::SpawnSimultaneousBurst(std::vector<Pose> poses, HazardConfig config,
                                                     HazardSpawnSource source,
                                                     engine::CancellationToken token) {
    if (source.telegraph) {
        const foundation::PoolHandle<effects::VFX> telegraphs = TelegraphPool(source);
        for (const Pose& pose : poses) {
            NotifySpawnPointTelegraphStarted(pose, source, config.telegraphInterval);
            ShowTelegraph(telegraphs, source, pose);
            if (config.onlyShowTelegraphBeforeFirstShot) break;
        }
    }
    if (co_await Wait(TelegraphWait(config.telegraphInterval), token)) co_return;
    if (!token.IsCancellationRequested() && CanRunDungeonHazards())
        SpawnHazardsImmediate(poses, source, config);
}

// Each shot has its own warning and wait. Three poses with a telegraph of 1 second and a shot
// delay of 0.5 are placed at 1, 2.5 and 4 seconds; with the telegraph before the first shot alone,
// at 1, 1.5 and 2.
engine::Task<> HazardSpawner::SpawnSequentialBurst(std::vector<Pose> poses, HazardConfig config,
                                                   HazardSpawnSource source,
                                                   engine::CancellationToken token) {
    if (!source.hazardPrefab) co_return;
    const Handle hazards = (*this)[source.hazardPrefab];
    const bool hasTelegraph = static_cast<bool>(source.telegraph);
    const foundation::PoolHandle<effects::VFX> telegraphs = TelegraphPool(source);
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const Pose pose = poses[i];
        if (hasTelegraph && !(i > 0 && config.onlyShowTelegraphBeforeFirstShot)) {
            NotifySpawnPointTelegraphStarted(pose, source, config.telegraphInterval);
            ShowTelegraph(telegraphs, source, pose);
            if (co_await Wait(TelegraphWait(config.telegraphInterval), token)) co_return;
            if (token.IsCancellationRequested() || !CanRunDungeonHazards()) co_return;
        }
        // Covers the shots that show no telegraph and come straight from the shot delay.
        if (!CanRunDungeonHazards()) co_return;
        InitializeSpawnedHazard(hazards.Get(pose), pose, source, config);
        if (i + 1 < poses.size() && config.sequentialShotDelay > 0.f) {
            if (co_await Wait(config.sequentialShotDelay, token)) co_return;
        }
    }
}

engine::Task<> HazardSpawner::SpawnSequentialPlayerTargetedBurst(HazardConfig config,
                                                                 HazardSpawnSource source,
                                                                 engine::CancellationToken token) {
    if (!source.hazardPrefab) co_return;
    const std::int32_t count = foundation::MinMaxExtensions::Random(config.spawnCount);
    if (count < 1) co_return;
    const std::optional<PlayerTargetingContext> context = TryCreatePlayerTargetingContext(config, source);
    if (!context) co_return;
    std::vector<Pose> placed;
    placed.reserve(static_cast<std::size_t>(count));
    const Handle hazards = (*this)[source.hazardPrefab];
    const foundation::PoolHandle<effects::VFX> telegraphs = TelegraphPool(source);
    const float impactLead = GetHazardImpactLeadTime(source.hazardPrefab);

    for (std::int32_t i = 0; i < count; ++i) {
        const bool show = source.telegraph && config.telegraphInterval > 0.f &&
                          !(i > 0 && config.onlyShowTelegraphBeforeFirstShot);
        const float lead = show ? TelegraphWait(config.telegraphInterval) : 0.f;
        // Aims for the moment of the hit: with a telegraph of 1 second and an impact lead of 0.4
        // this first aim looks 1.4 seconds ahead, the second one below 0.4.
        std::optional<Pose> pose =
            TryGeneratePlayerTargetedSpawnPose(config, *context, placed, i, lead + impactLead);
        // A shot without a free spot is dropped; the index still moves on, so Alternate switches
        // mode for the next one.
        if (!pose) continue;
        if (show) {
            NotifySpawnPointTelegraphStarted(*pose, source, config.telegraphInterval);
            ShowTelegraph(telegraphs, source, *pose);
            if (co_await Wait(TelegraphWait(config.telegraphInterval), token)) co_return;
            if (token.IsCancellationRequested() || !CanRunDungeonHazards()) co_return;
            // Aimed again for the impact alone: the hazard comes where the player is expected
            // when it hits, not where the warning was shown.
            if (std::optional<Pose> again =
                    TryGeneratePlayerTargetedSpawnPose(config, *context, placed, i, impactLead))
                pose = again;
        }
        if (!CanRunDungeonHazards()) co_return;
        // Records the final pose, not the one the warning showed, so later shots keep their
        // distance from where the hazard really is.
        placed.push_back(*pose);
        InitializeSpawnedHazard(hazards.Get(*pose), *pose, source, config);
        if (i < count - 1 && config.sequentialShotDelay > 0.f) {
            if (co_await Wait(config.sequentialShotDelay, token)) co_return;
        }
    }
}

void HazardSpawner::SpawnHazardsImmediate(std::span<const Pose> poses, const HazardSpawnSource& source,
                                          const HazardConfig& config) {
    if (!source.hazardPrefab || !CanRunDungeonHazards()) return;
    const Handle hazards = (*this)[source.hazardPrefab];
    for (const Pose& pose : poses)
        InitializeSpawnedHazard(hazards.Get(pose), pose, source, config);
}

// --- One placed hazard ---

void HazardSpawner::InitializeSpawnedHazard(Hazard& hazard, Pose pose, const HazardSpawnSource& source,
                                            const HazardConfig& config) {
    // Its own enable steps have run already and may have ended it.
    if (hazard.Object().IsDestroyRequested()) return;
    // Comes before the spawn point lookup, so hazards placed away from any opening get their
    // damage setting too.
    ApplyEnemyDamageOverride(hazard, config);
    engine::SceneObject* spawnPoint = TryGetSpawnPointTransform(pose, source.spawnPoints);
    if (!spawnPoint) return;
    if (auto* light = spawnPoint->GetComponentInChildren<SewerLightController>(engine::Include::Inactive))
        light->OnStreamErupted();
    if (auto* aware =
            hazard.Object().GetComponentInChildren<ISpawnPointAwareHazard>(engine::Include::Inactive))
        aware->InitializeSpawnContext(*spawnPoint);
}

void HazardSpawner::ApplyEnemyDamageOverride(Hazard& hazard, const HazardConfig& config) {
    std::vector<combat::DealDamageOnTrigger*> dealers;
    hazard.Object().GetComponentsInChildren<combat::DealDamageOnTrigger>(dealers, engine::Include::Inactive);
    for (combat::DealDamageOnTrigger* dealer : dealers) {
        // A pooled hazard may still carry the override of an earlier use, so it is cleared when
        // the config has none. Zero is a real override; a negative value means none.
        if (config.enemyDamageOverride >= 0.f)
            dealer->SetEnemyDamageOverride(config.enemyDamageOverride);
        else
            dealer->ClearEnemyDamageOverride();
    }
}

// The spawn point is found again by position and angle, and the first match wins. Null is a normal
// result for random or aimed poses, and callers then skip the opening.
engine::SceneObject*
HazardSpawner::TryGetSpawnPointTransform(Pose pose,
                                         std::span<const engine::Ref<engine::SceneObject>> spawnPoints) {
    const float poseDegrees = pose.Rotation() * foundation::Math::RAD_TO_DEG;
    for (const engine::Ref<engine::SceneObject>& ref : spawnPoints) {
        engine::SceneObject* spawnPoint = ref.TryGet();
        if (!spawnPoint || spawnPoint->IsDestroyRequested()) continue;
        const engine::Transform& transform = spawnPoint->Transform();
        const engine::Vector2 offset = engine::Vector2(transform.Position()) - pose.Position();
        if (offset.x * offset.x + offset.y * offset.y > SPAWN_POINT_MATCH_SQR_DISTANCE) continue;
        // Wrapped to the shortest turn, so a pose at -90 degrees matches a spawn point at 270: the
        // difference of -360 becomes 0.
        const float turn = foundation::Math::ToSignedAngle(poseDegrees - transform.EulerAngles().z);
        if (std::abs(turn) <= SPAWN_POINT_MATCH_DEGREES) return spawnPoint;
    }
    return nullptr;
}

// A pose that matches no spawn point, or a spawn point without a light, is passed over silently.
void HazardSpawner::NotifySpawnPointTelegraphStarted(Pose pose, const HazardSpawnSource& source,
                                                     float telegraphDuration) {
    engine::SceneObject* spawnPoint = TryGetSpawnPointTransform(pose, source.spawnPoints);
    if (!spawnPoint) return;
    if (auto* light = spawnPoint->GetComponentInChildren<SewerLightController>(engine::Include::Inactive))
        light->BeginWarningCharge(telegraphDuration);
}

// Reads the template, so no instance is needed. The total length of its feedback stands for the
// time between placing and hitting; without a template or a duration it is 0.
float HazardSpawner::GetHazardImpactLeadTime(const engine::TemplateRef<Hazard>& hazardPrefab) {
    const engine::Template* found = hazardPrefab.TryGet();
    if (!found) return 0.f;
    const std::optional<float> duration = engine::FeedbackPlayer::TotalDuration(*found);
    // A negative or undefined length (the comparison fails for NaN) counts as none.
    return duration && *duration > 0.f ? *duration : 0.f;
}

// A telegraph of 0.8 and feedback of 0.4 seconds give 1.2; a negative interval counts as 0.
float HazardSpawner::GetTimeUntilHazardImpact(const HazardConfig& config, const HazardSpawnSource& source,
                                              bool includeTelegraph) {
    const float telegraph = includeTelegraph ? TelegraphWait(config.telegraphInterval) : 0.f;
    return telegraph + GetHazardImpactLeadTime(source.hazardPrefab);
}

} // namespace game::dungeon
