// Physics2DExtensions: the engine's shape queries with their results in pooled
// containers, so that a component may query every physics step without
// allocating. Each family comes in four forms, the family's own arguments
// first (a cast's `distance`, unlimited by default, always last):
//
//   list, filter     (Q..., contactFilter, distance)           -> PooledListHandle of every result
//   list, mask       (Q..., mask, distance)                    -> the same with ContactFilter::Layers(mask)
//   array, filter    (Q..., resultsCapacity, contactFilter, distance)
//   array, mask      (Q..., resultsCapacity, mask, distance)   -> PooledArrayHandle of at most
//                                                                 resultsCapacity results
//
//   auto targets = foundation::Physics2DExtensions::OverlapCircle(muzzle, range, filter);
//   for (const engine::Ref<engine::Collider>& target : targets) { ... }   // given back when it goes
//
// A mask form reports solid colliders only. Results come in the engine's order
// (physics.h): overlaps by creation, casts nearest first. The array forms take
// the first results in that order; the rented array may be longer than the
// capacity and hold further results beyond the handle's Count. A negative
// capacity is the array pool's ArgumentOutOfRangeError, before any query runs.
// The caller owns the handle; the container goes back to its pool when the
// handle is disposed or destroyed, on every path.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include <engine/physics/collider.h>
#include <engine/physics/physics.h>
#include <foundation/containers/pooled_array_handle.h>
#include <foundation/containers/pooled_list_handle.h>

namespace foundation::Physics2DExtensions {

using Hit = engine::CastHit;
using ColliderRef = engine::Ref<engine::Collider>;

namespace detail {

/// Runs `query` into an empty pooled list: every result.
template <class E, class Query>
PooledListHandle<E> ListForm(Query&& query) {
    PooledListHandle<E> list;
    query(engine::QueryResults<E>(list.AsList()));
    return list;
}

/// Runs `query` into a rented array of at least `capacity` elements; the handle holds the
/// first min(written, capacity) of them.
template <class E, class Query>
PooledArrayHandle<E> ArrayForm(std::int32_t capacity, Query&& query) {
    std::vector<E> array = PooledArrayHandle<E>::Pool().Rent(capacity);
    const std::int32_t written = query(engine::QueryResults<E>(std::span<E>(array)));
    return PooledArrayHandle<E>(std::move(array), std::min(written, capacity));
}

/// A cast: the shape at its start and the direction it moves in.
struct CastStart {
    engine::QueryShape shape;
    engine::Vector2 direction;
};

/// The four forms of a cast family: its own arguments are those of `Start`, which turns them
/// into a cast. `Length` gives a line's own length instead of a `distance` argument.
template <auto Start, auto Length = nullptr, class Signature = decltype(Start)>
struct CastFamily;

template <auto Start, auto Length, class... Q>
struct CastFamily<Start, Length, CastStart (*)(Q...)> {
    static constexpr bool TAKES_DISTANCE = std::is_null_pointer_v<decltype(Length)>;

    PooledListHandle<Hit> operator()(Q... q, const engine::ContactFilter& contactFilter,
                                     float distance = engine::Physics::UNLIMITED) const
        requires TAKES_DISTANCE
    {
        return ListForm<Hit>(
            [&](engine::QueryResults<Hit> out) { return Run(Start(q...), distance, contactFilter, out); });
    }
    PooledListHandle<Hit> operator()(Q... q, std::uint32_t mask,
                                     float distance = engine::Physics::UNLIMITED) const
        requires TAKES_DISTANCE
    {
        return (*this)(q..., engine::ContactFilter::Layers(mask), distance);
    }
    PooledArrayHandle<Hit> operator()(Q... q, std::int32_t resultsCapacity,
                                      const engine::ContactFilter& contactFilter,
                                      float distance = engine::Physics::UNLIMITED) const
        requires TAKES_DISTANCE
    {
        return ArrayForm<Hit>(resultsCapacity, [&](engine::QueryResults<Hit> out) {
            return Run(Start(q...), distance, contactFilter, out);
        });
    }
    PooledArrayHandle<Hit> operator()(Q... q, std::int32_t resultsCapacity, std::uint32_t mask,
                                      float distance = engine::Physics::UNLIMITED) const
        requires TAKES_DISTANCE
    {
        return (*this)(q..., resultsCapacity, engine::ContactFilter::Layers(mask), distance);
    }

