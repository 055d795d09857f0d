/*
 * Builds small scenes of colliders and checks what the engine's overlap and cast queries report
 * about them: which colliders, in what order, and at which distance, point and normal. Two helpers
 * turn the results into names or a list of hits, and the tests compare these with values worked
 * out by hand from the geometry. Most scenes are queried without running a physics step, so the
 * queries themselves have to pick up new colliders, moved transforms and changed layers. Where a
 * step does run, it settles the scene, and the change made after it must show without another one.
 */
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "physics_fixture.h"
#include <gtest/gtest.h>

namespace {

using engine::CapsuleDirection;
using engine::CastHit;
using engine::ContactFilter;
using engine::QueryShape;
using engine::Vector2;
using Strings = std::vector<std::string>;
using Found = std::vector<engine::Ref<engine::Collider>>;

class Queries : public testing_support::PhysicsTest {
protected:
    Strings Overlap(const QueryShape& shape, const ContactFilter& filter = {}) {
        Found found;
        engine::Physics::Overlap(shape, filter, found);
        return Names(found);
    }
    // Passes the direction on as given, since some tests depend on a length other than one, or on
    // zero.
    std::vector<CastHit> Cast(const QueryShape& shape, Vector2 direction,
                              float distance = engine::Physics::UNLIMITED, const ContactFilter& filter = {}) {
        std::vector<CastHit> hits;
        engine::Physics::Cast(shape, direction, distance, filter, hits);
        return hits;
    }
    // Follows each reference to its object, so the colliders must still exist when this runs.
    // Order and repeats are kept: an object with two colliders found gives its name twice.
    static Strings Names(const Found& found) {
        Strings names;
        for (const auto& collider : found)
            names.push_back(collider->Object().Name());
        return names;
    }
};

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct OverlapCase {
    const char* name;
    QueryShape shape;
    // Compared as a list, so the names must stand in creation order, as in Circle before Diamond.
    Strings expected;
};

class OverlapShapes : public Queries, public ::testing::WithParamInterface<OverlapCase> {};

// A circle of radius 1 at the origin, a 2 by 2 box turned 45 degrees at (4, 0), and a
// vertical capsule 1 wide and 3 tall at (0, 4).
TEST_P(OverlapShapes, FindTheExactShapesThatTheyTouch) {
    // The full scene is built for each case, so a query shape that reaches too far shows up as an
    // extra name.
    Circle("Circle", {0.f, 0.f}, 1.f);
    // Turned by 45 degrees, the box covers |x - 4| + |y| <= 1.414. The point (3, 0.95) gives 1.95
    // and is outside although it lies within the bounds; (3, 0.3) gives 1.3 and is inside.
    Box("Diamond", {4.f, 0.f}, {2.f, 2.f}).Transform().SetEulerAngles({0.f, 0.f, 45.f});
    auto& capsule = At("Capsule", {0.f, 4.f}).AddComponent<engine::CapsuleCollider>();
    // The round ends have radius 0.5, the upper one centred at (0, 5). The tip at (0, 5.45) is
    // 0.45 from that centre, while (0.45, 5.45) is 0.64 away: outside the shape, though inside its
    // bounds.
    capsule.SetSize({1.f, 3.f});
    EXPECT_EQ(Overlap(GetParam().shape), GetParam().expected);
}

// The circle at (2, 0) is exactly 1 + 1 from Circle's centre, so touching counts as overlap.
// TurnedBox runs from about (-0.12, -0.12) to (4.12, 4.12) and crosses Circle; turned the other
// way it would meet Capsule and Diamond instead, so the case also fixes the sense of the angle.
// HorizontalCapsule has its left tip at x = 0.4, inside Capsule's right side at 0.5, while
// VerticalCapsule ends at x = 2.
INSTANTIATE_TEST_SUITE_P(
    EachShape, OverlapShapes,
    ::testing::Values(
        OverlapCase{"PointInCircle", QueryShape::Point({0.6f, 0.6f}), {"Circle"}},
        OverlapCase{"PointBesideCircle", QueryShape::Point({0.72f, 0.72f}), {}},
        OverlapCase{"PointInDiamondsBoundsOnly", QueryShape::Point({3.f, 0.95f}), {}},
        OverlapCase{"PointInDiamond", QueryShape::Point({3.f, 0.3f}), {"Diamond"}},
        OverlapCase{"CircleTouchingBoth", QueryShape::Circle({2.f, 0.f}, 1.f), {"Circle", "Diamond"}},
        OverlapCase{"TurnedBox", QueryShape::Box({2.f, 2.f}, {6.f, 0.5f}, 45.f), {"Circle"}},
        OverlapCase{"CapsuleTip", QueryShape::Point({0.f, 5.45f}), {"Capsule"}},
        OverlapCase{"CapsuleCorner", QueryShape::Point({0.45f, 5.45f}), {}},
        OverlapCase{"HorizontalCapsule",
                    QueryShape::Capsule({2.4f, 4.f}, {4.f, 1.f}, CapsuleDirection::Horizontal, 0.f),
                    {"Capsule"}},
        OverlapCase{"VerticalCapsule",
                    QueryShape::Capsule({2.5f, 4.f}, {1.f, 4.f}, CapsuleDirection::Vertical, 0.f),
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The names run against the order of creation, and the positions (3, -3, 0) are unsorted too, so
// sorting by name or by x would fail.
TEST_F(Queries, ReportEachColliderOnceInCreationOrder) {
    auto& capsule =
        At("Third", {3.f, 0.f}).AddComponent<engine::CapsuleCollider>(); // three pieces in the solver
    capsule.Object().AddComponent<engine::RigidBody>();
    Circle("Second", {-3.f, 0.f});
    Circle("First", {0.f, 0.f});
    EXPECT_EQ(Overlap(QueryShape::Box({0.f, 0.f}, {10.f, 10.f}, 0.f)), (Strings{"Third", "Second", "First"}));

    // Three colliders match but there is room for two: the returned count is what was written, and
    // the first two in creation order are kept.
    std::array<engine::Ref<engine::Collider>, 2> room;
    EXPECT_EQ(engine::Physics::Overlap(QueryShape::Box({0.f, 0.f}, {10.f, 10.f}, 0.f), {}, room), 2);
    EXPECT_EQ(room[1]->Object().Name(), "Second");
}

TEST_F(Queries, HonourMasksTriggersAndDepth) {
    Circle("Solid", {0.f, 0.f}).Object().SetLayer(1);
    Circle("Trigger", {0.f, 0.f}, 0.5f, true).Object().SetLayer(1);
    Circle("Other", {0.f, 0.f}).Object().SetLayer(2);
    Circle("Deep", {0.f, 0.f}).Transform().SetPosition({0.f, 0.f, 5.f});
    const QueryShape here = QueryShape::Point({0.f, 0.f});
    // A default filter leaves triggers out and lets all the layers used here through.
    EXPECT_EQ(Overlap(here), (Strings{"Solid", "Other", "Deep"}));
    EXPECT_EQ(Overlap(here, ContactFilter::Layers(1u << 1)), Strings{"Solid"});
    ContactFilter filter = ContactFilter::Layers((1u << 1) | (1u << 2));
    filter.useTriggers = true;
    EXPECT_EQ(Overlap(here, filter), (Strings{"Solid", "Trigger", "Other"}));
    ContactFilter depth;
    depth.useDepth = true;
    depth.minDepth = 1.f;
    depth.maxDepth = 10.f;
    EXPECT_EQ(Overlap(here, depth), Strings{"Deep"});
    // Turns the range around: z = 5 lies within 1 to 10 and drops out, while the two solids at z =
    // 0 come in. Trigger stays out of both results because this filter does not ask for triggers.
    depth.useOutsideDepth = true;
    EXPECT_EQ(Overlap(here, depth), (Strings{"Solid", "Other"}));
}

TEST_F(Queries, FindAColliderUnderTheLayerItHasNowEvenBeforeTheNextStep) {
    engine::CircleCollider& solid = Circle("Solid", {0.f, 0.f});
    engine::CircleCollider& trigger = Circle("Trigger", {0.f, 0.f}, 0.5f, true);
    solid.Object().SetLayer(1);
    trigger.Object().SetLayer(1);
    ContactFilter layerOne = ContactFilter::Layers(1u << 1);
    layerOne.useTriggers = true;
    ContactFilter layerTwo = ContactFilter::Layers(1u << 2);
    layerTwo.useTriggers = true;
    const QueryShape here = QueryShape::Point({0.f, 0.f});
    // Settles both colliders under layer 1, so the change to layer 2 below has an old state that a
    // query could wrongly answer from.
    Steps(1);
    EXPECT_EQ(Overlap(here, layerOne), (Strings{"Solid", "Trigger"}));

    for (engine::Collider* collider :
         {static_cast<engine::Collider*>(&solid), static_cast<engine::Collider*>(&trigger)})
        collider->Object().SetLayer(2);
    EXPECT_EQ(Overlap(here, layerOne), Strings{});
    EXPECT_EQ(Overlap(here, layerTwo), (Strings{"Solid", "Trigger"}));
    // Casts, rays among them, ask the new layer's bounds too.
    EXPECT_EQ(Cast(QueryShape::Point({-3.f, 0.f}), {1.f, 0.f}, 10.f, layerOne).size(), 0u);
    // Both circles share one centre, so a cast through the origin meets the two of them.
    EXPECT_EQ(Cast(QueryShape::Point({-3.f, 0.f}), {1.f, 0.f}, 10.f, layerTwo).size(), 2u);
    EXPECT_EQ(Cast(QueryShape::Circle({-3.f, 0.f}, 0.2f), {1.f, 0.f}, 10.f, layerTwo).size(), 2u);
    Steps(1);
    // Moves one of the pair back while the other stays, so the two layers have to be told apart
    // for each collider.
    solid.Object().SetLayer(1);
    EXPECT_EQ(Overlap(here, layerOne), Strings{"Solid"});
    EXPECT_EQ(Overlap(here, layerTwo), Strings{"Trigger"});
}

TEST_F(Queries, SeeTransformsAsTheyStandThisInstant) {
    engine::CircleCollider& wall = Circle("Wall", {0.f, 0.f});
    engine::CircleCollider& ball = Circle("Ball", {10.f, 0.f});
    ball.Object().AddComponent<engine::RigidBody>();
    Steps(1);
    wall.Transform().SetPosition({5.f, 5.f, 0.f});
    ball.Transform().SetPosition({-5.f, 0.f, 0.f});
    // Added after the step, this second collider on the same object must be found as well, which
    // is why Wall is expected twice at (5, 5).
    wall.Object().AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.2f});
    EXPECT_EQ(Overlap(QueryShape::Point({0.f, 0.f})), Strings{});
    EXPECT_EQ(Overlap(QueryShape::Point({5.f, 5.f})), (Strings{"Wall", "Wall"}));
    EXPECT_EQ(Overlap(QueryShape::Point({-5.f, 0.f})), Strings{"Ball"});
    ball.SetEnabled(false);
    EXPECT_EQ(Overlap(QueryShape::Point({-5.f, 0.f})), Strings{});
}

// The expected `point` lies on the target's surface. The centroid is not listed, as the test
// derives it from the shape's start and `distance`.
struct CastCase {
    const char* name;
    QueryShape shape;
    float distance;
    Vector2 point;
    Vector2 normal;
};

class CastShapes : public Queries, public ::testing::WithParamInterface<CastCase> {};

// Everything moves along +x from x = -5 toward one collider at the origin.
TEST_P(CastShapes, MeetTheirTargetAtTheExactDistance) {
    // The start of the case's name picks the target, so a new case must begin with Circle or
    // Diamond; any other name gets the capsule.
    const std::string name = GetParam().name;
    if (name.starts_with("Circle")) {
        Circle("Target", {0.f, 0.f}, 1.f);
    } else if (name.starts_with("Diamond")) {
        Box("Target", {0.f, 0.f}, {2.f, 2.f}).Transform().SetEulerAngles({0.f, 0.f, 45.f});
    } else {
        auto& capsule = At("Target", {0.f, 0.f}).AddComponent<engine::CapsuleCollider>();
        capsule.SetDirection(CapsuleDirection::Horizontal);
        capsule.SetSize({4.f, 1.f}); // from x = -2 to 2
    }
    // The direction has length 2 on purpose: distances must still come out in world units. If the
    // length scaled them, CircleByRay would give 2 instead of 4.
    const auto hits = Cast(GetParam().shape, {2.f, 0.f});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, GetParam().distance, 1e-4f);
    ExpectNear(hits[0].point, GetParam().point);
    ExpectNear(hits[0].normal, GetParam().normal);
    // The centroid is the moving shape's centre at the moment of contact: for CircleByCircle, -5 +
    // 3.5 = -1.5.
    ExpectNear(hits[0].centroid, GetParam().shape.Center() + Vector2(GetParam().distance, 0.f));
    EXPECT_EQ(hits[0].collider->Object().Name(), "Target");
}

// Half the diagonal of a 2 by 2 box, and so the distance from the turned box's centre to its
// corners.
const float ROOT2 = std::sqrt(2.f);

// At y = 0.6 the unit circle's surface is at x = -0.8, hence 4.2 from x = -5. At y = 0.3 the
// diamond's edge |x| + |y| = 1.414 is met at x = -1.114, after 3.886. In DiamondByBox the moving
// face starts at -4.5 and meets the corner at -1.414; the normal is that of the flat face.
// CapsuleByCapsule starts with its tip at -4 and travels 2 to the target's tip at -2.
INSTANTIATE_TEST_SUITE_P(
    EachShape, CastShapes,
    ::testing::Values(
        CastCase{"CircleByRay", QueryShape::Point({-5.f, 0.f}), 4.f, {-1.f, 0.f}, {-1.f, 0.f}},
        CastCase{"CircleByOffsetRay", QueryShape::Point({-5.f, 0.6f}), 4.2f, {-0.8f, 0.6f}, {-0.8f, 0.6f}},
        CastCase{"DiamondByRay",
                 QueryShape::Point({-5.f, 0.3f}),
                 5.3f - ROOT2,
                 {0.3f - ROOT2, 0.3f},
                 {-0.5f * ROOT2, 0.5f * ROOT2}},
        CastCase{"DiamondByBox",
                 QueryShape::Box({-5.f, 0.f}, {1.f, 1.f}, 0.f),
                 4.5f - ROOT2,
                 {-ROOT2, 0.f},
                 {-1.f, 0.f}},
        CastCase{"CircleByCircle", QueryShape::Circle({-5.f, 0.f}, 0.5f), 3.5f, {-1.f, 0.f}, {-1.f, 0.f}},
        CastCase{"CapsuleByRay", QueryShape::Point({-5.f, 0.f}), 3.f, {-2.f, 0.f}, {-1.f, 0.f}},
        CastCase{"CapsuleByCapsule",
                 QueryShape::Capsule({-5.f, 0.f}, {2.f, 1.f}, CapsuleDirection::Horizontal, 0.f),
                 2.f,
                 {-2.f, 0.f},
                 {-1.f, 0.f}}),
    [](const auto& info) { return std::string(info.param.name); });

// Far is made first and Start second, so creation order cannot pass for order by distance.
TEST_F(Queries, CastsReportAStartInsideAtDistanceZeroThenTheRestNearestFirst) {
    Circle("Far", {1000.f, 0.f});
    Circle("Start", {0.f, 0.f});
    Circle("Near", {3.f, 0.f});
    Circle("Behind", {-3.f, 0.f});
    const auto hits = Cast(QueryShape::Point({0.2f, 0.f}), {1.f, 0.f});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->Object().Name(), "Start");
    EXPECT_EQ(hits[0].distance, 0.f);
    // A start inside has no surface to take a normal from; the expected one points against the
    // cast.
    EXPECT_EQ(hits[0].normal, Vector2(-1.f, 0.f));
    EXPECT_EQ(hits[1].collider->Object().Name(), "Near");
    // Near's surface is at 3 - 0.5 = 2.5, and the ray starts at 0.2. The casts below that are 2.3
    // and 2.2 long therefore just reach it and just miss it.
    EXPECT_NEAR(hits[1].distance, 2.3f, 1e-4f);
    EXPECT_EQ(hits[2].collider->Object().Name(), "Far");
    EXPECT_NEAR(hits[2].distance, 999.3f, 2e-3f);
    EXPECT_EQ(Cast(QueryShape::Point({0.2f, 0.f}), {1.f, 0.f}, 2.3f).size(), 2u);
    EXPECT_EQ(Cast(QueryShape::Point({0.2f, 0.f}), {1.f, 0.f}, 2.2f).size(), 1u);
    EXPECT_EQ(Cast(QueryShape::Circle({5.f, 0.f}, 0.1f), {0.f, 0.f}).size(),
              0u); // no direction: only overlaps
    // The centres of this circle and Near are 1 apart and the radii add up to 1.1, so they
    // overlap; Start is 2 away and does not count.
    EXPECT_EQ(Cast(QueryShape::Circle({2.f, 0.f}, 0.6f), {0.f, 0.f}).size(), 1u);

