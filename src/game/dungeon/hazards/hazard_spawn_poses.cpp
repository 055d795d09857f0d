// Where the hazards of a burst go: authored spawn points in random order, a
// Halton sequence over an area, or aimed at the player. Every candidate passes
// the same test: out of the player's keep-away circle when the source asks for
// it, far enough from the burst's other hazards, and, for hazards that mount
// themselves on a wall, far enough from the others on the same wall.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <engine/content/content_type.h>
#include <engine/content/field_context.h>
#include <engine/content/field_kind_math.h>
#include <engine/content/schema_base.h>
#include <engine/content/value.h>
#include <engine/core/random.h>
#include <engine/physics/rigid_body.h>
#include <engine/scene/scene_object.h>
#include <foundation/math/angles.h>
#include <foundation/math/min_max_extensions.h>
#include <foundation/math/sequences.h>
#include <game/combat/enemies/rectangle_spawn_area.h>
#include <game/combat/player/player_manager.h>
#include <game/combat/player/player_movement.h>
#include <game/dungeon/hazards/hazard_spawner.h>
#include <game/dungeon/hazards/move_to_level_border.h>
#include <game/dungeon/room/level_border.h>
#include <game/dungeon/room/level_border_extensions.h>

namespace game::dungeon {

using model::HazardConfig;
using model::TargetingMode;

namespace {

/// The border mover's authored direction, and the mover's own default for it.
constexpr const char* BORDER_MOVER_DIRECTION = "_direction";
// Used when the template authors no value for the field, so a hazard at rotation 0 then aims along
// (1, 0) in TryGetWallPlacement.
constexpr engine::Vector2 BORDER_MOVER_DEFAULT_DIRECTION{1.f, 1.f};

float SqrDistance(engine::Vector2 a, engine::Vector2 b) noexcept {
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

/// The Euler z angle of a rotation, in radians.
float AngleOf(engine::Quaternion rotation) {
    return engine::Rotation::ToEuler(rotation).z * foundation::Math::DEG_TO_RAD;
}

/// The direction of the first border mover in the template's tree, depth first, as authored (a
/// template is no live object: its fields are read where content set them); nullptr without one.
const engine::Vector2* BorderMoverIn(const engine::detail::TemplateNode& node, engine::Vector2& direction) {
    // This node's own components are searched before its children, and the search stops at the
    // first match. On success the result points at the caller's `direction`, so it lives no longer
    // than that variable.
    for (const engine::detail::TemplateComponent& component : node.components) {
        if (!component.type || !engine::IsA<MoveToLevelBorder>(*component.type)) continue;
        direction = BORDER_MOVER_DEFAULT_DIRECTION;
        const std::optional<std::size_t> field = component.type->schema->FindField(BORDER_MOVER_DIRECTION);
        if (const engine::Value* value =
                field ? component.fields.Find(static_cast<std::uint32_t>(*field)) : nullptr)
            engine::FieldKind<engine::Vector2>::Apply(*value, direction, engine::ApplyContext{});
        return &direction;
    }
    for (const engine::detail::TemplateNode& child : node.children) {
        if (BorderMoverIn(child, direction)) return &direction;
    }
    return nullptr;
}

/// Whether the template's hazards take wall rotations, as its root's Hazard authors it.
bool AppliesSpawnRotation(const engine::TemplateRef<Hazard>& hazardPrefab) {
    const engine::Template* found = hazardPrefab.TryGet();
    if (!found) return false;
    for (const engine::detail::TemplateComponent& component : found->Root().components) {
        if (!component.type || !engine::IsA<Hazard>(*component.type)) continue;
        // Has to match the member initializer of Hazard::_applySpawnRotation: content that leaves
        // the field out means true for a live hazard, and the template must be read the same way.
        bool apply = true;
        const std::optional<std::size_t> field = component.type->schema->FindField("_applySpawnRotation");
        if (const engine::Value* value =
                field ? component.fields.Find(static_cast<std::uint32_t>(*field)) : nullptr)
            engine::FieldKind<bool>::Apply(*value, apply, engine::ApplyContext{});
        return apply;
    }
    return false;
}

/// The shortest signed turn from a to b, in degrees.
float DeltaDegrees(float a, float b) {
    // Wrapping keeps angles on both sides of zero close together: from 359.5 to 0 the plain
    // difference is -359.5, but the turn is 0.5.
    return foundation::Math::ToSignedAngle(b - a);
}

} // namespace

// --- Choosing by mode ---

std::vector<HazardSpawner::Pose> HazardSpawner::GenerateSpawnPoses(const HazardConfig& config,
                                                                   const HazardSpawnSource& source,
                                                                   float timeUntilImpact) {
    // `timeUntilImpact` matters to player targeting alone. A mode other than the two named falls
    // to the authored spawn points.
    switch (config.spawnMode) {
    case model::SpawnMode::PlayerTargeted:
        return GeneratePlayerTargetedSpawnPoses(config, source, timeUntilImpact);
    case model::SpawnMode::RandomArea:
        return GenerateRandomAreaSpawnPoses(config, source);
    default:
        return GenerateSpawnPointPoses(config, source);
    }
}

// --- The acceptance test ---

float HazardSpawner::GetWallAvoidanceRadius(const HazardConfig& config) const noexcept {
    // The config's wall radius wins when positive, otherwise the spawner's default applies, and
    // the general spacing is the lower limit. With a config value of 0, a default of 2 and a spawn
    // avoidance of 3 the answer is 3.
    const float wall =
        config.wallAvoidanceRadius > 0.f ? config.wallAvoidanceRadius : _defaultWallAvoidanceRadius;
    return std::max(config.spawnAvoidanceRadius, wall);
}

// Tests run from cheap to costly: the player's circle, then plain spacing, then the wall spacing
// that casts rays. `accepted` holds the poses already taken in this burst; adding the candidate is
// left to the caller.
bool HazardSpawner::CanUsePose(std::span<const Pose> accepted, Pose candidate, float sqrAvoidance,
                               float wallAvoidanceRadius, const engine::TemplateRef<Hazard>& hazardPrefab,
                               const HazardSpawnSource& source) {
    const engine::Vector2 position = candidate.Position();
    if (ShouldRejectForPlayerAvoidance(position, source)) return false;
    // A spacing of 0 switches this test off. The comparison is strict, so with a spacing of 3 a
    // distance of 2.9 (8.41 against 9) is rejected and exactly 3 passes.
    if (sqrAvoidance > 0.f) {
        for (const Pose& other : accepted) {
            if (SqrDistance(other.Position(), position) < sqrAvoidance) return false;
        }
    }
    const float sqrWall = wallAvoidanceRadius * wallAvoidanceRadius;
    if (sqrWall <= 0.f || accepted.empty()) return true;
    const std::optional<WallPlacement> placement = TryGetWallPlacement(candidate, hazardPrefab);
    // Without a border mover, a level border or a ray that meets it there is no wall position to
    // compare, so the spacing test above decides.
    if (!placement) return true;
    for (const Pose& other : accepted) {
        // Two poses can be far apart in the room and still end up side by side on one wall, so the
        // places on the border are compared here. Places on different walls do not count as
        // neighbours, even close to a corner.
        const std::optional<WallPlacement> mounted = TryGetWallPlacement(other, hazardPrefab);
        if (mounted && mounted->wall == placement->wall &&
            SqrDistance(mounted->position, placement->position) < sqrWall)
            return false;
    }
    return true;
}

// --- Walls ---

std::optional<engine::Vector2>
HazardSpawner::BorderMoverDirection(const engine::TemplateRef<Hazard>& hazardPrefab) {
    const engine::Template* found = hazardPrefab.TryGet();
    if (!found) return std::nullopt;
    engine::Vector2 direction{0.f};
    if (!BorderMoverIn(found->Root(), direction)) return std::nullopt;
    return direction;
}

// Estimates where on the level border a hazard with this pose ends up, by casting a ray from the
// pose along the mover's direction. The result is empty when the template has no mover, no border
// exists, the direction is zero or the ray finds nothing.
std::optional<HazardSpawner::WallPlacement>
HazardSpawner::TryGetWallPlacement(Pose pose, const engine::TemplateRef<Hazard>& hazardPrefab) {
    const std::optional<engine::Vector2> direction = BorderMoverDirection(hazardPrefab);
    const LevelBorder* border = LevelBorder::Instance();
    if (!direction || !border) return std::nullopt;
    // The mover's own direction: its authored one, component by component, along the right vector.
    const engine::Vector2 along =
        *direction * engine::Vector2(std::cos(pose.Rotation()), std::sin(pose.Rotation()));
    const float sqrLength = along.x * along.x + along.y * along.y;
    if (sqrLength <= 0.f) return std::nullopt;
    const float length = std::sqrt(sqrLength);
    const engine::Vector2 unit = length > 0.00001f ? along / length : engine::Vector2(0.f);
    const engine::Vector2 position = pose.Position();
    const std::optional<float> distance = LevelBorderExtensions::IntersectRay(
        *border, engine::Vector3(position, 0.f), engine::Vector3(unit, 0.f));
    if (!distance) return std::nullopt;
    const engine::Vector2 point = position + *distance * along;
    return WallPlacement{point, GetWall(point, border->Border())};
}

// Picks the border side nearest to the point, with a small tolerance for rounding. In a border
// from (-10, -5) to (10, 5) the point (10, 2) has the distances 20, 0, 7 and 3, so the answer is
// Right.
HazardSpawner::Wall HazardSpawner::GetWall(engine::Vector2 point, engine::Rect border) noexcept {
    const float left = std::abs(point.x - border.x);
    const float right = std::abs(point.x - (border.x + border.width));
    const float bottom = std::abs(point.y - border.y);
    const float top = std::abs(point.y - (border.y + border.height));
    const float nearest = std::min({left, right, bottom, top});
    const auto near = [nearest](float d) {
        return std::abs(d - nearest) <
               std::max(0.000001f * std::max(d, nearest), 8.f * std::numeric_limits<float>::denorm_min());
    };
    // The order settles ties: at a corner two sides are equally near, and left and right win over
    // bottom and top. Top needs no test, because the smallest distance belongs to one of the four.
    if (near(left)) return Wall::Left;
    if (near(right)) return Wall::Right;
    if (near(bottom)) return Wall::Bottom;
    return Wall::Top;
}

// Reads the wall from a spawn point's rotation: a z angle of 270 degrees makes its right axis
// point down, away from the top wall. Other rotations, such as z at 90 with y at 0, return
// nothing, and the caller then casts a ray.
std::optional<HazardSpawner::Wall> HazardSpawner::TryGetConfiguredWall(engine::Quaternion rotation) {
    const engine::Vector3 euler = engine::Rotation::ToEuler(rotation);
    if (std::abs(DeltaDegrees(euler.z, 270.f)) < 1.f) return Wall::Top;
    if (std::abs(DeltaDegrees(euler.z, 0.f)) < 1.f && std::abs(DeltaDegrees(euler.y, 0.f)) < 1.f)
        return Wall::Left;
    if (std::abs(DeltaDegrees(euler.y, 180.f)) < 1.f) return Wall::Right;
    return std::nullopt;
}

bool HazardSpawner::ContainsWallOption(std::span<const WallSpawnOption> options, Wall wall) noexcept {
    return std::any_of(options.begin(), options.end(),
                       [wall](const WallSpawnOption& o) { return o.wall == wall; });
}

// Keeps one rotation per wall, so a random draw from the options favours no wall for having more
// openings. Three spawn points at the left and one at the top give two entries. The first live
// spawn point found on a wall provides its rotation.
std::vector<HazardSpawner::WallSpawnOption>
HazardSpawner::GetWallSpawnOptions(std::span<const engine::Ref<engine::SceneObject>> spawnPoints,
                                   const engine::TemplateRef<Hazard>& hazardPrefab) {
    std::vector<WallSpawnOption> options;
    for (const engine::Ref<engine::SceneObject>& ref : spawnPoints) {
        const engine::SceneObject* spawnPoint = ref.TryGet();
        if (!spawnPoint || spawnPoint->IsDestroyRequested()) continue;
        const engine::Quaternion rotation = spawnPoint->Transform().Rotation();
        std::optional<Wall> wall = TryGetConfiguredWall(rotation);
        if (!wall) {
            const Pose pose = Pose::FromTransform(spawnPoint->Transform());
            if (const std::optional<WallPlacement> placement = TryGetWallPlacement(pose, hazardPrefab))
                wall = placement->wall;
        }
        if (wall && !ContainsWallOption(options, *wall)) options.push_back({rotation, *wall});
    }
    return options;
}

// --- Authored spawn points ---

std::vector<std::int32_t> HazardSpawner::ShuffledOrder(std::size_t count) {
    std::vector<std::int32_t> indices(count);
    for (std::size_t i = 0; i < count; ++i)
        indices[i] = static_cast<std::int32_t>(i);
    // Walks from the back and swaps each slot with one at or before it. The upper bound of the
    // integer range is exclusive, so j + 1 lets an entry stay in place, which an unbiased shuffle
    // needs.
    for (std::int32_t j = static_cast<std::int32_t>(indices.size()) - 1; j >= 1; --j)
        std::swap(indices[j], indices[engine::Random::Range(0, j + 1)]);
    return indices;
}

// Takes spawn points in shuffled order until enough of them pass CanUsePose. Fewer poses, or none,
// come back when the spacing rules turn too many away; a second pass would not help, as the same
// spots would fail again.
std::vector<HazardSpawner::Pose> HazardSpawner::GenerateSpawnPointPoses(const HazardConfig& config,
                                                                        const HazardSpawnSource& source) {
    std::vector<Pose> accepted;
    const std::int32_t count = foundation::MinMaxExtensions::Random(config.spawnCount);
    if (count <= 0 || source.spawnPoints.empty()) return accepted;
    const std::vector<std::int32_t> order = ShuffledOrder(source.spawnPoints.size());
    const float sqrAvoidance = config.spawnAvoidanceRadius * config.spawnAvoidanceRadius;
    const float wallAvoidance = GetWallAvoidanceRadius(config);
    for (const std::int32_t index : order) {
        const engine::SceneObject* spawnPoint = source.spawnPoints[static_cast<std::size_t>(index)].TryGet();
        if (!spawnPoint || spawnPoint->IsDestroyRequested()) continue;
        const Pose candidate = Pose::FromTransform(spawnPoint->Transform());
        if (CanUsePose(accepted, candidate, sqrAvoidance, wallAvoidance, source.hazardPrefab, source))
            accepted.push_back(candidate);
        if (static_cast<std::int32_t>(accepted.size()) >= count) break;
    }
    return accepted;
}

// --- A random area ---

std::vector<HazardSpawner::Pose>
HazardSpawner::GenerateRandomAreaSpawnPoses(const HazardConfig& config,
                                            const HazardSpawnSource& source) const {
    std::vector<Pose> accepted;
    const std::int32_t count = foundation::MinMaxExtensions::Random(config.spawnCount);
    const combat::RectangleSpawnArea* area = source.randomSpawnArea.TryGet();
    if (count <= 0 || !area) return accepted;
    std::vector<WallSpawnOption> options;
    const bool applyRotation = source.hazardPrefab && AppliesSpawnRotation(source.hazardPrefab);
    if (applyRotation) {
        options = GetWallSpawnOptions(source.spawnPoints, source.hazardPrefab);
        // These hazards take their rotation from a wall, so without a usable wall no pose is
        // produced rather than an unrotated one.
        if (options.empty()) return accepted;
    }
    const engine::Rect rect = combat::RectangleExtensions::SpawnRect(*area);
    // A random start gives bursts different stretches of the sequence. The index begins at 1
    // because the Halton value for 0 is 0 in every base, which would be the corner at the area's
    // minimum.
    const std::int32_t start = engine::Random::Range(1, _haltonMaxIndex);
    // Rejected positions use up attempts, so this limit ends the loop in a crowded area. Ten
    // hazards allow at least 160 attempts.
    const std::int32_t attempts = std::max(_haltonMaxIndex, 16 * count);
    const float sqrAvoidance = config.spawnAvoidanceRadius * config.spawnAvoidanceRadius;
    const float wallAvoidance = GetWallAvoidanceRadius(config);
    for (std::int32_t i = 0; static_cast<std::int32_t>(accepted.size()) < count && i < attempts; ++i) {
        const std::int32_t k = start + i;
        // Consecutive indices spread evenly where independent random numbers would clump. In base
        // 2 the indices 1, 2 and 3 give 0.5, 0.25 and 0.75, so on an area from x = -10 with width
        // 20 they land at 0, -5 and 5. The clamp keeps rounding from stepping over the edge.
        const engine::Vector2 position{
            std::clamp(rect.x + rect.width * foundation::Math::Halton(_haltonBases.x, k), rect.XMin(),
                       rect.XMax()),
            std::clamp(rect.y + rect.height * foundation::Math::Halton(_haltonBases.y, k), rect.YMin(),
                       rect.YMax())};
        const float angle = options.empty()
                                ? 0.f
                                : AngleOf(options[static_cast<std::size_t>(engine::Random::Range(
                                                      0, static_cast<std::int32_t>(options.size())))]
                                              .rotation);
        const Pose candidate(position, angle);
        if (CanUsePose(accepted, candidate, sqrAvoidance, wallAvoidance, source.hazardPrefab, source))
            accepted.push_back(candidate);
    }
    return accepted;
}

// --- Aimed at the player ---

std::optional<HazardSpawner::PlayerTargetingContext>
HazardSpawner::TryCreatePlayerTargetingContext(const HazardConfig& config,
                                               const HazardSpawnSource& source) const {
    // Gathers what stays the same for the whole burst, so the wall options are worked out once and
    // not for each attempt. Empty without a player, or when the hazards take wall rotations and no
    // wall offers one.
    if (!combat::PlayerManager::Instance()) return std::nullopt;
    PlayerTargetingContext context;
    context.spawnSource = source;
    context.hazardPrefab = source.hazardPrefab;
    context.applySpawnRotation = source.hazardPrefab && AppliesSpawnRotation(source.hazardPrefab);
    if (context.applySpawnRotation) {
        context.wallSpawnOptions = GetWallSpawnOptions(source.spawnPoints, source.hazardPrefab);
        if (context.wallSpawnOptions.empty()) return std::nullopt;
    }
    context.sqrAvoidance = config.spawnAvoidanceRadius * config.spawnAvoidanceRadius;
    context.wallAvoidanceRadius = GetWallAvoidanceRadius(config);
    return context;
}

// Retries on two levels: each pass asks for one pose, and the helper itself tries several spots.
// Three hazards allow max(16, 36) = 36 passes, and the result may still hold fewer than the count
// drawn.
std::vector<HazardSpawner::Pose>
HazardSpawner::GeneratePlayerTargetedSpawnPoses(const HazardConfig& config, const HazardSpawnSource& source,
                                                float timeUntilImpact) const {
    std::vector<Pose> accepted;
    const std::int32_t count = foundation::MinMaxExtensions::Random(config.spawnCount);
    if (count <= 0) return accepted;
    const std::optional<PlayerTargetingContext> context = TryCreatePlayerTargetingContext(config, source);
    if (!context) return accepted;
    const std::int32_t attempts = std::max(16, 12 * count);
    for (std::int32_t attempt = 0; static_cast<std::int32_t>(accepted.size()) < count && attempt < attempts;
         ++attempt) {
        // The index is the number of poses accepted so far, so a failed pass repeats with the same
        // index and Alternate keeps its strict turn between the two modes.
        const std::int32_t spawnIndex = static_cast<std::int32_t>(accepted.size());
        if (std::optional<Pose> pose =
                TryGeneratePlayerTargetedSpawnPose(config, *context, accepted, spawnIndex, timeUntilImpact))
            accepted.push_back(*pose);
    }
    return accepted;
}

// Tries random spots around the player's present or predicted position until one passes
// CanUsePose. Sequential bursts call this directly for each shot, so the player's position is read
// afresh on each call.
std::optional<HazardSpawner::Pose> HazardSpawner::TryGeneratePlayerTargetedSpawnPose(
    const HazardConfig& config, const PlayerTargetingContext& context, std::span<const Pose> accepted,
    std::int32_t spawnIndex, float timeUntilImpact) const {
    const combat::PlayerManager* player = combat::PlayerManager::Instance();
    if (!player) return std::nullopt;
    const engine::Vector2 playerPosition(player->Transform().Position());
    const model::PlayerTargetingConfig& targeting = config.playerTargeting;
    // The limit grows with the neighbours to keep clear of: 16 tries with none or one accepted, 24
    // with two.
    const std::int32_t attempts = std::max(16, 8 * (static_cast<std::int32_t>(accepted.size()) + 1));
    for (std::int32_t attempt = 0; attempt < attempts; ++attempt) {
        const bool predict =
            ResolvePlayerTargetingMode(targeting.targetingMode, spawnIndex) == TargetingMode::PredictVelocity;
        const engine::Vector2 base =
            predict ? GetPredictedPlayerPosition(targeting, playerPosition, timeUntilImpact) : playerPosition;
        const engine::Vector2 extents =
            predict ? targeting.predictionJitterExtents : targeting.randomOffsetExtents;
        // The offset point is brought into the level first and then pushed out of the player's
        // circle. Near a border the push's own clamp can put it back inside the circle, so
        // CanUsePose still tests the player's distance.
        const engine::Vector2 candidate = PushCandidateOutsidePlayerAvoidance(
            context.spawnSource, ClampToLevelBorder(base + GetRandomOffset(extents)));
        float angle = 0.f;
        if (context.applySpawnRotation && !context.wallSpawnOptions.empty()) {
            const auto chosen =
                engine::Random::Range(0, static_cast<std::int32_t>(context.wallSpawnOptions.size()));
            angle = AngleOf(context.wallSpawnOptions[static_cast<std::size_t>(chosen)].rotation);
        }
        const Pose pose(candidate, angle);
        if (CanUsePose(accepted, pose, context.sqrAvoidance, context.wallAvoidanceRadius,
                       context.hazardPrefab, context.spawnSource))
            return pose;
    }
    return std::nullopt;
}

// Alternate goes by parity: shots 0, 2 and 4 land around the player, shots 1 and 3 use the
// prediction. Other modes pass through unchanged.
TargetingMode HazardSpawner::ResolvePlayerTargetingMode(TargetingMode mode,
                                                        std::int32_t spawnIndex) noexcept {
    if (mode != TargetingMode::Alternate) return mode;
    return spawnIndex % 2 != 0 ? TargetingMode::PredictVelocity : TargetingMode::RandomAroundPlayer;
}

// Prefers the movement component's own forecast, then a straight line from the body's velocity,
// then the present position. With a velocity of (4, 0) and 0.5 seconds the straight line gives 2
// units to the right.
engine::Vector2 HazardSpawner::GetPredictedPlayerPosition(const model::PlayerTargetingConfig& targeting,
                                                          engine::Vector2 playerPosition,
                                                          float timeUntilImpact) {
    float seconds = targeting.predictionLeadTime + timeUntilImpact;
    // Written as a negated comparison so that NaN, for which `>=` is false, also becomes 0.
    if (!(seconds >= 0.f)) seconds = 0.f;
    engine::Vector2 predicted = playerPosition;
    const combat::PlayerManager* player = combat::PlayerManager::Instance();
    if (const combat::PlayerMovement* movement = player ? player->PlayerMovement() : nullptr) {
        predicted = movement->PredictFuturePosition(seconds);
    } else if (const engine::RigidBody* body = player ? player->Rigidbody() : nullptr) {
        predicted = playerPosition + seconds * body->Velocity();
    }
    // Limits how far ahead the aim may go; 0 or less means no limit. A forecast (6, 8) away is 10
    // units off, and with a limit of 5 it is shortened to (3, 4) in the same direction.
    if (targeting.maxPredictionDistance > 0.f) {
        const engine::Vector2 offset = predicted - playerPosition;
        const float sqrLength = offset.x * offset.x + offset.y * offset.y;
        if (std::sqrt(sqrLength) > targeting.maxPredictionDistance) {
            const engine::Vector2 unit =
                sqrLength > 1.1754944e-38f ? offset / std::sqrt(sqrLength) : engine::Vector2(0.f);
            predicted = playerPosition + targeting.maxPredictionDistance * unit;
        }
    }
    return predicted;
}

// Extents are half sizes: (2, 1) covers a rectangle 4 wide and 2 high around the base point.
engine::Vector2 HazardSpawner::GetRandomOffset(engine::Vector2 extents) {
    const float x = engine::Random::Range(-extents.x, extents.x);
    const float y = engine::Random::Range(-extents.y, extents.y);
    return {x, y};
}

engine::Vector2 HazardSpawner::ClampToLevelBorder(engine::Vector2 point) {
    const LevelBorder* border = LevelBorder::Instance();
    if (!border) return point;
    const engine::Rect rect = border->Border();
    // A coordinate that is not a number comes out at the maximum.
    const auto clamp = [](float value, float low, float high) {
        // std::max and std::min return their first argument when the comparison fails, so a NaN
        // would otherwise pass through both.
        if (std::isnan(value)) return high;
        return std::min(std::max(value, low), high);
    };
    return {clamp(point.x, rect.XMin(), rect.XMax()), clamp(point.y, rect.YMin(), rect.YMax())};
}

// The output parameters are written only when the result is true, so callers must not rely on them
// otherwise. A missing player, a radius of 0 or a source that does not ask for distance turns
// avoidance off.
bool HazardSpawner::ShouldAvoidPlayer(const HazardSpawnSource& source, engine::Vector2& playerPosition,
                                      float& radius) {
    if (!source.avoidPlayerOnSpawn || source.playerAvoidanceRadius <= 0.f) return false;
    const combat::PlayerManager* player = combat::PlayerManager::Instance();
    if (!player) return false;
    playerPosition = engine::Vector2(player->Transform().Position());
    radius = source.playerAvoidanceRadius;
    return true;
}

bool HazardSpawner::ShouldRejectForPlayerAvoidance(engine::Vector2 point, const HazardSpawnSource& source) {
    engine::Vector2 playerPosition{0.f};
    float radius = 0.f;
    // The operand order matters: the distance is computed after ShouldAvoidPlayer has filled in
    // position and radius. A point exactly on the circle is allowed.
    return ShouldAvoidPlayer(source, playerPosition, radius) &&
           SqrDistance(point, playerPosition) < radius * radius;
}

// Moves a point inside the player's circle straight outward onto its edge, so the attempt is not
// wasted. With the player at (0, 0), a radius of 4 and a candidate at (1, 0) the result is (4, 0),
// clamped to the level.
engine::Vector2 HazardSpawner::PushCandidateOutsidePlayerAvoidance(const HazardSpawnSource& source,
                                                                   engine::Vector2 candidate) {
    engine::Vector2 playerPosition{0.f};
    float radius = 0.f;
    if (!ShouldAvoidPlayer(source, playerPosition, radius)) return candidate;
    const float sqrDistance = SqrDistance(candidate, playerPosition);
    if (sqrDistance >= radius * radius) return candidate;
    // Within 0.01 units of the player the direction is undefined or lost in rounding, so a random
    // one takes its place and no division by zero happens.
    const engine::Vector2 direction = sqrDistance > 0.0001f
                                          ? (candidate - playerPosition) / std::sqrt(sqrDistance)
                                          : GetRandomUnitDirection();
    return ClampToLevelBorder(playerPosition + radius * direction);
}

engine::Vector2 HazardSpawner::GetRandomUnitDirection() {
    // Drawing the angle makes all directions equally likely; normalising a random x and y would
    // favour the diagonals.
    const float angle = engine::Random::Range(0.f, 2.f * std::numbers::pi_v<float>);
    return {std::cos(angle), std::sin(angle)};
}

} // namespace game::dungeon
