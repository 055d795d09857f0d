// Queries: candidates from the trees' bounds, then the exact test on each, in
// the order the contract promises.
#include <algorithm>
#include <bit>
#include <cmath>

#include <engine/physics/physics_state.h>
#include <engine/physics/physics_world.h>
#include <engine/physics/shape_geometry.h>
#include <engine/scene/scene_object.h>

namespace engine::detail {
namespace {

constexpr double DEGREES_PER_RADIAN = 57.295779513082320876798154814105;

/// Whether `value` lies within [low, high], or outside it when `outside` is set.
bool InRange(float value, float low, float high, bool outside) {
    const bool inside = value >= low && value <= high;
    return outside ? !inside : inside;
}

// The angle is brought into 0 to 360 and then tried a turn lower and a turn higher, so the range
// may be written in any of these forms. A normal of (0, -1) gives -90, then 270; a range of -100
// to -80 fails at 270 but holds at 270 - 360 = -90.
bool PassesNormal(const ContactFilter& filter, Vector2 normal) {
    if (!filter.useNormalAngle) return true;
    float angle = static_cast<float>(
        std::atan2(static_cast<double>(normal.y), static_cast<double>(normal.x)) * DEGREES_PER_RADIAN);
    if (angle < 0.f) angle += 360.f;
    // A range may be written across 0 (-45 to 45) or past 360.
    for (const float turn : {angle, angle - 360.f, angle + 360.f}) {
        const bool inside = turn >= filter.minNormalAngle && turn <= filter.maxNormalAngle;
        if (inside) return !filter.useOutsideNormalAngle;
    }
    return filter.useOutsideNormalAngle;
}

/// Collects every proxy that a segment crosses the bounds of.
struct CollectRay {
    const b2DynamicTree* tree;
    std::vector<std::int32_t>* out;
    // The proxy's user data is the collider's slot index stored as a pointer. Box2D shortens the
    // ray to the fraction returned here, so a smaller one would lose colliders behind the first
    // box.
    float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
        out->push_back(static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(tree->GetUserData(proxy))));
        return input.maxFraction; // go on, unclipped
    }
};

} // namespace

bool PhysicsState::Passes(const ContactFilter& filter, const ColliderSlot& slot,
                          const Collider& collider) const {
    if (slot.trigger && !filter.useTriggers) return false;
    // With a mask of 10 (binary 1010), layer 3 shifts down to 1 and passes, while layer 2 shifts
    // to 2, whose lowest bit is 0, and fails.
    if (filter.useLayerMask && ((filter.layerMask >> slot.layer) & 1u) == 0) return false;
    if (filter.useDepth && !InRange(collider.Transform().Position().z, filter.minDepth, filter.maxDepth,
                                    filter.useOutsideDepth)) {
        return false;
    }
    return true;
}

float PhysicsState::Reach(const QueryShape& shape) const {
    // As far as the farthest collider could be: enough for a cast without a limit.
    Rect start = shape.Bounds();
    Vector2 low(start.XMin(), start.YMin());
    Vector2 high(start.XMax(), start.YMax());
    for (const ColliderSlot& slot : colliders) {
        if (!slot.joined) continue;
        low = glm::min(low, FromB2(slot.box.lowerBound));
        high = glm::max(high, FromB2(slot.box.upperBound));
    }
    // The diagonal of the box around the shape and all joined colliders is at least as long as any
    // gap between them. For a point at the origin and a collider reaching to (3, 4) it is 5, and
    // the result is 6.
    return glm::length(high - low) + 1.f;
}

} // namespace engine::detail

