#include "render_fixture.h"
#include <gtest/gtest.h>

#include <engine/physics/rigid_body.h>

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

} // namespace
