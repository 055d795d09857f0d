// HazardSpawnerContinuous: the first pattern of each room on repeat, each
// telegraph shifted by `_telegraphOffset`. Its spawn points sit at sewer
// openings, named by side and row (LeftUp, LeftDown, RightUp, RightDown; a
// middle one has no side), and it keeps the streams from coming twice in a row
// out of the same opening, or out of the same row on either side, as long as
// another opening will do.
//
//   HazardSpawnerContinuous:
//     _spawnPoints: [Sewers/LeftUp, Sewers/LeftDown, Sewers/RightUp, Sewers/RightDown]
//     _telegraphOffset: [0.6, 0]
//
// Names are compared ignoring case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <game/dungeon/hazards/hazard_spawner.h>

namespace game::dungeon {

class HazardSpawnerContinuous final : public HazardSpawner {
public:
    /// The row of a sewer opening at the side of the room.
    enum class SewerSideRow : std::int32_t { None = 0, Up = 1, Down = 2 };

    using HazardSpawner::SpawnHazards;

    static void Describe(engine::Schema<HazardSpawnerContinuous>& schema);

    /// The spawn point the last burst took last; none after a room starts.
    engine::SceneObject* LastSelectedSpawnPoint() const noexcept { return _lastSelectedSpawnPoint.TryGet(); }

    bool CanSelectSpawnPoint(const engine::SceneObject* candidate, const engine::SceneObject* previous,
                             bool allowSameSpawnPoint, bool allowSameSewerSideRow) const;
    bool SharesRestrictedSewerSideRow(std::string_view candidateName, std::string_view previousName) const;
    SewerSideRow TryGetSewerSideRow(std::string_view name) const;
    bool HasConfiguredSidePrefix(std::string_view name) const;
    static bool AlreadySelected(std::span<const Pose> accepted, engine::Vector2 position) noexcept;

protected:
    void SpawnHazards(const model::HazardConfig& config) override;
    std::vector<Pose> GenerateSpawnPointPoses(const model::HazardConfig& config,
                                              const HazardSpawnSource& source) override;

private:
    /// One walk over the shuffled spawn points, adding what the rules allow until the burst is full.
    void TryPopulateCandidates(const model::HazardConfig& config, const HazardSpawnSource& source,
                               std::span<const std::int32_t> order, std::int32_t count,
                               std::vector<Pose>& accepted, engine::Ref<engine::SceneObject>& previous,
                               bool allowSameSpawnPoint, bool allowSameSewerSideRow) const;

    engine::Vector2 _telegraphOffset{0.f};
    bool _preventSameSpawnPointTwiceInRow = true;
    bool _preventRepeatingSewerSideRows = true;
    std::vector<std::string> _sewerSidePrefixes{"Left", "Right"};
    std::string _upperRowSuffix = "Up";
    std::string _lowerRowSuffix = "Down";

    engine::Ref<engine::SceneObject> _lastSelectedSpawnPoint;
};

} // namespace game::dungeon