namespace engine::detail {

std::int32_t PhysicsWorld::Overlap(const QueryShape& shape, const ContactFilter& filter,
                                   const Collider* except, QueryResults<Ref<Collider>> results) {
    PhysicsState& state = *_state;
    // Transforms changed since the last step must reach the trees first, or the query would answer
    // for old positions.
    state.Sync();
    state.matches.clear();
    // A shape that is not finite finds nothing, yet the empty result is still written below.
    if (shape.IsFinite()) {
        const b2AABB box = Geometry::BoxOf(shape);
        const std::uint32_t layers = filter.useLayerMask ? filter.layerMask : ~std::uint32_t{0};
        state.candidates.clear();
        state.QueryTrees(state.solidTrees, layers, box, state.candidates);
        if (filter.useTriggers) state.QueryTrees(state.triggerTrees, layers, box, state.candidates);
        for (const std::int32_t index : state.candidates) {
            const ColliderSlot& slot = state.colliders[static_cast<std::size_t>(index)];
            const Collider* collider = slot.collider.TryGet();
            if (!slot.joined || !collider || collider == except || !state.Passes(filter, slot, *collider))
                continue;
            // Box2D's trees keep enlarged boxes, so a candidate may not touch the shape's box at
            // all. The cheap test against the exact box comes before the costlier geometry.
            if (!b2TestOverlap(box, slot.box) || !Geometry::Overlaps(shape, slot.shape)) continue;
            state.matches.push_back({0.f, slot.serial, index, {}});
        }
    }
    // The trees return candidates in an order that depends on their inner balance; sorting by
    // serial makes the result repeatable.
    std::sort(state.matches.begin(), state.matches.end(),
              [](const Found& a, const Found& b) { return a.serial < b.serial; });
    state.foundColliders.clear();
    for (const Found& found : state.matches)
        state.foundColliders.push_back(state.colliders[static_cast<std::size_t>(found.slot)].collider);
    return results.Write(state.foundColliders);
}

// Finds what the shape meets on its way along `direction`, nearest first. The trees supply
// candidates for the whole path, by ray for a bare point and by swept box for the rest; the exact
// cast then gives each one its distance, point and normal.
std::int32_t PhysicsWorld::Cast(const QueryShape& shape, Vector2 direction, float distance,
                                const ContactFilter& filter, const Collider* castFrom,
                                QueryResults<CastHit> results) {
    PhysicsState& state = *_state;
    state.Sync();
    state.matches.clear();
    const float length = glm::length(direction);
    // A zero, infinite or NaN direction becomes the zero vector, which sets the distance to 0
    // below: the cast then tests the shape where it stands.
    const Vector2 unit = length > 0.f && std::isfinite(length) ? direction / length : Vector2(0.f);
    // Written as a negation so that NaN becomes 0 too; `distance < 0` would let it through.
    if (!(distance >= 0.f)) distance = 0.f;
    if (unit == Vector2(0.f)) distance = 0.f;
    ObjectId exclude;
    // Everything with the same owner is left out, so a cast from one collider of a body does not
    // hit its other colliders. Overlap leaves out just the one collider it is given.
    if (castFrom) exclude = state.OwnerOf(*castFrom);

    if (shape.IsFinite()) {
        // The finite reach serves the tree search alone; the exact cast below still gets the
        // distance as asked, even if infinite.
        const float reach = std::isfinite(distance) ? distance : state.Reach(shape);
        state.candidates.clear();
        const bool point = shape.Corners().size() == 1 && shape.Radius() == 0.f;
        const Vector2 start = point ? shape.Corners()[0] : Vector2{0.f};
        const Vector2 end = start + unit * reach;
        // A reach too short to leave the start point is no ray: the swept box below is the point.
        const Vector2 along = end - start;
        // Box2D's tree asserts that a ray has length. At x = 1e8 neighbouring floats lie 8 apart,
        // so a reach of 1 rounds away and the end equals the start. A ray is preferred for points
        // because the box around a diagonal path takes in far more than the path touches.
        const bool ray = point && reach > 0.f && along.x * along.x + along.y * along.y > 0.f;
        const std::uint32_t layers = filter.useLayerMask ? filter.layerMask : ~std::uint32_t{0};
        b2AABB swept;
        // The path is straight, so the box around its first and last positions holds all those
        // between.
        swept.Combine(Geometry::BoxOf(shape), Geometry::BoxOf(shape.Translated(unit * reach)));
        for (const LayerTrees* trees : {&state.solidTrees, &state.triggerTrees}) {
            if (trees == &state.triggerTrees && !filter.useTriggers) continue;
            if (!ray) {
                state.QueryTrees(*trees, layers, swept, state.candidates);
                continue;
            }
            b2RayCastInput input;
            input.p1 = ToB2(start);
            input.p2 = ToB2(end);
            input.maxFraction = 1.f;
            // Visits the set bits from the lowest up, clearing one each turn: 1010 gives layer 1,
            // then 1000 gives layer 3, then 0 ends the loop. Empty trees are skipped through
            // `occupied`.
            for (std::uint32_t left = layers & trees->occupied; left != 0; left &= left - 1) {
                const b2DynamicTree& tree = trees->trees[static_cast<std::size_t>(std::countr_zero(left))];
                CollectRay collect{&tree, &state.candidates};
                tree.RayCast(&collect, input);
            }
        }
        for (const std::int32_t index : state.candidates) {
            const ColliderSlot& slot = state.colliders[static_cast<std::size_t>(index)];
            const Collider* collider = slot.collider.TryGet();
            if (!slot.joined || !collider || (castFrom && slot.owner == exclude)) continue;
            if (!state.Passes(filter, slot, *collider)) continue;
            const auto meeting = Geometry::Cast(slot.shape, shape, unit, distance);
            if (!meeting || !PassesNormal(filter, meeting->normal)) continue;
            state.matches.push_back({meeting->distance, slot.serial, index, *meeting});
        }
    }
    std::sort(state.matches.begin(), state.matches.end(), [](const Found& a, const Found& b) {
        // Equal distances fall back to the serial, so ties do not depend on the trees' order.
        return a.distance != b.distance ? a.distance < b.distance : a.serial < b.serial;
    });
    state.foundHits.clear();
    const Vector2 center = shape.Center();
    for (const Found& found : state.matches) {
        CastHit hit;
        hit.collider = state.colliders[static_cast<std::size_t>(found.slot)].collider;
        hit.point = found.meeting.point;
        hit.normal = found.meeting.normal;
        // Where the shape's centre is at the moment of meeting: from (0, 0) along (1, 0) with a
        // distance of 3 it is (3, 0).
        hit.centroid = center + unit * found.distance;
        hit.distance = found.distance;
        state.foundHits.push_back(hit);
    }
    return results.Write(state.foundHits);
}

} // namespace engine::detail
