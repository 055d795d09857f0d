/*
 * Checks how the pot's flame, glow and body follow the cooker: the idle breathing, the rise and
 * fall around cooking, and the squash when a dish is done. Each test calls MakeVisuals first,
 * since the pointers are null until then. The pot is driven through its ingredients or its
 * DishCooked event, or the pop is applied directly, and the result is read back from the
 * transforms and the light. The timed waits count frames of 1/60 s.
 */
#include "pot_fixture.h"

#include <engine/render/light.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/scene_object.h>
#include <game/kitchen/pot/pot_visuals.h>

namespace {

using game::kitchen::PotVisuals;

class PotVisualsTest : public pot_test::PotTest {
protected:
    void MakeVisuals() {
        MakeKitchen();
        engine::SceneObject& look = *kitchen->FindChild("Pot/Look");
        visuals = look.GetComponent<PotVisuals>();
        flame = look.FindChild("Flame")->GetComponent<engine::SpriteRenderer>();
        glow = look.FindChild("Flame")->GetComponent<engine::Light>();
        body = kitchen->FindChild("Pot/Body");
    }
    PotVisuals* visuals = nullptr;
    engine::SpriteRenderer* flame = nullptr;
    engine::Light* glow = nullptr;
    engine::SceneObject* body = nullptr;
};

TEST_F(PotVisualsTest, PotVisuals_IdleFlameBreathesAroundItsIdleLook) {
    MakeVisuals();
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 60; ++i) {
        Frame();
        low = std::min(low, flame->Transform().LocalScale().y);
        high = std::max(high, flame->Transform().LocalScale().y);
        // Light and flame breathe by one shared factor: at a height of 0.3675 (1.05 times 0.35)
        // the radius must be 18.9.
        EXPECT_NEAR(glow->Radius() / 18.f, flame->Transform().LocalScale().y / 0.35f, 1e-4f);
    }
    EXPECT_NEAR(low, 0.35f * 0.95f, 0.002f);
    EXPECT_NEAR(high, 0.35f * 1.05f, 0.002f);
}

TEST_F(PotVisualsTest, PotVisuals_CookingRaisesTheFlameAndItFallsBackAfterwards) {
    MakeVisuals();
    // Two A and one B complete the soup, so cooking starts by itself.
    ASSERT_TRUE(pot->TryAddIngredientToPot(A(), 2, {0.f, 0.f}));
    ASSERT_TRUE(pot->TryAddIngredientToPot(B(), 1, {0.f, 0.f}));
    ASSERT_TRUE(FramesUntil([&] { return pot->IsCooking(); }, 5));
    Frames(20); // past the 0.25 s rise
    EXPECT_FLOAT_EQ(visuals->FlameStrength(), 1.f);
    EXPECT_NEAR(glow->Intensity(), 1.f, 0.11f);
    ASSERT_TRUE(FramesUntil([&] { return !pot->IsCooking(); }, 90));
    Frames(33); // the 0.5 s fall
    EXPECT_FLOAT_EQ(visuals->FlameStrength(), 0.f);
}

TEST_F(PotVisualsTest, PotVisuals_PopKeepsTheBodysBottomEdgeInPlace) {
    MakeVisuals();
    const engine::Vector3 position = body->Transform().LocalPosition();
    const float bottom = position.y - 2.25f; // the anchor, at scale 1
    visuals->ApplyCompletionPop(0.023f);     // the squash key: -1.77
    const float s = body->Transform().LocalScale().y;
    EXPECT_NEAR(s, 1.f - 1.77f * 0.11f, 1e-4f);
    // At a scale of 0.8053 the body must sit 2.25 * 0.1947, about 0.438, lower, or its bottom edge
    // would lift off the spot.
    EXPECT_NEAR(body->Transform().LocalPosition().y - 2.25f * s, bottom, 1e-4f);
    visuals->ResetCompletionPopTarget();
    EXPECT_EQ(body->Transform().LocalPosition(), position);
    EXPECT_FLOAT_EQ(body->Transform().LocalScale().y, 1.f);
}

TEST_F(PotVisualsTest, PotVisuals_ASecondDishRestartsThePopFromTheBasePose) {
    MakeVisuals();
    const engine::Vector3 position = body->Transform().LocalPosition();
    pot->DishCooked.Raise();
    Frames(6); // 0.1 s into the 0.35 s pop
    ASSERT_NE(body->Transform().LocalScale().y, 1.f);
    pot->DishCooked.Raise();
    // Checked with no frame in between: the reset happens inside the event, so the new pop
    // measures from the base pose and not from a half-squashed one.
    EXPECT_FLOAT_EQ(body->Transform().LocalScale().y, 1.f);
    EXPECT_EQ(body->Transform().LocalPosition(), position);
    Frames(30);
    EXPECT_FLOAT_EQ(body->Transform().LocalScale().y, 1.f) << "a finished pop puts the body back";
    EXPECT_EQ(body->Transform().LocalPosition(), position);
}

} // namespace
