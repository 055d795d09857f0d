/*
 * Runs the position and rotation springs on a child object while its parent moves, one simulated
 * frame at a time. A spring first cancels the parent's motion, so the child stays where it was in
 * the world, and then pulls it back towards its resting local pose. Short runs check the exact
 * first step, and runs of 900 frames check where it settles. Tests that need motion without a pull
 * leave the parameters at their defaults.
 */
#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <foundation/springs/position_spring.h>
#include <foundation/springs/rotation_spring.h>

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using foundation::PositionSpring;
using foundation::RotationSpring;

class SpringComponents : public testing_support::WorldTest {
protected:
    // Must be declared before child, because members are initialized in order and child is created
    // under it.
    SceneObject& parent = Object("Parent");
    SceneObject& child = Object("Child", &parent);
};

TEST_F(SpringComponents, PositionSpringResistsItsParentsMotionThenSettles) {
    // Set before the spring is added, since this is the local position that it returns to at the
    // end.
    child.Transform().SetLocalPosition({1, 0, 5});
    child.AddComponent<PositionSpring>(foundation::Spring::Parameters2{{0.5f, 0.5f}, {0.5f, 0.5f}});
    // One frame at rest must change nothing; the parent is moved only after that.
    Frame();
    EXPECT_EQ(child.Transform().LocalPosition(), Vector3(1, 0, 5));

    parent.Transform().SetPosition({2, 0, 0});
    // Cancelling the move of 2 takes local x from 1 to -1, which is 2 short of rest. Stiffness 0.5
    // turns that into a velocity of 1, so x gains one frame's time.
    Frame();
    // The whole carry is cancelled, then one spring step moves back at 1 unit per second.
    EXPECT_NEAR(child.Transform().Position().x, 1.f + static_cast<float>(FRAME), 1e-5f);
    // The spring works on x and y only, so depth is left alone.
    EXPECT_EQ(child.Transform().LocalPosition().z, 5.f);

    Frames(900);
    EXPECT_NEAR(glm::distance(child.Transform().LocalPosition(), Vector3(1, 0, 5)), 0.f, 1e-3f);
}

TEST_F(SpringComponents, PositionSpringWithoutSensitivityFollowsItsParent) {
    child.Transform().SetLocalPosition({1, 0, 0});
    // A sensitivity of 0 cancels none of the parent's motion. The child never leaves its rest
    // position, so the comparison can be exact.
    child.AddComponent<PositionSpring>(foundation::Spring::Parameters2{{0.1f, 0.1f}, {0.2f, 0.2f}}, 0.f);
    parent.Transform().SetPosition({2, 3, 0});
    Frame();
    EXPECT_EQ(child.Transform().LocalPosition(), Vector3(1, 0, 0));
}

TEST_F(SpringComponents, PositionSpringAddsVelocity) {
    PositionSpring& spring = child.AddComponent<PositionSpring>();
    // The single number acts on x alone, as the check on y shows.
    spring.AddVelocity(3.f);
    Frame();
    EXPECT_NEAR(child.Transform().LocalPosition().x, 3.f * static_cast<float>(FRAME), 1e-6f);
    EXPECT_EQ(child.Transform().LocalPosition().y, 0.f);
    // Adds to the velocity still held from before: x goes from 3 to 0 and stops where it is, while
    // y moves 60 * 1/60 = 1 in the frame.
    spring.AddVelocity(Vector2(-3, 60));
    Frame();
    EXPECT_NEAR(child.Transform().LocalPosition().x, 3.f * static_cast<float>(FRAME), 1e-6f);
    EXPECT_NEAR(child.Transform().LocalPosition().y, 1.f, 1e-5f);
}

TEST_F(SpringComponents, RotationSpringKeepsItsWorldAngleAcrossTheSeam) {
    parent.Transform().SetEulerAngles({0, 0, 350});
    RotationSpring& spring = child.AddComponent<RotationSpring>();
    Frame();
    // From 350 to 10 is a turn of +20 through zero. The child therefore ends at -20 locally, which
    // reads as 340.
    parent.Transform().SetEulerAngles({0, 0, 10});
    Frame();
    // No stiffness: the 20 degree turn of the parent is cancelled entirely.
    EXPECT_NEAR(child.Transform().LocalEulerAngles().z, 340.f, 1e-3f);
    EXPECT_NEAR(child.Transform().EulerAngles().z, 350.f, 1e-2f);

    spring.spring.parameters = {0.5f, 0.5f};
    Frames(900);
    // Angles are reported from 0 to 360, so one just below zero reads as nearly 360. It is made
    // signed before being compared with 0.
    const float local = child.Transform().LocalEulerAngles().z;
    EXPECT_NEAR(local > 180.f ? local - 360.f : local, 0.f, 1e-2f);
}

TEST_F(SpringComponents, RotationSpringTargetsADirection) {
    RotationSpring& spring = child.AddComponent<RotationSpring>();
    struct Case {
        Vector2 direction;
        float degrees;
    };
    // The angle is measured from the positive x axis and is signed, so straight down is -90 and
    // not 270. A zero direction has no angle and gives 0.
    for (const Case& c : {Case{{0, -1}, -90}, Case{{0, 0}, 0}, Case{{-1, 0}, 180}, Case{{1, 1}, 45}}) {
        foundation::RotationSpringExtensison::SetTarget(spring, c.direction);
        EXPECT_NEAR(spring.spring.destination, c.degrees, 1e-4f) << c.direction.x << ", " << c.direction.y;
    }
    // Stiffness is set only now; until here the destination was read without running a frame.
    spring.spring.parameters = {0.5f, 0.5f};
    spring.SetTarget(90);
    Frames(900);
    EXPECT_NEAR(child.Transform().LocalEulerAngles().z, 90.f, 1e-2f);
}

} // namespace