    // A line's forms: no distance argument.
    PooledListHandle<Hit> operator()(Q... q, const engine::ContactFilter& contactFilter) const
        requires(!TAKES_DISTANCE)
    {
        return ListForm<Hit>([&](engine::QueryResults<Hit> out) {
            return Run(Start(q...), Length(q...), contactFilter, out);
        });
    }
    PooledListHandle<Hit> operator()(Q... q, std::uint32_t mask) const
        requires(!TAKES_DISTANCE)
    {
        return (*this)(q..., engine::ContactFilter::Layers(mask));
    }
    PooledArrayHandle<Hit> operator()(Q... q, std::int32_t resultsCapacity,
                                      const engine::ContactFilter& contactFilter) const
        requires(!TAKES_DISTANCE)
    {
        return ArrayForm<Hit>(resultsCapacity, [&](engine::QueryResults<Hit> out) {
            return Run(Start(q...), Length(q...), contactFilter, out);
        });
    }
    PooledArrayHandle<Hit> operator()(Q... q, std::int32_t resultsCapacity, std::uint32_t mask) const
        requires(!TAKES_DISTANCE)
    {
        return (*this)(q..., resultsCapacity, engine::ContactFilter::Layers(mask));
    }

private:
    static std::int32_t Run(const CastStart& start, float distance, const engine::ContactFilter& filter,
                            engine::QueryResults<Hit> out) {
        return engine::Physics::Cast(start.shape, start.direction, distance, filter, out);
    }
};

/// The four forms of an overlap family: its own arguments are those of `Shape`, which turns
/// them into the shape tested (or a collider).
template <auto Shape, class Signature = decltype(Shape)>
struct OverlapFamily;

template <auto Shape, class Tested, class... Q>
struct OverlapFamily<Shape, Tested (*)(Q...)> {
    PooledListHandle<ColliderRef> operator()(Q... q, const engine::ContactFilter& contactFilter) const {
        return ListForm<ColliderRef>([&](engine::QueryResults<ColliderRef> out) {
            return engine::Physics::Overlap(Shape(q...), contactFilter, out);
        });
    }
    PooledListHandle<ColliderRef> operator()(Q... q, std::uint32_t mask) const {
        return (*this)(q..., engine::ContactFilter::Layers(mask));
    }
    PooledArrayHandle<ColliderRef> operator()(Q... q, std::int32_t resultsCapacity,
                                              const engine::ContactFilter& contactFilter) const {
        return ArrayForm<ColliderRef>(resultsCapacity, [&](engine::QueryResults<ColliderRef> out) {
            return engine::Physics::Overlap(Shape(q...), contactFilter, out);
        });
    }
    PooledArrayHandle<ColliderRef> operator()(Q... q, std::int32_t resultsCapacity,
                                              std::uint32_t mask) const {
        return (*this)(q..., resultsCapacity, engine::ContactFilter::Layers(mask));
    }
};

CastStart Ray(engine::Vector2 origin, engine::Vector2 direction);
CastStart Line(engine::Vector2 start, engine::Vector2 end);
float LineLength(engine::Vector2 start, engine::Vector2 end);
CastStart Circle(engine::Vector2 origin, float radius, engine::Vector2 direction);
CastStart Box(engine::Vector2 origin, engine::Vector2 size, float angle, engine::Vector2 direction);
CastStart Capsule(engine::Vector2 origin, engine::Vector2 size, engine::CapsuleDirection capsuleDirection,
                  float angle, engine::Vector2 direction);
/// The collider itself: the engine tests its shape and leaves it out of the results.
inline const engine::Collider& Itself(const engine::Collider& collider) {
    return collider;
}

} // namespace detail

// Casts (origin, ..., direction[, distance]); angles in degrees. Hits are engine::CastHit.
inline constexpr detail::CastFamily<&detail::Ray> Raycast{};
inline constexpr detail::CastFamily<&detail::Line, &detail::LineLength> Linecast{};
inline constexpr detail::CastFamily<&detail::Circle> CircleCast{};
inline constexpr detail::CastFamily<&detail::Box> BoxCast{};
inline constexpr detail::CastFamily<&detail::Capsule> CapsuleCast{};

// Overlaps (point, ...); results are references to colliders.
inline constexpr detail::OverlapFamily<&engine::QueryShape::Point> OverlapPoint{};
inline constexpr detail::OverlapFamily<&engine::QueryShape::Circle> OverlapCircle{};
inline constexpr detail::OverlapFamily<&engine::QueryShape::Box> OverlapBox{};
inline constexpr detail::OverlapFamily<&engine::QueryShape::Capsule> OverlapCapsule{};
inline constexpr detail::OverlapFamily<&detail::Itself> Overlap{};

} // namespace foundation::Physics2DExtensions
