/*
 * Tests the recipe book as a layer between the zone, the pot and the kitchen's recipe list. Zone
 * events open and close it, a button click turns into a request to the pot, and the pot's change
 * comes back through the book's own event. MakeBook must run first in each test; its argument is
 * the unlock level the save has before the kitchen starts. The last test turns to the pot alone
 * and to a request cancelled while it waits.
 */
#include "pot_fixture.h"
#include <support/log_capture.h>

#include <engine/scene/scene_object.h>
#include <engine/tasks/cancellation.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/recipes/kitchen_manager.h>
#include <game/kitchen/recipes/recipe_selection_button.h>
#include <game/kitchen/recipes/recipe_selector.h>

namespace {

using game::kitchen::RecipeSelector;

class RecipeBookTest : public pot_test::PotTest {
protected:
    void MakeBook(int unlocked = 0) {
        MakeKitchen(unlocked);
        book = RecipeSelector::Instance();
        zone = kitchen->FindChild("BookZone")->GetComponent<game::kitchen::InteractionModule>();
        mark = kitchen->FindChild("BookZone/New");
    }
    RecipeSelector* book = nullptr;
    game::kitchen::InteractionModule* zone = nullptr;
    engine::SceneObject* mark = nullptr;
};

TEST_F(RecipeBookTest, RecipeBook_ButtonsShowTheListInOrderLockedByLevel) {
    MakeBook(0);
    ASSERT_EQ(book->Buttons().size(), 2u);
    EXPECT_EQ(book->Buttons()[0].Get().Recipe(), &Recipe("soup"));
    EXPECT_EQ(book->Buttons()[1].Get().Recipe(), &Recipe("stew"));
    // The level is an index into the list: at 0 the first recipe is open and the second is still
    // locked.
    EXPECT_FALSE(book->Buttons()[0].Get().IsLocked());
    EXPECT_TRUE(book->Buttons()[1].Get().IsLocked());
    EXPECT_FALSE(book->IsOpen());
    EXPECT_FALSE(mark->ActiveSelf());
}

TEST_F(RecipeBookTest, RecipeBook_OpensOnTheZoneAndChoosingSendsOnlyANewRecipe) {
    MakeBook(1);
    int requests = 0;
    // Added after the start-up adoption has run, so that change is not counted.
    pot->RecipeChanged.Add(*pot, [&](const game::model::Recipe*) { ++requests; });
    const game::model::Recipe* seen = nullptr;
    book->RecipeChanged.Add(*pot, [&](const game::model::Recipe* r) { seen = r; });

    zone->OnInteractStarted.Raise();
    ASSERT_TRUE(book->IsOpen());
    EXPECT_EQ(book->CurrentRecipe(), &Recipe("stew"));
    auto& stewButton = book->Buttons()[1].Get();
    book->OnRecipeButtonClicked(stewButton, &Recipe("stew"));
    // A request is adopted on a later frame, so a wrongly sent one needs these frames to show up
    // in the count.
    Frames(2);
    EXPECT_EQ(requests, 0) << "the pot's own recipe again sends no request";

    book->OnRecipeButtonClicked(book->Buttons()[0].Get(), &Recipe("soup"));
    Frames(2);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(seen, &Recipe("soup")) << "the book passes the pot's change on";

    zone->OnInteractEnd.Raise();
    EXPECT_FALSE(book->IsOpen());
}

TEST_F(RecipeBookTest, RecipeBook_AnUnlockMarksTheBookUntilItOpens) {
    MakeBook(0);
    const game::model::Recipe* unlocked = nullptr;
    ASSERT_TRUE(game::kitchen::KitchenManager::Instance()->TryUnlockNextRecipe(unlocked));
    EXPECT_TRUE(mark->ActiveSelf());
    zone->OnInteractStarted.Raise();
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_FALSE(book->Buttons()[1].Get().IsLocked());
}

TEST_F(RecipeBookTest, Pot_ARequestCancelledByItsCallerLeavesThePotFreeToCook) {
    MakeBook(0);
    int cooked = 0;
    pot->DishCooked.Add(*pot, [&] { ++cooked; });
    {
        // The block ends the log capture and the token source before the next request, so the pot
        // must not depend on either afterwards.
        testing_support::LogCapture log;
        engine::CancellationTokenSource source;
        pot->SetRecipe(&Recipe("stew"), source.Token());
        source.Cancel(); // while it waits for its frame
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "canceled"));
    }
    pot->SetRecipe(&Recipe("soup"));
    ASSERT_TRUE(pot->TryAddIngredientToPot(A(), 2, {0.f, 0.f}));
    ASSERT_TRUE(pot->TryAddIngredientToPot(B(), 1, {0.f, 0.f}));
    // Two A and one B are exactly one soup, so the count stops at 1.
    EXPECT_TRUE(FramesUntil([&] { return cooked == 1; }, 120)) << "a later request still starts a loop";
}

} // namespace
