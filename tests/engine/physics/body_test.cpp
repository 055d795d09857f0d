/*
 * Runs rigid bodies through fixed steps of 0.02 s and checks motion, forces, the link between body
 * and transform, collider ownership and collision reports. Steps advances the simulation by whole
 * steps, while Frame and Frames pass time that may end between two of them. Collision tests first
 * call Listen, which makes an object write to a shared journal; Take then returns the entries
 * since the last call, so each Take also clears the ground for the next check. Some reports are
 * expected straight after a setter, without a step in between.
 */
#include <string>
#include <vector>

#include "physics_fixture.h"
#include <gtest/gtest.h>

#include <engine/physics/physics_world.h>

namespace {

using engine::BodyType;
using engine::RigidBody;
using engine::Vector2;
using Strings = std::vector<std::string>;

class Bodies : public testing_support::PhysicsTest {
protected:
    // The collider exists before the body does, so adding a body has to adopt a collider that is
    // already on the object.
    RigidBody& Ball(const char* name, Vector2 position, BodyType type = BodyType::Dynamic) {
        engine::CircleCollider& collider = Circle(name, position, 0.5f);
        RigidBody& body = collider.Object().AddComponent<RigidBody>();
        body.SetType(type);
        return body;
    }
};

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(Bodies, MoveByVelocityWithoutGravityInFixedSteps) {
    RigidBody& body = Ball("Ball", {0.f, 0.f});
    body.SetVelocity({1.f, 0.f});
    Frames(60); // one second at 60 frames a second: 50 steps of 0.02 s
    ExpectNear(body.Position(), {1.f, 0.f});
    ExpectNear(Vector2(body.Transform().Position()), {1.f, 0.f});
    ExpectNear(body.Velocity(), {1.f, 0.f});

    // Frames go on but no simulation time passes, so the body stands still although it keeps its
    // velocity.
    engine::Time::SetScale(0.f);
    Frames(10);
    ExpectNear(body.Position(), {1.f, 0.f});
}

TEST_F(Bodies, ImpulsesActAtOnceForcesLastOneStepMassIsOne) {
    RigidBody& body = Ball("Ball", {0.f, 0.f});
    body.AddForce({2.f, 0.f}, engine::ForceMode::Impulse);
    EXPECT_EQ(body.Velocity(), Vector2(2.f, 0.f));
    // Without a mode the force waits for the next step, so the velocity read right after it is
    // unchanged.
    body.AddForce({0.f, 50.f});
    EXPECT_EQ(body.Velocity(), Vector2(2.f, 0.f));
    Steps(1);
    ExpectNear(body.Velocity(), {2.f, 1.f}); // 50 for 0.02 s on a mass of 1
    // The force was used up by the first step; had it stayed, the velocity would now be (2, 2).
    Steps(1);
    ExpectNear(body.Velocity(), {2.f, 1.f});

    // A kinematic body moves only by the velocity it is given, so even an impulse leaves it at
    // zero.
    RigidBody& kinematic = Ball("Kinematic", {5.f, 0.f}, BodyType::Kinematic);
    kinematic.AddForce({3.f, 0.f}, engine::ForceMode::Impulse);
    EXPECT_EQ(kinematic.Velocity(), Vector2(0.f));
    EXPECT_THROW(body.SetVelocity({std::numeric_limits<float>::quiet_NaN(), 0.f}),
                 engine::ArgumentOutOfRangeError);
}

TEST_F(Bodies, WritingTheTransformMovesTheBodyAndKeepsItsVelocity) {
    RigidBody& body = Ball("Ball", {0.f, 0.f});
    body.SetVelocity({1.f, 0.f});
    Steps(1);
    // A write from outside is a teleport: body and drawing follow at once, with no step and no
    // gliding from the old place. The next step goes on from there, 10 + 1 * 0.02 = 10.02.
    body.Transform().SetPosition({10.f, 5.f, 2.f});
    EXPECT_EQ(body.Position(), Vector2(10.f, 5.f));
    EXPECT_EQ(body.DrawnPosition(), Vector2(10.f, 5.f));
    Steps(1);
    ExpectNear(body.Position(), {10.02f, 5.f});
    // Physics knows x and y only and must leave the depth as the transform had it.
    EXPECT_EQ(body.Transform().Position().z, 2.f);
    ExpectNear(body.Velocity(), {1.f, 0.f});
    body.SetPosition({-3.f, 0.f});
    EXPECT_EQ(Vector2(body.Transform().Position()), Vector2(-3.f, 0.f));
}

TEST_F(Bodies, TransformsHoldTheTruePoseWhileDrawingInterpolates) {
    RigidBody& body = Ball("Ball", {0.f, 0.f});
    body.SetVelocity({1.f, 0.f});
    Steps(1);
    // Drawing blends from the previous step's pose to the latest: half of the way from 0 to 0.02
    // is 0.01. The offset is drawn minus true, 0.01 - 0.02 = -0.01.
    Frame(0.01); // halfway to the next step
    EXPECT_FLOAT_EQ(body.Transform().Position().x, 0.02f);
    EXPECT_NEAR(body.DrawnPosition().x, 0.01f, 1e-6f);
    EXPECT_NEAR(body.DrawOffset().x, -0.01f, 1e-6f);

    // An unchanged position written back changes nothing, the drawing included.
    const std::uint64_t version = body.Transform().Version();
    // If this counted as a teleport, the drawing would jump ahead to 0.02.
    body.Transform().SetPosition(body.Transform().Position());
    EXPECT_EQ(body.Transform().Version(), version);
    EXPECT_NEAR(body.DrawnPosition().x, 0.01f, 1e-6f);
    ExpectNear(body.Velocity(), {1.f, 0.f});
    // Completes the second step: the true position goes to 0.04, and drawing starts again from
    // 0.02.
    Frame(0.01);
    EXPECT_NEAR(body.DrawnPosition().x, 0.02f, 1e-6f); // the next step came: its start
}

TEST_F(Bodies, NeverTurn) {
    RigidBody& box = Box("Box", {0.f, 0.f}, {1.f, 1.f}).Object().AddComponent<RigidBody>();
    // The centre passes 0.45 above the box's, so the blow is off centre and would spin a body that
    // is free to turn.
    RigidBody& ball = Ball("Ball", {-3.f, 0.45f});
    ball.SetVelocity({10.f, 0.f}); // strikes the box's corner
    Steps(30);
    // Shows that the box was struck; without it the rotation check would also pass on a miss.
    EXPECT_GT(box.Position().x, 0.1f);
    EXPECT_EQ(box.Transform().Rotation(), engine::Quaternion(1.f, 0.f, 0.f, 0.f));
}

TEST_F(Bodies, ChildCollidersBelongToTheNearestBodyAbove) {
    engine::SceneObject& cart = At("Cart", {0.f, 0.f});
    RigidBody& cartBody = cart.AddComponent<RigidBody>();
    engine::SceneObject& wheel = At("Wheel", {1.f, 0.f}, &cart);
    // The wheel has no body of its own, so the search goes up to the cart. The rider stops the
    // search at its own body, though the cart is above it too.
    auto& wheelCollider = wheel.AddComponent<engine::CircleCollider>();
    engine::SceneObject& rider = At("Rider", {0.f, 1.f}, &wheel);
    RigidBody& riderBody = rider.AddComponent<RigidBody>();
    auto& riderCollider = rider.AddComponent<engine::CircleCollider>();
    EXPECT_EQ(wheelCollider.AttachedBody(), &cartBody);
    EXPECT_EQ(riderCollider.AttachedBody(), &riderBody);

    cartBody.SetVelocity({1.f, 0.f});
    Steps(50);
    ExpectNear(Vector2(wheel.Transform().Position()), {2.f, 0.f});
    std::vector<engine::Ref<engine::Collider>> found;
    // Asks at the wheel's new centre, 1 + 50 * 0.02 = 2, to show that the shape itself travelled
    // with the cart and not just the transform.
    engine::Physics::Overlap(engine::QueryShape::Point({2.f, 0.f}), {}, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].TryGet(), &wheelCollider);

