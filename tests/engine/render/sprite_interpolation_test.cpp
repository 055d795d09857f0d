#include "particles/particle_fixture.h"
#include "render_fixture.h"
#include <gtest/gtest.h>

#include <engine/physics/rigid_body.h>
#include <engine/render/light.h>
#include <engine/render/sprite_mask.h>

namespace {

using testing_support::RED;
using testing_support::RenderTest;

TEST_F(RenderTest, SpriteRenderer_ABodyIsDrawnBetweenItsLastTwoSteps) {
    engine::SpriteRenderer& sprite = AddSprite(Solid(RED), {0.f, 0.f});
    auto& body = sprite.Object().AddComponent<engine::RigidBody>();
    body.SetVelocity({10.f, 0.f});

    // 0.03 s of game time: one step (0.2 units moved) and half of the next.
    Frame(0.03);
    ASSERT_NEAR(body.Position().x, 0.2f, 1e-4f);
    const float drawnX = body.DrawnPosition().x;
    ASSERT_GT(drawnX, 0.f);
    ASSERT_LT(drawnX, 0.2f);
    EXPECT_NEAR(sprite.WorldBounds().center.x, drawnX, 1e-4f);
    // The pixel just left of the true position's right edge is already drawn only where the
    // drawn pose puts it: half a unit right of the drawn centre is the sprite's edge.
    EXPECT_EQ(At({drawnX + 0.45f, 0.f}), RED);
    EXPECT_NE(At({drawnX + 0.55f, 0.f}), RED);
}

TEST_F(RenderTest, SpriteRenderer_TheDrawnPoseFollowsEachFrameBetweenStepsAndAMoveWithinOne) {
    engine::SpriteRenderer& sprite = AddSprite(Solid(RED), {0.f, 0.f});
    auto& body = sprite.Object().AddComponent<engine::RigidBody>();
    body.SetVelocity({10.f, 0.f});
    Frame(0.025); // one step and a quarter of the next
    const float before = body.DrawnPosition().x;
    EXPECT_NEAR(sprite.WorldBounds().center.x, before, 1e-4f);
    const std::uint64_t version = sprite.Transform().Version();
    Frame(0.01); // no step: the pose stands, the drawn position moves on
    ASSERT_EQ(sprite.Transform().Version(), version);
    const float after = body.DrawnPosition().x;
    ASSERT_GT(after, before + 0.05f);
    EXPECT_NEAR(sprite.WorldBounds().center.x, after, 1e-4f);
    body.SetPosition({3.f, 0.f});
    EXPECT_NEAR(sprite.WorldBounds().center.x, body.DrawnPosition().x, 1e-4f);
}

class CarriedByABody : public particle_test::ParticleTest<RenderTest> {};

TEST_F(CarriedByABody, Carried_EverythingABodyCarriesIsDrawnWhereTheBodyIs) {
    engine::SceneObject& carrier = Object("Carrier");
    auto& body = carrier.AddComponent<engine::RigidBody>();
    body.SetVelocity({10.f, 0.f});
    auto& light = Object("Light", &carrier).AddComponent<engine::Light>();
    auto& mask = Object("Mask", &carrier).AddComponent<engine::SpriteMask>();
    mask.SetSprite(Solid(RED));
    auto& follower = Object("Follower", &carrier).AddComponent<engine::Camera>();
    follower.SetEnabled(false);
    auto& trail = Object("Trail", &carrier).AddComponent<engine::TrailRenderer>();
    engine::ParticleSystem& sparks = MakeSystem(
        "{ looping: false, rateOverTime: 0, bursts: [{ count: 1 }], startSpeed: 0, startLifetime: 9, "
        "simulationSpace: Local }",
        &carrier);

    Frame(0.03); // one step and half of the next
    ASSERT_NEAR(body.Position().x, 0.2f, 1e-4f);
    const float drawnX = body.DrawnPosition().x;
    ASSERT_LT(drawnX, 0.15f);
    EXPECT_NEAR(light.DrawnPosition().x, drawnX, 1e-4f);
    EXPECT_NEAR(mask.WorldBounds().center.x, drawnX, 1e-4f);
    EXPECT_NEAR(follower.WorldRect().Center().x, drawnX, 1e-4f);
    EXPECT_NEAR(trail.WorldBounds().center.x, drawnX, 1e-4f);
    engine::DrawList list;
    sparks.Draw(list, {});
    ASSERT_EQ(list.Vertices().size(), 4u);
    float centre = 0.f;
    for (const engine::Vertex& vertex : list.Vertices())
        centre += vertex.position.x / 4.f;
    EXPECT_NEAR(centre, drawnX, 1e-4f);
}

} // namespace
