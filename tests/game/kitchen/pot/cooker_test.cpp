/*
 * Steps the pot through whole cooks frame by frame and checks what it holds, gives back and puts
 * out at each stage. Ingredients gather in Input, a cook starts once they cover the recipe, and
 * they are used up only when it ends. A visible pot's dish then flies and joins Output on landing.
 * Recipe requests are taken up by the cooking loop in a later frame, so the tests run frames
 * between a request and its checks.
 */
#include "pot_fixture.h"
#include <support/log_capture.h>

#include <engine/core/time.h>
#include <engine/scene/scene_object.h>
#include <game/effects/towers/item_tower.h>
#include <game/flow/game_manager.h>
#include <game/kitchen/interaction/interaction_module.h>

namespace {

using game::kitchen::Cooker;
using game::model::ItemUnion;

class CookerTest : public pot_test::PotTest {
protected:
    // Needs the pot, so it follows MakeKitchen; events raised while the kitchen was being set up
    // are not counted.
    void Count() {
        pot->StartedCooking.Add(*pot, [this] { ++started; });
        pot->DishCooked.Add(*pot, [this] { ++cooked; });
        pot->RecipeChanged.Add(*pot, [this](const game::model::Recipe*) { ++changes; });
    }
    void Put(const game::model::Resource& r, std::uint64_t n) {
        ASSERT_TRUE(pot->TryAddIngredientToPot(r, n, {0.f, 0.f}));
    }
    int Tower() { return kitchen->FindChild("Table")->GetComponent<game::effects::ItemTower>()->Count(); }

    int started = 0;
    int cooked = 0;
    int changes = 0;
};

TEST_F(CookerTest, Pot_CooksOnePlainDishOnceTheStoreHoldsTheRecipe) {
    MakeKitchen();
    Count();
    ASSERT_EQ(pot->CurrentRecipe(), &Recipe("soup"));
    Put(A(), 2);
    Put(B(), 1);
    Frames(2);
    EXPECT_TRUE(pot->IsCooking());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(InPot(A()), 2u) << "nothing is consumed before the end of the cook";

    // A cook lasts one second, or 60 frames, so 80 leaves some room without hiding a cook that is
    // much too slow.
    ASSERT_TRUE(FramesUntil([&] { return cooked == 1; }, 80));
    EXPECT_TRUE(pot->Input().Empty());
    EXPECT_TRUE(pot->Output().empty()) << "the dish joins Output when it lands";
    EXPECT_EQ(Tower(), 1);
    ASSERT_TRUE(FramesUntil([&] { return !pot->Output().empty(); }, 60));
    EXPECT_EQ(pot->Output().front(), game::model::Dish(&Recipe("soup"), 0));
}

TEST_F(CookerTest, Pot_CooksDishAfterDishWhileIngredientsLast) {
    MakeKitchen();
    Count();
    Put(A(), 4);
    Put(B(), 2);
    bool fellBetween = false;
    FramesUntil(
        [&] {
            // Looks at the pot on each frame after the first dish, to catch the moment between the
            // two cooks when it is not cooking.
            if (cooked == 1 && !pot->IsCooking()) fellBetween = true;
            return cooked == 2;
        },
        200);
    EXPECT_EQ(cooked, 2);
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(fellBetween);
    EXPECT_TRUE(pot->Input().Empty());
}

TEST_F(CookerTest, Pot_CooksOnRealTimeWhilePausedAndFollowsTheRateMidCook) {
    MakeKitchen();
    Count();
    Put(A(), 2);
    Put(B(), 1);
    Frames(2);
    // Scale 0 stops scaled game time, so the cook can go on only if it counts real time.
    engine::Time::SetScale(0.f);
    Frames(15); // a quarter of the second's cook
    // The time already spent is measured against the new length: 1 s / 4 = 0.25 s, which is 15
    // frames, and those have passed. Adding up progress per frame would reach only about 0.42
    // after the two frames below.
    SetStat("cooking.potCookingRateMultiplier", 4.f);
    Frames(2);
    EXPECT_EQ(cooked, 1) << "at four times the rate a quarter second finishes the cook";
    // The scale is global and would stay at 0 for later tests. The check above does not end the
    // test on failure, so this line is still reached.
    engine::Time::SetScale(1.f);
}

TEST_F(CookerTest, Pot_RecipeChangeMidCookConsumesNothingAndGivesBackWhatTheNewOneCannotUse) {
    MakeKitchen();
    Count();
    Put(A(), 2);
    Put(B(), 1);
    Frames(10);
    ASSERT_TRUE(pot->IsCooking());
    // The pot holds 2 A and 1 B in the middle of a soup. Nothing has been consumed yet, so all of
    // it is there to be kept or given back.
    pot->SetRecipe(&Recipe("stew"));
    EXPECT_EQ(changes, 0) << "the request waits for the running cook to stop";
    Frames(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pot->CurrentRecipe(), &Recipe("stew"));
    EXPECT_EQ(InPot(A()), 0u) << "the stew takes no A";
    EXPECT_EQ(InBank(A()), 2u);
    EXPECT_EQ(InPot(B()), 1u) << "the stew's own ingredient stays";
    Put(B(), 1); // the stew's 2 B
    ASSERT_TRUE(FramesUntil([&] { return cooked == 1; }, 90));
    EXPECT_EQ(InPot(B()), 0u);
    EXPECT_EQ(InBank(A()), 2u);
}

// A bank with only part of a soup (3 A, no B): the deposit throws all of it in and the pot waits.
// Changing the recipe then gives back to the bank what the new one cannot use; what it uses stays.
struct SwitchCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* to;      // the recipe chosen; nullptr: the return to the kitchen with 2 B in the bank
    std::uint64_t potA;  // A left in the pot
    std::uint64_t bankA; // A back in the bank
    const char* recipeAfter;
};

