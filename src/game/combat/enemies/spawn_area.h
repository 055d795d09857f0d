// SpawnArea: points on a ring of spokes around the world origin. A config of
// Count spokes (4 to 64) at the angles i x 2 pi / Count, each spoke running
// from the ring's inner to its outer radius, gives one point per spoke at a
// random distance along it (uniform in distance, not in area). The points are
// drawn at most once a frame: every query in one frame sees the same ones.
//
//   components:
//     SpawnArea: { _spawnArea: { spawnRing: { radiusInternal: 3, radiusExternal: 6 }, Count: 12 } }
#pragma once

#include <cstdint>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {

class SpawnArea final : public engine::Component {
public:
    /// A spoke: its inner and outer point.
    using Spoke = std::pair<engine::Vector2, engine::Vector2>;

    struct Ring {
        float radiusInternal = 0.f;
        float radiusExternal = 0.f;

        Spoke GetEdges(engine::Vector2 direction) const noexcept {
            return {direction * radiusInternal, direction * radiusExternal};
        }
        /// The spoke at this angle, in radians.
        Spoke GetEdges(float rad) const noexcept;
        /// The spoke at the angle t x 2 pi.
        Spoke LerpPerimeter(float t) const noexcept { return GetEdges(t * 2.f * std::numbers::pi_v<float>); }
        /// Both radii approximately equal.
        bool Equals(const Ring& other) const noexcept;

        static void Describe(engine::Schema<Ring>& schema);
    };

    struct SpawnAreaConfig {
        Ring spawnRing;
        std::int32_t Count = 8; ///< The number of spokes, 4 to 64 as authored.

        /// The spoke at the angle i / Count x 2 pi.
        Spoke operator[](std::int32_t index) const noexcept;
        bool Equals(const SpawnAreaConfig& other) const noexcept {
            return spawnRing.Equals(other.spawnRing) && Count == other.Count;
        }

        /// Walks the spokes in order without allocating.
        class Iterator {
        public:
            using value_type = Spoke;
            using difference_type = std::ptrdiff_t;
            Iterator() = default;
            Iterator(const SpawnAreaConfig* config, std::int32_t index)
                : _config(config)
                , _index(index) {}
            Spoke operator*() const noexcept { return (*_config)[_index]; }
            Iterator& operator++() noexcept {
                ++_index;
                return *this;
            }
            Iterator operator++(int) noexcept {
                Iterator before = *this;
                ++_index;
                return before;
            }
            bool operator==(const Iterator& other) const noexcept { return _index == other._index; }

        private:
            const SpawnAreaConfig* _config = nullptr;
            std::int32_t _index = 0;
        };
        Iterator begin() const noexcept { return {this, 0}; }
        Iterator end() const noexcept { return {this, Count > 0 ? Count : 0}; }

        static void Describe(engine::Schema<SpawnAreaConfig>& schema);
    };

    /// The ring points of this frame, drawn at its first query.
    class ValidSpawnPositionsCache {
    public:
        explicit ValidSpawnPositionsCache(std::int32_t capacity = 0);
        bool UpdatedNeeded() const noexcept;
        /// Empties the points and marks them as this frame's.
        void ClearAndReset();
        void CacheValidSpawnPoints(const SpawnAreaConfig& config, engine::Vector2 center);
        /// This frame's points for the config around the centre; false when there are none.
        bool TryGetUpdatedValidSpawnPositions(std::span<const engine::Vector2>& positions,
                                              const SpawnAreaConfig& config, engine::Vector2 center);

    private:
        std::vector<engine::Vector2> _positions;
        /// No frame yet: the first query draws its points, even before the first frame.
        std::uint64_t _lastUpdatedFrame = UINT64_MAX;
    };

    static void Describe(engine::Schema<SpawnArea>& schema);

    const SpawnAreaConfig& Config() const noexcept { return _spawnArea; }

    /// This frame's points around the origin; false when there are none.
    bool TryGetUpdatedValidSpawnPositions(std::span<const engine::Vector2>& positions);
    /// A uniformly chosen point of this frame's; without any, a warning and (0, 0).
    bool TryGetRandomSpawnPoint(engine::Vector2& point);
    /// `count` points visiting this frame's points in spoke order and wrapping round; none when
    /// there are no points.
    std::vector<engine::Vector2> GetUniformSpawnPoints(std::uint32_t count);

protected:
    void OnCreate() override;

private:
    SpawnAreaConfig _spawnArea;
    ValidSpawnPositionsCache _validSpawnPositionsCache;
};

} // namespace game::combat
