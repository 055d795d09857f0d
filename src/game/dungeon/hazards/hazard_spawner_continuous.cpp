/*
 * Picks which sewer openings each burst uses, favouring variety over filling the burst in one go.
 * SpawnHazards forgets the last opening and starts the repeating pattern; GenerateSpawnPointPoses
 * then draws a count, shuffles the openings and walks them up to three times through
 * TryPopulateCandidates, with looser rules each time. CanSelectSpawnPoint compares a candidate
 * with the opening taken just before it, by identity and by the row read from its name. That
 * previous opening is carried through the walks and kept in _lastSelectedSpawnPoint, so the rules
 * hold across bursts as well as within one.
 */
#include <algorithm>
#include <cctype>

#include <engine/scene/scene_object.h>
#include <foundation/math/min_max_extensions.h>
#include <game/dungeon/hazards/hazard_spawner_continuous.h>
#include <game/flow/run_manager.h>

namespace game::dungeon {

namespace {

/// Two spawn points closer than this are the same.
constexpr float SAME_POSITION_SQR_DISTANCE = 0.0001f;

// Goes through unsigned char because std::tolower is undefined for negative values other than EOF,
// which a plain char can hold.
bool EqualIgnoringCase(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// The length test must come first: std::equal takes its length from the prefix and would read past
// the end of a shorter text.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return prefix.size() <= text.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), EqualIgnoringCase);
}

// Compares from the point where the suffix would have to begin: for "LeftUp" and "Up" that is
// index 6 - 2 = 4. The length test keeps that start from falling before the text.
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    return suffix.size() <= text.size() &&
           std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      EqualIgnoringCase);
}

// An empty text counts as blank, since all_of is true for an empty range. Callers rely on this to
// skip empty prefixes and suffixes, which would otherwise match each name.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

} // namespace

void HazardSpawnerContinuous::Describe(engine::Schema<HazardSpawnerContinuous>& schema) {
    using S = HazardSpawnerContinuous;
    DescribeSpawner(schema);
    schema.Field("_telegraphOffset", &S::_telegraphOffset);
    schema.Field("_preventSameSpawnPointTwiceInRow", &S::_preventSameSpawnPointTwiceInRow);
    schema.Field("_preventRepeatingSewerSideRows", &S::_preventRepeatingSewerSideRows);
    schema.Field("_sewerSidePrefixes", &S::_sewerSidePrefixes);
    schema.Field("_upperRowSuffix", &S::_upperRowSuffix);
    schema.Field("_lowerRowSuffix", &S::_lowerRowSuffix);
}

void HazardSpawnerContinuous::SpawnHazards(const model::HazardConfig& config) {
    // Cleared before the run check, so the first burst of a room is not held back by an opening
    // used in an earlier one.
    _lastSelectedSpawnPoint = {};
    const flow::RunManager* run = flow::RunManager::Instance();
    if (!run) return; // no run, no pattern
    const HazardSpawnSource source = CreatePrimarySpawnSource(_telegraphOffset, false, 0.f);
    StartHazardPattern(config, source, run->LevelOverCancellationToken(), false);
}

std::vector<HazardSpawner::Pose>
HazardSpawnerContinuous::GenerateSpawnPointPoses(const model::HazardConfig& config,
                                                 const HazardSpawnSource& source) {
    std::vector<Pose> accepted;
    // A drawn count of zero or less gives an empty burst and leaves the last opening as it was.
    const std::int32_t count = foundation::MinMaxExtensions::Random(config.spawnCount);
    if (count <= 0 || source.spawnPoints.empty()) return accepted;
    // One shuffle serves all the walks, so a later walk revisits openings in the same order and
    // takes those an earlier one refused.
    const std::vector<std::int32_t> order = ShuffledOrder(source.spawnPoints.size());

    // A working copy that moves on with each accepted opening; the member is only written at the
    // end, and only if something was accepted.
    engine::Ref<engine::SceneObject> previous = _lastSelectedSpawnPoint;
    TryPopulateCandidates(config, source, order, count, accepted, previous, false, false);
    // Relax the rules only as far as needed: first the rows, then the same opening.
    if (static_cast<std::int32_t>(accepted.size()) < count && _preventRepeatingSewerSideRows)
        TryPopulateCandidates(config, source, order, count, accepted, previous, false, true);
    // The same opening is allowed again only when nothing else was found. With LeftUp as the sole
    // opening and also the last one used, the first two walks refuse it and this one takes it.
    if (accepted.empty() && _preventSameSpawnPointTwiceInRow)
        TryPopulateCandidates(config, source, order, count, accepted, previous, true, true);
    if (!accepted.empty()) _lastSelectedSpawnPoint = previous;
    return accepted;
}

