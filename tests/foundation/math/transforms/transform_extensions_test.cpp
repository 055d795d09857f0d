/*
 * Checks helpers that turn directions into angles and back, aim objects in the plane, stretch an
 * object between two points and build the corners of a thick line. Results that pass through
 * rotations are compared within a tolerance, and aiming is checked by where the object's axes end
 * up, because different Euler angles can describe the same rotation.
 */
#include <array>

#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <engine/core/errors.h>
#include <foundation/math/angles.h>
#include <foundation/math/transforms/mesh_generation.h>
#include <foundation/math/transforms/stretch_transform_between_2d.h>
#include <foundation/math/transforms/transform_extensions.h>

namespace {

namespace Math = foundation::Math;
namespace TransformExtensions = foundation::TransformExtensions;
using engine::Vector2;
using engine::Vector3;

// Measures the distance between the points, so the tolerance covers the whole error and not one
// component.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.f, tolerance)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

class TransformHelpers : public testing_support::WorldTest {};

TEST_F(TransformHelpers, AnglesFromDirections) {
    struct Case {
        Vector2 direction;
        float degrees;
    };
    // Straight left gives 180 and not -180. A zero vector gives 0, and so does one as short as
    // 1e-20, although it points along -45 degrees.
    for (const Case& c : {Case{{-1, 0}, 180}, Case{{0, -1}, -90}, Case{{1, 1}, 45}, Case{{0, 0}, 0},
                          Case{{1e-20f, -1e-20f}, 0}, Case{{-1, -1}, -135}, Case{{3, 0}, 0}}) {
        EXPECT_NEAR(TransformExtensions::DegFromDirection(c.direction), c.degrees, 1e-4f)
            << c.direction.x << ", " << c.direction.y;
        EXPECT_NEAR(TransformExtensions::RadFromDirection(c.direction), c.degrees * Math::DEG_TO_RAD, 1e-6f);
    }
    EXPECT_FLOAT_EQ(TransformExtensions::RadFromDirection({-1, 0}), Math::Radians::HALF_CIRCLE);
}

TEST_F(TransformHelpers, RotationsAndDirections) {
    const Vector2 turned = TransformExtensions::Rotate2DDeg({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0.f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.f, 1e-6f);
    // A half turn in either direction negates both components.
    const Vector2 back = TransformExtensions::Rotate2DRad({2, 1}, -Math::Radians::HALF_CIRCLE);
    EXPECT_NEAR(back.x, -2.f, 1e-6f);
    EXPECT_NEAR(back.y, -1.f, 1e-6f);
    const Vector2 direction = TransformExtensions::DirectionFromDeg(-45);
    EXPECT_NEAR(direction.x, 0.70710677f, 1e-6f);
    EXPECT_NEAR(direction.y, -0.70710677f, 1e-6f);
    // The result is the plain difference with length 5, not a unit vector.
    EXPECT_EQ(TransformExtensions::Direction(Vector2(1, 2), Vector2(4, 6)), Vector2(3, 4));
}

TEST_F(TransformHelpers, FlipRotationMirrorsInsteadOfTurningUpsideDown) {
    struct Case {
        float rotationZ;
        Vector3 euler;
    };
    // Below a quarter turn either way the angle is kept. From exactly 90 or -90 on, y becomes 180
    // and z gains 180, so 120 becomes 300.
    for (const Case& c : {Case{45, {0, 0, 45}}, Case{90, {0, 180, 270}}, Case{-90, {0, 180, 90}},
                          Case{120, {0, 180, 300}}, Case{-89, {0, 0, -89}}}) {
        Vector3 euler;
        foundation::RotationOrder order;
        TransformExtensions::LookAt2DFlipRotation(c.rotationZ, euler, order);
        EXPECT_EQ(euler, c.euler) << c.rotationZ;
        EXPECT_EQ(order, foundation::RotationOrder::YZX);
    }
    // Aimed left: the right axis points left and up stays up.
    const engine::Quaternion facing = TransformExtensions::LookAt2DFlipRotation(180);
    ExpectNear(facing * Vector3(1, 0, 0), {-1, 0, 0});
    ExpectNear(facing * Vector3(0, 1, 0), {0, 1, 0});
    // Without the flip, a turn of 135 degrees would point the up axis down, to (-0.71, -0.71).
    // With it, the right axis still aims up and left while up keeps a positive y.
    const engine::Quaternion upLeft = TransformExtensions::LookAt2DFlipRotation(135);
    ExpectNear(upLeft * Vector3(1, 0, 0), {-0.70710677f, 0.70710677f, 0});
    ExpectNear(upLeft * Vector3(0, 1, 0), {0.70710677f, 0.70710677f, 0});
}

TEST_F(TransformHelpers, LookAtStretchAndSides) {
    engine::SceneObject& origin = Object("Origin");
    engine::SceneObject& target = Object("Target");
    target.Transform().SetPosition({1, 0, 0});
    EXPECT_TRUE(TransformExtensions::IsRightOf(target.Transform(), origin.Transform()));
    target.Transform().SetPosition({-1, 0, 0});
    EXPECT_FALSE(TransformExtensions::IsRightOf(target.Transform(), origin.Transform()));
    // Straight above is not to the right, so the test is strict.
    target.Transform().SetPosition({0, 1, 0});
    EXPECT_FALSE(TransformExtensions::IsRightOf(target.Transform(), origin.Transform()));

    origin.Transform().SetPosition({1, 1, 4});
    // Only x and y count: from (1, 1) to (0, 1) is straight left, and the depth difference of 4
    // does not tilt the object.
    TransformExtensions::LookAt2D(origin.Transform(), target.Transform());
    ExpectNear(origin.Transform().Right(), {-1, 0, 0});

    engine::SceneObject& bolt = Object("Bolt");
    bolt.Transform().SetPosition({7, 7, 7});
    bolt.Transform().SetLocalScale({1, 0.5f, 2});
    // The segment has length 5 and its middle at (1.5, 2). The x scale becomes 10, twice the
    // length, while y and z scale are kept; the old depth of 7 is replaced by 0.
    foundation::StretchTransformBetween2D::StretchBetween(bolt.Transform(), {0, 0}, {3, 4});
    ExpectNear(bolt.Transform().Position(), {1.5f, 2, 0});
    ExpectNear(bolt.Transform().Right(), {0.6f, 0.8f, 0});
    ExpectNear(bolt.Transform().LocalScale(), {10, 0.5f, 2});
}

TEST_F(TransformHelpers, LineQuadCornersLieAcrossTheSegment) {
    std::array<Vector2, 4> corners{};
    // The width argument is the distance from the line to each side, so 0.5 gives a quad 1 wide.
    // Both corners at the start come first, then both at the end, with the right-hand side of the
    // direction leading each pair.
    foundation::MeshGeneration::CreateLineQuad(0.5f, {0, 0}, {2, 0}, corners);
    const std::array<Vector2, 4> expected{Vector2(0, -0.5f), Vector2(0, 0.5f), Vector2(2, -0.5f),
                                          Vector2(2, 0.5f)};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(glm::distance(corners[i], expected[i]), 0.f, 1e-6f) << i;

    // The array has room for the start corners only. The 9s are not expected results, so the
    // checks after the throw prove that both were written before it.
    std::array<Vector2, 2> shortOutput{Vector2(9), Vector2(9)};
    EXPECT_THROW(foundation::MeshGeneration::CreateLineQuad(1, {0, 0}, {0, 2}, shortOutput),
                 engine::IndexOutOfRangeError);
    // Up the y axis the right-hand normal is +x; the points that fit are written.
    EXPECT_NEAR(glm::distance(shortOutput[0], Vector2(1, 0)), 0.f, 1e-6f);
    EXPECT_NEAR(glm::distance(shortOutput[1], Vector2(-1, 0)), 0.f, 1e-6f);
}

} // namespace
