/*
 * Checks that a recipe scroll unlocks the next recipe when the cook touches it, and that it is
 * used up only if the unlock succeeds. The tests place a scroll, move it on or off the cook and
 * step a few frames so that physics can report the touch. Success shows as Claimed and a higher
 * recipe index, followed by the scroll's destruction once its feedback has played.
 */
#include "../room_loot_fixture.h"
#include <gtest/gtest.h>

#include <engine/content/instantiate.h>
#include <engine/physics/collider.h>
#include <engine/scene/scene_object.h>
#include <game/dungeon/pickups/recipe_scroll_pickup.h>

namespace {

using game::dungeon::RecipeScrollPickup;
using room_loot_testing::RoomLootTest;

class RecipeScrollTest : public RoomLootTest {
protected:
    /// A scroll at the point, outside every spawner.
    RecipeScrollPickup& Place(engine::Vector2 at) {
        // Placed in world space, so the point can be compared with the cook's position directly.
        engine::SceneObject& scroll = engine::Instantiate(
            *library->FindTemplate("scroll"), engine::Placement::InWorld(engine::Vector3(at, 0.f)));
        return *scroll.GetComponent<RecipeScrollPickup>();
    }
};

TEST_F(RecipeScrollTest, RecipeScroll_TheCookTakesItOnceAndItGoesAfterItsFeedback) {
    StartRun();
    RecipeScrollPickup& scroll = Place({5.f, 2.f});
    Frames(3);
    EXPECT_FALSE(scroll.Claimed());

    scroll.Transform().SetPosition(Cook().Transform().Position());
    Frames(3);
    EXPECT_TRUE(scroll.Claimed());
    EXPECT_EQ(save->data.latestUnlockedRecipeIndex, 1);
    EXPECT_FALSE(scroll.Object().IsDestroyRequested()) << "its feedback plays first";
    // The plain reference must not be used once the scroll is destroyed; the Ref can still be
    // asked whether it lives.
    const engine::Ref<RecipeScrollPickup> ref(scroll);
    Frames(20);
    EXPECT_FALSE(ref.IsAlive());
    // The scroll lay on the cook the whole time, so an unchanged index shows that the touch
    // counted once.
    EXPECT_EQ(save->data.latestUnlockedRecipeIndex, 1);
}

TEST_F(RecipeScrollTest, RecipeScroll_AFailedUnlockLeavesItToBeTakenLater) {
    StartRun();
    save->data.latestUnlockedRecipeIndex = 2; // every recipe unlocked
    RecipeScrollPickup& scroll = Place({0.f, -3.f});
    Frames(3);
    EXPECT_FALSE(scroll.Claimed());
    // Longer than the feedback of a taken scroll lasts, so a wrongly started removal would show.
    Frames(30);
    EXPECT_FALSE(scroll.Object().IsDestroyRequested());
    EXPECT_EQ(save->data.latestUnlockedRecipeIndex, 2);
    ASSERT_TRUE(scroll.Object().GetComponent<engine::Collider>()->Enabled()) << "still to be touched";

    // Once there is a recipe to learn again, the cook's next touch takes it.
    save->data.latestUnlockedRecipeIndex = 0;
    // Moved away first, so that coming back counts as a new touch.
    scroll.Transform().SetPosition({5.f, 2.f, 0.f});
    Frames(3);
    EXPECT_FALSE(scroll.Claimed());
    scroll.Transform().SetPosition(Cook().Transform().Position());
    Frames(3);
    EXPECT_TRUE(scroll.Claimed());
    EXPECT_EQ(save->data.latestUnlockedRecipeIndex, 1);
    const engine::Ref<RecipeScrollPickup> ref(scroll);
    Frames(20);
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(save->data.latestUnlockedRecipeIndex, 1);
}

} // namespace