class PartOfADish : public pot_test::PotTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(PartOfADish, Pot_ChangingTheRecipeGivesBackWhatTheNewOneCannotUse) {
    const SwitchCase& c = GetParam();
    MakeKitchen(3);
    // Index 3 unlocks all four recipes but opens on the pie, so the soup has to be requested.
    pot->SetRecipe(&Recipe("soup"));
    Frames(2);
    Bank(A(), 3);
    binder->UpdateInteractableState();
    auto& zone = *kitchen->FindChild("Deposit")->GetComponent<game::kitchen::InteractionModule>();
    ASSERT_TRUE(zone.InteractionEnabled()) << "the bank holds an ingredient of the soup";
    // Each tick throws one A. The third goes in although a soup takes 2, because the bank has no B
    // to choose instead.
    for (int i = 0; i < 3; ++i)
        zone.OnInteractTick.Raise();
    ASSERT_EQ(InPot(A()), 3u);
    ASSERT_EQ(InBank(A()), 0u);
    Frames(5);
    ASSERT_FALSE(pot->IsCooking()) << "a part of a soup waits for its B";

    if (c.to) {
        pot->SetRecipe(&Recipe(c.to));
    } else {
        // The choice looks at the bank alone: 0 A and 2 B make a stew. If the 3 A in the pot
        // counted, the dearer pie would win.
        Bank(B(), 2);
        game::flow::GameManager::OnGameplayScreenClosed.Raise();
    }
    // Enough for the switch but far too short for a cook, so the pie's case still finds all 3 A in
    // the pot.
    Frames(2);
    EXPECT_EQ(pot->CurrentRecipe(), &Recipe(c.recipeAfter));
    EXPECT_EQ(InPot(A()), c.potA);
    EXPECT_EQ(InBank(A()), c.bankA);
    EXPECT_EQ(InPot(A()) + InBank(A()), 3u) << "no A is lost";
}