// Appends to what earlier walks accepted. Example with count 3, no previous opening and the order
// LeftUp, RightUp, LeftDown: the strict walk takes LeftUp, refuses RightUp for sharing the upper
// row, and takes LeftDown. The walk with rows relaxed skips the two already taken and adds
// RightUp, which becomes the previous opening.
void HazardSpawnerContinuous::TryPopulateCandidates(
    const model::HazardConfig& config, const HazardSpawnSource& source, std::span<const std::int32_t> order,
    std::int32_t count, std::vector<Pose>& accepted, engine::Ref<engine::SceneObject>& previous,
    bool allowSameSpawnPoint, bool allowSameSewerSideRow) const {
    const float sqrAvoidance = config.spawnAvoidanceRadius * config.spawnAvoidanceRadius;
    const float wallAvoidance = GetWallAvoidanceRadius(config);
    for (const std::int32_t index : order) {
        if (static_cast<std::int32_t>(accepted.size()) >= count) return;
        engine::SceneObject* spawnPoint = source.spawnPoints[static_cast<std::size_t>(index)].TryGet();
        if (!spawnPoint || spawnPoint->IsDestroyRequested()) continue;
        const Pose candidate = Pose::FromTransform(spawnPoint->Transform());
        // Needed because each walk starts again from the front of the order; it also drops a
        // second spawn point placed on the same spot.
        if (AlreadySelected(accepted, candidate.Position())) continue;
        if (!CanSelectSpawnPoint(spawnPoint, previous.TryGet(), allowSameSpawnPoint, allowSameSewerSideRow))
            continue;
        // The distance rules are not relaxed by either flag, so a burst can end up with fewer
        // hazards than its count.
        if (!CanUsePose(accepted, candidate, sqrAvoidance, wallAvoidance, source.hazardPrefab, source))
            continue;
        accepted.push_back(candidate);
        previous = engine::Ref<engine::SceneObject>(spawnPoint);
    }
}

bool HazardSpawnerContinuous::CanSelectSpawnPoint(const engine::SceneObject* candidate,
                                                  const engine::SceneObject* previous,
                                                  bool allowSameSpawnPoint,
                                                  bool allowSameSewerSideRow) const {
    // With no previous opening, as at the start of a room, there is nothing to repeat.
    if (!candidate || !previous) return true;
    if (_preventSameSpawnPointTwiceInRow && !allowSameSpawnPoint && candidate == previous) return false;
    if (!allowSameSewerSideRow && _preventRepeatingSewerSideRows)
        return !SharesRestrictedSewerSideRow(candidate->Name(), previous->Name());
    return true;
}

bool HazardSpawnerContinuous::SharesRestrictedSewerSideRow(std::string_view candidateName,
                                                           std::string_view previousName) const {
    const SewerSideRow candidate = TryGetSewerSideRow(candidateName);
    // The None test matters: two openings without a row would otherwise compare equal and block
    // each other. LeftUp and RightUp do share a row, because the side itself is not compared.
    return candidate != SewerSideRow::None && candidate == TryGetSewerSideRow(previousName);
}

HazardSpawnerContinuous::SewerSideRow
HazardSpawnerContinuous::TryGetSewerSideRow(std::string_view name) const {
    if (IsBlank(name) || !HasConfiguredSidePrefix(name)) return SewerSideRow::None;
    // The upper suffix is tried first and wins if a name ends in both. A blank suffix switches its
    // row off.
    if (!IsBlank(_upperRowSuffix) && EndsWithIgnoringCase(name, _upperRowSuffix)) return SewerSideRow::Up;
    if (!IsBlank(_lowerRowSuffix) && EndsWithIgnoringCase(name, _lowerRowSuffix)) return SewerSideRow::Down;
    return SewerSideRow::None;
}

bool HazardSpawnerContinuous::HasConfiguredSidePrefix(std::string_view name) const {
    return std::any_of(_sewerSidePrefixes.begin(), _sewerSidePrefixes.end(),
                       [name](const std::string& prefix) {
                           return !IsBlank(prefix) && StartsWithIgnoringCase(name, prefix);
                       });
}

bool HazardSpawnerContinuous::AlreadySelected(std::span<const Pose> accepted,
                                              engine::Vector2 position) noexcept {
    return std::any_of(accepted.begin(), accepted.end(), [position](const Pose& pose) {
        const engine::Vector2 d = pose.Position() - position;
        return d.x * d.x + d.y * d.y <= SAME_POSITION_SQR_DISTANCE;
    });
}

} // namespace game::dungeon
