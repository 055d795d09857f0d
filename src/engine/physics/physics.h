// Physics queries: which colliders a shape overlaps, and which ones it meets
// when moved along a line. Queries see every transform as it stands this
// instant, test the exact shapes, and report each collider once: overlaps in
// the colliders' creation order, casts nearest first (then in creation order).
// They call no game code, so they may run anywhere, also inside contact
// callbacks and inside the walk of another query's results.
//
// Results land in the caller's container:
//
//   std::vector<engine::CastHit> hits;                        // every result, appended
//   engine::Physics::Cast(engine::QueryShape::Point(origin), direction, 10.f, filter, hits);
//   std::array<engine::Ref<engine::Collider>, 4> nearest;     // at most its size, from index 0
//   const int count = engine::Physics::Overlap(engine::QueryShape::Circle(at, 2.f), filter, nearest);
//
// foundation::Physics2DExtensions wraps them in pooled containers.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include <engine/core/ref.h>
#include <engine/physics/physics_types.h>
#include <engine/physics/query_shape.h>

namespace engine {

/// Where a query writes its results: appended to a list, or written into a
/// buffer from index 0 as far as it has room.
template <class T>
class QueryResults {
public:
    QueryResults(std::vector<T>& list) noexcept
        : _list(&list) {}
    QueryResults(std::span<T> buffer) noexcept
        : _buffer(buffer) {}
    template <std::size_t N>
    QueryResults(std::array<T, N>& buffer) noexcept
        : _buffer(buffer) {}

    /// Writes the results in order and returns how many were written.
    std::int32_t Write(std::span<const T> results) const {
        if (_list) {
            _list->insert(_list->end(), results.begin(), results.end());
            return static_cast<std::int32_t>(results.size());
        }
        const std::size_t count = std::min(results.size(), _buffer.size());
        std::copy_n(results.begin(), count, _buffer.begin());
        return static_cast<std::int32_t>(count);
    }

private:
    std::vector<T>* _list = nullptr;
    std::span<T> _buffer;
};

namespace Physics {

/// A cast's distance without limit.
inline constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

/// Moves `shape` from where it stands along `direction` (normalised; a zero direction only
/// finds what the shape overlaps) for up to `distance` (negative or not-a-number: 0) and
/// reports every collider that passes the filter and that it meets on the way, each at the
/// first touch. Colliders the shape overlaps at its start are hits at distance 0.
/// Returns the number of hits written.
std::int32_t Cast(const QueryShape& shape, Vector2 direction, float distance, const ContactFilter& filter,
                  QueryResults<CastHit> results);

/// Casts the collider's own shape; colliders of its body (or of its object, without one)
/// are not reported.
std::int32_t Cast(const Collider& collider, Vector2 direction, float distance, const ContactFilter& filter,
                  QueryResults<CastHit> results);

/// Reports every collider that passes the filter and overlaps `shape` (touching counts).
std::int32_t Overlap(const QueryShape& shape, const ContactFilter& filter,
                     QueryResults<Ref<Collider>> results);

/// The colliders that overlap the collider's current shape, the collider itself left out.
std::int32_t Overlap(const Collider& collider, const ContactFilter& filter,
                     QueryResults<Ref<Collider>> results);

/// Whether colliders on these layers meet (PhysicsLayers' matrix).
bool LayersMeet(int layerA, int layerB);

} // namespace Physics
} // namespace engine
