// The pot's take-out zone (fixtures/pot, takeout_kitchen) and its choice of recipe on return.
#include "pot_fixture.h"

#include <engine/scene/scene_object.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/effects/towers/item_tower.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/model/items/dish.h>

namespace {

using game::combat::PlayerKitchenController;

// Works on a kitchen with a take-out zone and a cook. The base fixture's kitchen, stats and pot
// are pointed at this scene in the constructor, so the tests here do not call MakeKitchen.
class TakeOutTest : public pot_test::PotTest {
protected:
    TakeOutTest() {
        kitchen = &engine::Instantiate(*library.FindTemplate("takeout_kitchen"));
        stats = kitchen->FindChild("Stats")->GetComponent<game::flow::PlayerStatsManager>();
        pot = kitchen->FindChild("Pot")->GetComponent<game::kitchen::Cooker>();
        zone = kitchen->FindChild("TakeOut")->GetComponent<game::kitchen::InteractionModule>();
        cook = kitchen->FindChild("Cook")->GetComponent<PlayerKitchenController>();
        full = kitchen->FindChild("Pot/Full");
        tower = kitchen->FindChild("Table")->GetComponent<game::effects::ItemTower>();
        Frames(2);
    }

    /// Cooks one soup and waits for it to land beside the pot.
    void CookSoup() {
        // Waiting for one more than before, rather than for a fixed size, lets the helper work
        // with dishes already waiting.
        const std::size_t before = pot->Output().size();
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(pot->TryAddIngredientToPot(A(), 2, {0.f, 0.f}));
        ASSERT_TRUE(pot->TryAddIngredientToPot(B(), 1, {0.f, 0.f}));
        ASSERT_TRUE(FramesUntil([&] { return pot->Output().size() == before + 1; }));
    }
    /// What the cook's entering the zone refreshes.
    void Enter() { zone->OnPlayerEnterRange.Raise(); }
    // Raises the event whether or not the zone is enabled, so a test can also show that a disabled
    // zone's handler hands out nothing.
    void Interact() { zone->OnInteractStarted.Raise(); }

    game::kitchen::InteractionModule* zone = nullptr;
    PlayerKitchenController* cook = nullptr;
    // Shown while a dish waits and the cook's hands are full.
    engine::SceneObject* full = nullptr;
    game::effects::ItemTower* tower = nullptr;
};

TEST_F(TakeOutTest, TakeOut_HandsTheOldestDishAndItsSpriteToTheCook) {
    Enter();
    EXPECT_FALSE(zone->InteractionEnabled()) << "nothing waits";
    Interact();
    EXPECT_FALSE(cook->IsCarrying());

    CookSoup();
    EXPECT_TRUE(zone->InteractionEnabled()) << "the landing refreshes the zone";
    ASSERT_EQ(tower->Count(), 1);
    Interact();
    EXPECT_TRUE(pot->Output().empty());
    EXPECT_EQ(tower->Count(), 0) << "the sprite went with the dish";
    EXPECT_TRUE(cook->IsCarrying());
    EXPECT_FALSE(zone->InteractionEnabled());
    EXPECT_FALSE(full->ActiveSelf());
    // The cook counts as carrying at once, but the food takes some frames to land in the hands, so
    // the inventory is read after that.
    EXPECT_TRUE(FramesUntil([&] { return cook->HasLandedFood(); }));
    EXPECT_EQ(cook->CarriedInventory().front(),
              game::model::ItemUnion(game::model::Dish(&Recipe("soup"), 0)));
}

TEST_F(TakeOutTest, TakeOut_FullHandsShowTheTextAndTakeNothing) {
    stats->ApplyRuntimeDelta(game::model::StatType("cooking.dishCarryLimit"), -4); // 5 to 1
    // The stew fills the single place before the soup is cooked, so the refresh at the soup's
    // landing already finds full hands. It is carried without a sprite.
    cook->CarryFood(game::model::Dish(&Recipe("stew"), 0), nullptr);
    CookSoup();
    EXPECT_FALSE(zone->InteractionEnabled());
    EXPECT_TRUE(full->ActiveSelf());
    Interact();
    EXPECT_EQ(pot->Output().size(), 1u);
    EXPECT_EQ(cook->CarriedInventory().size(), 1u);

    engine::Ref<game::effects::Item> handed;
    // With the hands empty again, entering the zone refreshes it: the waiting soup can be taken
    // and the text goes away.
    cook->PopFirst(handed);
    Enter();
    EXPECT_TRUE(zone->InteractionEnabled());
    EXPECT_FALSE(full->ActiveSelf());
}

/// The best recipe on return to the kitchen, from a list of equal worth and level (twins).
class BestRecipeTest : public pot_test::PotTest {};

TEST_F(BestRecipeTest, Pot_OnEqualValueAndLevelTheLaterRecipeWins) {
    engine::Instantiate(*library.FindTemplate("twins"));
    // The index counts from 0 and includes the recipe it names: 0 leaves just the pie, 1 adds
    // twin_a. With 1 A and 2 B both twins can be made and the later one wins; with a single B
    // twin_b drops out and twin_a is best.
    const struct {
        int unlocked;
        std::uint64_t a, b;
        const char* best;
    } cases[] = {
        {3, 1, 2, "twin_b"},                      // pie, twin_a and twin_b all makeable
        {3, 1, 1, "twin_a"}, {1, 1, 2, "twin_a"}, // twin_b still locked
        {0, 1, 2, "pie"},    {3, 2, 1, "twin_a"}, // the cheaper soup never wins
    };
    for (const auto& c : cases) {
        // The search reads the index from the save at each call, so one scene serves all the rows.
        save->data.latestUnlockedRecipeIndex = c.unlocked;
        // Bank sets the amount and does not add to it, so no row inherits ingredients from the one
        // before.
        Bank(A(), c.a);
        Bank(B(), c.b);
        EXPECT_EQ(game::kitchen::Cooker::FindBestCraftableUnlockedRecipe(save->data.resources.Stacks()),
                  &Recipe(c.best))
            << c.unlocked << " " << c.a << " " << c.b;
    }
    // With nothing in the bank no recipe can be made, and the answer is null rather than a default
    // recipe.
    Bank(A(), 0);
    Bank(B(), 0);
    EXPECT_EQ(game::kitchen::Cooker::FindBestCraftableUnlockedRecipe(save->data.resources.Stacks()), nullptr);
}

} // namespace