    // Without its own body the rider's collider would be the cart's; with it off, it meets nothing.
    riderBody.SetEnabled(false);
    found.clear();
    engine::Physics::Overlap(engine::QueryShape::Circle(Vector2(rider.Transform().Position()), 0.1f), {},
                             found);
    EXPECT_TRUE(found.empty());
    // Disabling kept the collider tied to its body. Once the body is destroyed and a frame has
    // passed, the collider joins the cart and can be found again.
    engine::Destroy(riderBody);
    Frame();
    EXPECT_EQ(riderCollider.AttachedBody(), &cartBody);
    engine::Physics::Overlap(engine::QueryShape::Circle(Vector2(rider.Transform().Position()), 0.1f), {},
                             found);
    EXPECT_EQ(found.size(), 1u);
}

TEST_F(Bodies, ABodyOutOfTheSimulationTakesItsCollidersAlong) {
    engine::CircleCollider& trigger = Circle("Zone", {0.f, 0.f}, 1.f, true);
    RigidBody& body = Ball("Ball", {0.5f, 0.f});
    Listen(trigger.Object());
    Steps(1);
    EXPECT_EQ(Take(), Strings{"Zone: enter Ball"});

    body.SetSimulated(false);
    // The exit comes from SetSimulated itself; no step runs in between.
    EXPECT_EQ(Take(), Strings{"Zone: exit Ball"});
    std::vector<engine::Ref<engine::Collider>> found;
    engine::Physics::Overlap(engine::QueryShape::Point({0.5f, 0.f}), {}, found);
    EXPECT_TRUE(found.empty());
    // Velocity can be set while the body is out. It moves nothing for five steps, then takes
    // effect on return: 0.5 + 0.02 = 0.52.
    body.SetVelocity({1.f, 0.f});
    Steps(5);
    EXPECT_EQ(Take(), Strings{});
    EXPECT_EQ(body.Position(), Vector2(0.5f, 0.f));

    body.SetSimulated(true);
    Steps(1);
    EXPECT_EQ(Take(), Strings{"Zone: enter Ball"});
    ExpectNear(body.Position(), {0.52f, 0.f});
}