    // With too little room the nearest hits must win, not the first ones found: Far is left out
    // although it was created first.
    std::array<CastHit, 2> nearest;
    EXPECT_EQ(engine::Physics::Cast(QueryShape::Point({0.2f, 0.f}), {1.f, 0.f}, engine::Physics::UNLIMITED,
                                    {}, nearest),
              2);
    EXPECT_EQ(nearest[1].collider->Object().Name(), "Near");
}

TEST_F(Queries, ACastTooShortToLeaveItsPointIsAnOverlapThere) {
    Circle("Here", {100.f, 0.f});
    // Neighbouring floats near 100 are about 7.6e-6 apart, so adding either distance gives 100
    // again and the cast has no length left.
    for (const float distance : {1e-6f, 1e-9f}) {
        const auto hits = Cast(QueryShape::Point({100.f, 0.f}), {1.f, 0.f}, distance);
        ASSERT_EQ(hits.size(), 1u) << distance;
        EXPECT_EQ(hits[0].distance, 0.f);
    }
    // The fallback to an overlap must not invent a hit: the one collider is 100 away.
    EXPECT_TRUE(Cast(QueryShape::Point({200.f, 0.f}), {1.f, 0.f}, 1e-6f).empty());
    // Near the origin the step is representable but its square is not.
    EXPECT_TRUE(Cast(QueryShape::Point({0.f, 0.f}), {1.f, 0.f}, 1e-30f).empty());
}

