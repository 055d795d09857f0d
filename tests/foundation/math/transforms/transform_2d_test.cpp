/*
 * Checks a 2D pose, a position with a rotation in radians, and its exchange with scene transforms,
 * which take degrees. The tests read a pose from a child object, write one in world and in local
 * space, and apply one to a point.
 */
#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <foundation/math/angles.h>
#include <foundation/math/transforms/transform_2d.h>
#include <foundation/math/transforms/transform_2d_extensions.h>

namespace {

namespace Math = foundation::Math;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using foundation::Transform2D;

class Transforms2D : public testing_support::WorldTest {};

TEST_F(Transforms2D, PoseSharesOneVectorForPositionAndRotation) {
    Transform2D pose = Transform2D({1, 2}, 0.5f);
    EXPECT_EQ(pose.positionAndRotation, Vector3(1, 2, 0.5f));
    pose.SetRotation(Math::Radians::HALF_CIRCLE);
    pose.SetPosition({3, 4});
    EXPECT_EQ(pose.Position(), Vector2(3, 4));
    // The third component here is 0, not the rotation that positionAndRotation keeps in that
    // place.
    EXPECT_EQ(pose.ToVector3(), Vector3(3, 4, 0));
    const Quaternion turn = pose.ToQuaternion();
    // A half turn about z has z = sin 90° = 1 and w = cos 90° = 0.
    EXPECT_NEAR(turn.z, 1.f, 1e-6f);
    EXPECT_NEAR(turn.w, 0.f, 1e-6f);
    EXPECT_EQ(pose, Transform2D({3, 4}, Math::Radians::HALF_CIRCLE));
    EXPECT_NE(pose, Transform2D({3, 4}, 0.f));
}

TEST_F(Transforms2D, ReadsTheWorldPoseOfATransform) {
    engine::SceneObject& parent = Object("Parent");
    engine::SceneObject& child = Object("Child", &parent);
    parent.Transform().SetPosition({10, 0, 5});
    child.Transform().SetLocalPosition({1, 2, 3});
    child.Transform().SetEulerAngles({0, 0, -90});
    // The pose is in world space: the parent's (10, 0) plus the local (1, 2) gives (11, 2), and
    // depth is dropped.
    const Transform2D pose = Transform2D::FromTransform(child.Transform());
    EXPECT_EQ(pose.Position(), Vector2(11, 2));
    // The engine reports the turn as 270 degrees.
    EXPECT_NEAR(pose.Rotation(), 3 * Math::Radians::QUARTER_CIRCLE, 1e-5f);
}

TEST_F(Transforms2D, PlacesTransformsInTheWorldOrLocally) {
    engine::SceneObject& parent = Object("Parent");
    parent.Transform().SetPosition({5, 5, 0});
    // A turned and shifted parent makes world and local placement give different results for the
    // same pose.
    parent.Transform().SetEulerAngles({0, 0, 90});
    engine::SceneObject& child = Object("Child", &parent);
    const Transform2D pose = Transform2D({1, 0}, Math::Radians::QUARTER_CIRCLE);

    // In world space the parent has no influence, so the child ends exactly at the pose.
    foundation::Transform2DExtensions::SetPositionAndRotation(child.Transform(), pose);
    EXPECT_NEAR(glm::distance(child.Transform().Position(), Vector3(1, 0, 0)), 0.f, 1e-5f);
    EXPECT_NEAR(child.Transform().EulerAngles().z, 90.f, 1e-3f);

    foundation::Transform2DExtensions::SetLocalPositionAndRotation(child.Transform(), pose);
    EXPECT_EQ(child.Transform().LocalPosition(), Vector3(1, 0, 0));
    // The parent's quarter turn takes (1, 0) to (0, 1), and its position moves that to (5, 6). The
    // two quarter turns add up to 180 degrees.
    EXPECT_NEAR(glm::distance(child.Transform().Position(), Vector3(5, 6, 0)), 0.f, 1e-5f);
    EXPECT_NEAR(child.Transform().EulerAngles().z, 180.f, 1e-3f);
}

TEST_F(Transforms2D, TransformPointTurnsThenOffsets) {
    const Transform2D pose = Transform2D({1, 1}, Math::Radians::QUARTER_CIRCLE);
    // Turning (1, 0) gives (0, 1), and the offset makes it (1, 2). Offsetting first would give
    // (-1, 2).
    const Vector2 point = foundation::Transform2DExtensions::TransformPoint(pose, {1, 0});
    EXPECT_NEAR(point.x, 1.f, 1e-6f);
    EXPECT_NEAR(point.y, 2.f, 1e-6f);
}

} // namespace
