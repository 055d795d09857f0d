/*
 * Checks single pickups, the manager that pools and registers them, and the pot's landing point.
 * Place takes a drop from the pool and registers its collider; releasing it undoes both and resets
 * it for the next taker. The tests raise the room change and kitchen return events directly, so
 * the manager's answer to them is seen without playing a run.
 */
#include <cstdint>
#include <vector>

#include "../loot_fixture.h"
#include <gtest/gtest.h>

#include <engine/scene/scene_object.h>
#include <game/dungeon/pickups/pot_pickup_manager.h>

namespace {

using game::dungeon::PickupsManager;
using loot_testing::LootTest;
using loot_testing::ResourceDrop;

// An ingredient grows by 0.25 for each unit after the first, up to 1.75: 3 units give 1.5, while
// 10 stop at 1.75 rather than reach 3.25. Other resources keep a scale of 1 at any of the tested
// amounts.
TEST_F(LootTest, ResourceDrop_GrowsWithItsIngredientAmountOnly) {
    struct Case {
        bool ingredient;
        std::uint64_t amount;
        float scale;
    };
    for (const Case& c : {Case{true, 1, 1.f}, Case{true, 2, 1.25f}, Case{true, 3, 1.5f},
                          Case{true, 10, 1.75f}, Case{false, 10, 1.f}}) {
        ResourceDrop& drop = Place(c.ingredient ? tomato : gem, c.amount, {0.f, 0.f});
        EXPECT_FLOAT_EQ(drop.Transform().LocalScale().x, c.scale) << c.amount;
        // The multiplier works on top of the amount's scale, so 3 tomatoes come to 2 * 1.5 = 3.
        drop.SetVisualScaleMultiplier(2.f);
        EXPECT_FLOAT_EQ(drop.Transform().LocalScale().y, 2.f * c.scale) << c.amount;
        game::dungeon::PickupsManagerExtensions::ReleaseSafe(drop, false);
        // Back in the pool it is a plain pickup of one unit again.
        EXPECT_EQ(drop.Amount(), 1u);
        EXPECT_FLOAT_EQ(drop.VisualScaleMultiplier(), 1.f);
    }
}

TEST_F(LootTest, ResourceDrop_CreditsOnceAndGoesBackToThePool) {
    ResourceDrop& drop = Place(gem, 4, {0.f, 0.f});
    drop.CommitCollection();
    // Committing and then picking up banks the 4 gems once, not 8, so a pickup credited early can
    // still land normally.
    drop.Pickup();
    EXPECT_EQ(Banked(gem), 4u);
    EXPECT_FALSE(drop.Object().ActiveSelf());
    EXPECT_FALSE(pickups->ContainsKey(*drop.Collider()));
    EXPECT_FALSE(drop.Collider()->Enabled());

    // Taken again, it may be credited again; an inactive one is not.
    ResourceDrop& again = Place(gem, 1, {0.f, 0.f});
    // The pool hands the same object out again, so again and drop are one pickup from here on.
    EXPECT_EQ(&again, &drop);
    again.Object().SetActive(false);
    again.Pickup();
    EXPECT_EQ(Banked(gem), 4u);
}

// A grabbed pickup is in the collector's hands, so the room change must leave it active and
// registered while a free one goes back to the pool.
TEST_F(LootTest, PickupsManager_ARoomChangeTakesBackFreePickupsAndLeavesGrabbedOnes) {
    ResourceDrop& free = Place(tomato, 1, {0.f, 0.f});
    ResourceDrop& grabbed = Place(tomato, 1, {1.f, 0.f});
    grabbed.SetGrabbed(true);
    game::flow::RunManager::DuringLevelTransition.Raise();
    EXPECT_FALSE(free.Object().ActiveSelf());
    EXPECT_FALSE(pickups->ContainsKey(*free.Collider()));
    EXPECT_TRUE(grabbed.Object().ActiveSelf());
    EXPECT_TRUE(pickups->ContainsKey(*grabbed.Collider()));
}

// Unlike a room change, the return home spares grabbed pickups no more than free ones, and the
// pool has to forget its inactive ones too.
TEST_F(LootTest, PickupsManager_TheReturnToTheKitchenDestroysEveryPickup) {
    Place(tomato, 1, {0.f, 0.f});
    game::dungeon::PickupsManagerExtensions::ReleaseSafe(Place(gem, 1, {0.f, 0.f}), false);
    Place(gem, 1, {0.f, 0.f}).SetGrabbed(true);
    game::flow::GameManager::OnGameplayScreenClosed.Raise();
    // The pickups leave the scene only once a frame has run.
    Frame();
    EXPECT_TRUE(pickups->Entries().empty());
    EXPECT_EQ(pickups->Object().ChildCount(), 0u);
    EXPECT_EQ(pickups->GetResourceDropPool().CountInactive(), 0);
}

TEST_F(LootTest, PickupsManager_ASecondManagerRemovesItself) {
    // A Ref turns false when its object is destroyed, so it can still be asked after the frame.
    // The whole object goes, not just the added manager.
    const engine::Ref<engine::SceneObject> second(Object("Second"));
    second->AddComponent<PickupsManager>();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(PickupsManager::Instance(), pickups);
}

// The x offset shrinks to a tenth and stops at 1 to either side: -5 lands at -0.5, and 30 at 1
// instead of 3. The start's y has no influence, as the end is at the pot's height of 8.
TEST_F(LootTest, PotPickupManager_NarrowsTheOffsetIntoThePotsMouth) {
    StartRun();
    const game::dungeon::PotPickupManager& pot = *game::dungeon::PotPickupManager::Instance();
    struct Case {
        float x, landsAt;
    };
    for (const Case& c :
         {Case{0.f, 0.f}, Case{10.f, 1.f}, Case{-5.f, -0.5f}, Case{30.f, 1.f}, Case{-30.f, -1.f}}) {
        const engine::Vector2 end = pot.GetEndPosition({c.x, -4.f});
        EXPECT_FLOAT_EQ(end.x, c.landsAt) << c.x;
        EXPECT_FLOAT_EQ(end.y, 8.f) << c.x;
    }
}

} // namespace