// Angles are those of the surface normal, 0 degrees being +x. A ray going right meets left faces,
// whose normals point to 180 degrees, and is filtered out; a ray going left meets right faces at 0
// and passes.
TEST_F(Queries, CastsFilterByTheNormalsAngle) {
    Box("Left", {-3.f, 0.f}, {1.f, 1.f});
    Box("Right", {3.f, 0.f}, {1.f, 1.f});
    ContactFilter facingRight;
    facingRight.useNormalAngle = true;
    facingRight.minNormalAngle = -10.f;
    facingRight.maxNormalAngle = 10.f;
    EXPECT_EQ(Cast(QueryShape::Point({-10.f, 0.f}), {1.f, 0.f}, 30.f, facingRight).size(), 0u);
    const auto backward = Cast(QueryShape::Point({10.f, 0.f}), {-1.f, 0.f}, 30.f, facingRight);
    ASSERT_EQ(backward.size(), 2u);
    EXPECT_EQ(backward[0].collider->Object().Name(), "Right");
}

TEST_F(Queries, AColliderCastLeavesItsOwnBodyOut) {
    engine::SceneObject& pin = At("Pin", {0.f, 0.f});
    pin.AddComponent<engine::RigidBody>();
    auto& solid = pin.AddComponent<engine::CapsuleCollider>();
    solid.SetSize({0.5f, 1.f});
    // The child has no body of its own, so its collider belongs to Pin's body.
    At("Blade", {0.f, 0.f}, &pin).AddComponent<engine::CircleCollider>();
    Box("Wall", {3.f, 0.f}, {1.f, 4.f});
    std::vector<CastHit> hits;
    engine::Physics::Cast(solid, {1.f, 0.f}, 10.f, {}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider->Object().Name(), "Wall");
    // The capsule reaches x = 0.25 and the wall begins at 2.5.
    EXPECT_NEAR(hits[0].distance, 2.25f, 1e-4f);
    Found overlapping;
    // Unlike the cast, the overlap leaves out just the collider itself, so Blade is reported
    // though it shares the body.
    engine::Physics::Overlap(solid, {}, overlapping);
    EXPECT_EQ(Names(overlapping), Strings{"Blade"});
}

TEST_F(Queries, ClosestPointsAndBoundsFollowTheShape) {
    engine::BoxCollider& box = Box("Box", {0.f, 0.f}, {2.f, 2.f});
    box.Transform().SetEulerAngles({0.f, 0.f, 45.f});
    ExpectNear(box.ClosestPoint({5.f, 0.f}), {ROOT2, 0.f});
    EXPECT_EQ(box.ClosestPoint({0.3f, 0.2f}), Vector2(0.3f, 0.2f));
    const engine::Bounds bounds = box.GetBounds();
    EXPECT_NEAR(bounds.extents.x, ROOT2, 1e-5f);
    EXPECT_NEAR(bounds.extents.y, ROOT2, 1e-5f);
    engine::CircleCollider& circle = Circle("Circle", {10.f, 0.f}, 0.5f);
    circle.SetOffset({0.f, 1.f});
    // The scale carries the offset to y = -3, and the radius grows by the larger factor without
    // its sign, 0.5 * 3 = 1.5. The top of the circle is therefore at -3 + 1.5 = -1.5.
    circle.Transform().SetLocalScale({2.f, -3.f, 1.f});
    ExpectNear(circle.ClosestPoint({10.f, 10.f}), {10.f, -1.5f});
}

} // namespace