TEST_F(Bodies, SolidCollisionsReportContactsWithNormalsTowardTheReceiver) {
    engine::BoxCollider& wall = Box("Wall", {2.f, 0.f}, {1.f, 4.f});
    RigidBody& ball = Ball("Ball", {0.f, 0.f});
    const testing_support::ContactJournal& ballLog = Listen(ball.Object());
    const testing_support::ContactJournal& wallLog = Listen(wall.Object());
    ball.SetVelocity({5.f, 0.f});
    // Stops at the first report, with 50 steps as a limit. The gap from the ball's edge at 0.5 to
    // the wall's face at 1.5 takes about ten steps of 0.1.
    for (int step = 0; step < 50 && journal.empty(); ++step)
        Steps(1);
    EXPECT_EQ(Take(), (Strings{"Wall: hit Ball", "Ball: hit Wall"}));
    ASSERT_EQ(ballLog.contacts.size(), 1u);
    ASSERT_EQ(ballLog.contacts[0].size(), 1u);
    // The same contact seen from both sides: the ball lies left of the wall and gets (-1, 0), the
    // wall gets (1, 0).
    ExpectNear(ballLog.contacts[0][0].normal, {-1.f, 0.f});
    ExpectNear(wallLog.contacts[0][0].normal, {1.f, 0.f});
    EXPECT_NEAR(ballLog.contacts[0][0].point.x, 1.5f, 0.02f);
    EXPECT_GT(ballLog.contacts[0][0].normalImpulse, 0.f);
    EXPECT_EQ(ballLog.collisions[0].ownCollider.TryGet(), ball.GetComponent<engine::Collider>());
    EXPECT_EQ(ballLog.collisions[0].collider.TryGet(), &wall);
    EXPECT_TRUE(wall.IsTouching(*ball.GetComponent<engine::Collider>()));

    Steps(1);
    EXPECT_EQ(Take(), (Strings{"Wall: touch Ball", "Ball: touch Wall"}));
    // Box2D judges contacts before it moves the bodies: the parting shows a step later.
    ball.SetVelocity({-5.f, 0.f});
    Steps(2);
    EXPECT_EQ(Take(),
              (Strings{"Wall: touch Ball", "Ball: touch Wall", "Wall: part Ball", "Ball: part Wall"}));
    // A parting is reported without contact points, so handlers must not read the first one
    // unchecked.
    EXPECT_TRUE(ballLog.contacts.back().empty());
    EXPECT_FALSE(wall.IsTouching(*ball.GetComponent<engine::Collider>()));
}

TEST_F(Bodies, DisablingASideEndsItsCollisionAtOnce) {
    engine::BoxCollider& wall = Box("Wall", {1.f, 0.f}, {1.f, 4.f});
    RigidBody& ball = Ball("Ball", {0.f, 0.f});
    Listen(ball.Object());
    ball.SetVelocity({5.f, 0.f});
    Steps(3);
    // The ball's edge and the wall's face both start at 0.5, so the first step already hits and
    // the next two only touch.
    EXPECT_EQ(Take(), (Strings{"Ball: hit Wall", "Ball: touch Wall", "Ball: touch Wall"}));
    wall.SetEnabled(false);
    // The parting is raised by SetEnabled, before another step runs.
    EXPECT_EQ(Take(), Strings{"Ball: part Wall"});
}

TEST_F(Bodies, TheLayerMatrixLetsBodiesPassThrough) {
    engine::BoxCollider& wall = Box("Wall", {2.f, 0.f}, {1.f, 4.f});
    RigidBody& ball = Ball("Ball", {0.f, 0.f});
    wall.Object().SetLayer(1);
    ball.Object().SetLayer(2);
    // One mask per layer, where bit n lets it meet layer n. The array starts uninitialised, so it
    // is filled first; then layers 1 and 2 drop each other, which keeps the matrix symmetric.
    std::array<std::uint32_t, 32> matrix;
    matrix.fill(~0u);
    matrix[1] = ~(1u << 2);
    matrix[2] = ~(1u << 1);
    engine::detail::PhysicsWorld::Current().SetLayerMatrix(matrix);
    Listen(ball.Object());
    ball.SetVelocity({5.f, 0.f});
    Steps(50);
    EXPECT_EQ(Take(), Strings{});
    // Fifty steps at speed 5 end at x = 5, beyond the wall that spans 1.5 to 2.5, so the ball was
    // not even slowed.
    ExpectNear(ball.Position(), {5.f, 0.f});
}

} // namespace