INSTANTIATE_TEST_SUITE_P(Cases, PartOfADish,
                         ::testing::Values(SwitchCase{"ToARecipeWithoutA", "stew", 0, 3, "stew"},
                                           SwitchCase{"ToARecipeOfA", "pie", 3, 0, "pie"},
                                           SwitchCase{"ByTheReturnToTheKitchen", nullptr, 0, 3, "stew"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CookerTest, Pot_ConvergesOnTheLastOfRequestsMadeTogether) {
    MakeKitchen();
    Count();
    Put(A(), 2);
    Put(B(), 1);
    Frames(5);
    // No frame runs between the three requests, so the loop sees just the last one and reports a
    // single change.
    pot->SetRecipe(&Recipe("stew"));
    pot->SetRecipe(&Recipe("roast"));
    pot->SetRecipe(&Recipe("pie"));
    Frames(3);
    EXPECT_EQ(pot->CurrentRecipe(), &Recipe("pie"));
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(FramesUntil([&] { return cooked == 2; }, 200));
    EXPECT_EQ(started, 3) << "one loop: the soup's cook, then two pies from the two A";
}

TEST_F(CookerTest, Pot_StartsOnTheLatestUnlockedRecipeClampedToTheList) {
    // Has to exist before MakeKitchen, which is when the warning is logged.
    testing_support::LogCapture log;
    MakeKitchen(7);
    EXPECT_EQ(pot->CurrentRecipe(), &Recipe("pie"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "clamped saved recipe index 7 to 3 because only 4"));
    // The corrected index is written back to the save's data, not just used for this kitchen.
    EXPECT_EQ(save->data.latestUnlockedRecipeIndex, 3);
}

TEST_F(CookerTest, Pot_WithOnRecipePanelOpenTheBookStopsTheLoopUntilARequest) {
    MakeKitchen();
    Count();
    pot->SetStopTrigger(Cooker::CookingStopTrigger::OnRecipePanelOpen);
    pot->OnStartRecipeSelection();
    Frames(2);
    Put(A(), 2);
    Put(B(), 1);
    // One and a half times the length of a cook, with a full soup in the pot: had the loop been
    // running, it would have started.
    Frames(90);
    EXPECT_EQ(started, 0);
    // Asking for the recipe already chosen is enough to start the loop again.
    pot->SetRecipe(&Recipe("soup"));
    ASSERT_TRUE(FramesUntil([&] { return cooked == 1; }, 90));
}

TEST_F(CookerTest, Pot_HiddenPotPutsDishesOnTheTowerAndInOutputAtOnce) {
    MakeKitchen();
    Count();
    // The cook goes on while the pot's object is inactive. With no flight to wait for, the dish is
    // in Output as soon as it is cooked.
    pot->Object().SetActive(false);
    Put(A(), 2);
    Put(B(), 1);
    ASSERT_TRUE(FramesUntil([&] { return cooked == 1; }, 90));
    EXPECT_EQ(pot->Output().size(), 1u);
    EXPECT_EQ(Tower(), 1);

    game::model::Dish dish;
    engine::Ref<game::effects::Item> visual;
    // Dish and sprite leave together, so the tower and Output stay in step; an empty Output makes
    // the next call return false.
    ASSERT_TRUE(pot->TryDequeue(dish, visual));
    EXPECT_TRUE(visual);
    EXPECT_EQ(Tower(), 0);
    EXPECT_FALSE(pot->TryDequeue(dish, visual));
}

struct BestCase {
    const char* name;
    int unlocked;
    std::uint64_t a, b;
    const char* expected; // nullptr: none
};

class BestRecipe : public pot_test::PotTest, public ::testing::WithParamInterface<BestCase> {};

// The recipes are, by index, soup (2 A, 1 B), stew (2 B), roast (3 A, 2 B) and pie (1 A). With 3 A
// and 2 B each of them can be made, so the unlocked index decides; 1 B alone makes none.
TEST_P(BestRecipe, Pot_ReturnToTheKitchenPicksTheBestMakeableUnlockedRecipe) {
    const BestCase& c = GetParam();
    MakeKitchen(c.unlocked);
    Bank(A(), c.a);
    Bank(B(), c.b);
    const game::model::Recipe* best = Cooker::FindBestCraftableUnlockedRecipe(save->data.resources.Stacks());
    if (c.expected) {
        EXPECT_EQ(best, &Recipe(c.expected));
    } else {
        EXPECT_EQ(best, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BestRecipe,
                         ::testing::Values(
                             // soup, stew and roast sell alike: the higher level wins
                             BestCase{"EqualValueHigherLevel", 2, 3, 2, "roast"},
                             BestCase{"OnlyUnlockedOnesCount", 1, 3, 2, "stew"},
                             BestCase{"TheDearestWins", 3, 3, 2, "pie"},
                             BestCase{"NothingMakeable", 3, 0, 1, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CookerTest, Pot_ReturnToTheKitchenSwitchesToTheBestRecipeAndAsksToCentreTheBook) {
    MakeKitchen(2);
    // The kitchen opens on the roast, so another recipe is set first to make the switch visible.
    pot->SetRecipe(&Recipe("soup"));
    Frames(2);
    Bank(A(), 3);
    Bank(B(), 2);
    game::flow::GameManager::OnGameplayScreenClosed.Raise();
    Frames(2);
    EXPECT_EQ(pot->CurrentRecipe(), &Recipe("roast"));
    // Reading the request clears it, so the book is centred once for each switch.
    EXPECT_TRUE(pot->ConsumePendingRecipeBookAutoCenter());
    EXPECT_FALSE(pot->ConsumePendingRecipeBookAutoCenter());

    // When nothing can be made, the return keeps the current recipe and asks for no centring.
    save->data.resources.Clear();
    game::flow::GameManager::OnGameplayScreenClosed.Raise();
    Frames(2);
    EXPECT_EQ(pot->CurrentRecipe(), &Recipe("roast"));
    EXPECT_FALSE(pot->ConsumePendingRecipeBookAutoCenter());
}

TEST_F(CookerTest, Pot_DestroyedWhileDishesFlyAndARequestWaitsLogsNothing) {
    MakeKitchen();
    Count();
    Put(A(), 4);
    Put(B(), 2);
    ASSERT_TRUE(FramesUntil([&] { return cooked == 1; }, 90));
    // Gives the second cook time to start while the first dish is in the air. The kitchen then
    // goes with a flight, a cook and a request all pending.
    Frames(2);
    ASSERT_TRUE(pot->IsCooking());
    ASSERT_TRUE(pot->Output().empty()) << "the first dish is still flying";
    pot->SetRecipe(&Recipe("stew"));
    engine::Destroy(*kitchen);
    Frames(30); // any error logged on the way fails the test
}

} // namespace
