#include "../kitchen_fixture.h"
#include <gtest/gtest.h>

#include <game/model/items/recipe_extensions.h>

namespace {

using game::model::Inventory;
using game::model::ItemUnion;
namespace RecipeExtensions = game::model::RecipeExtensions;

using RecipeExtensionsTest = model_test::KitchenTest;

TEST_F(RecipeExtensionsTest, AnIngredientInSeveralEntriesIsOneRequirementOfTheirSum) {
    const auto stew = Stew().Entries();
    ASSERT_EQ(Stew().Count(), 3);
    EXPECT_EQ(Stew()[2].stacks, 3u);
    EXPECT_THROW(Stew()[3], engine::IndexOutOfRangeError);
    EXPECT_EQ(RecipeExtensions::GetRequiredStacks(stew, Goo()), 5u);
    EXPECT_TRUE(RecipeExtensions::IsFirstRequirement(stew, 1));
    EXPECT_FALSE(RecipeExtensions::IsFirstRequirement(stew, 2));
    EXPECT_TRUE(RecipeExtensions::Contains(stew, Bone()));
    EXPECT_FALSE(RecipeExtensions::Contains(stew, Gold()));

    Inventory<ItemUnion> pot;
    pot.Assign({{Goo(), 3}, {Bone(), 1}, {Goo(), 2}}); // goo held in two stacks, as a save may store it
    EXPECT_TRUE(RecipeExtensions::CanMakeRecipe(stew, pot.Stacks()));
    std::uint64_t needed = 0;
    EXPECT_TRUE(RecipeExtensions::HasEnoughOfIngredientForRecipe(stew, Goo(), pot.Stacks(), needed));
    EXPECT_EQ(needed, 5u);
    EXPECT_TRUE(RecipeExtensions::HasEnoughOfIngredientForRecipe(stew, Gold(), pot.Stacks(), needed));
    EXPECT_EQ(needed, 0u);

    // Each entry alone would pass (2 and 3 of 4 goo): the goo is tested once, against 5.
    Inventory<ItemUnion> fourGoo;
    fourGoo.Assign({{Goo(), 4}, {Bone(), 1}});
    EXPECT_FALSE(RecipeExtensions::CanMakeRecipe(stew, fourGoo.Stacks()));
    EXPECT_FALSE(RecipeExtensions::HasEnoughOfIngredientForRecipe(stew, Goo(), fourGoo.Stacks(), needed));
    EXPECT_EQ(needed, 5u);

    // Removal takes each requirement from the first stack of it: 5 goo is not in one stack.
    EXPECT_FALSE(RecipeExtensions::TryRemoveRecipeIngredientsFromInventory(stew, pot));
    EXPECT_EQ(pot[Goo()], 3u);

    pot.Assign({{Bone(), 1}, {Goo(), 7}});
    Inventory<ItemUnion> watched = pot.Share();
    EXPECT_TRUE(RecipeExtensions::TryRemoveRecipeIngredientsFromInventory(stew, pot));
    EXPECT_EQ(watched.Count(), 1);
    EXPECT_EQ(watched[Goo()], 2u);
    EXPECT_FALSE(RecipeExtensions::CanMakeRecipe(stew, pot.Stacks()));
    EXPECT_TRUE(RecipeExtensions::HasAnyIngredientForRecipe(stew, pot.Stacks()));
    pot.Clear();
    EXPECT_FALSE(RecipeExtensions::HasAnyIngredientForRecipe(stew, pot.Stacks()));
    EXPECT_FALSE(RecipeExtensions::HasAnyIngredientForRecipe({}, pot.Stacks()));
    EXPECT_TRUE(RecipeExtensions::CanMakeRecipe({}, pot.Stacks()));
}

TEST_F(RecipeExtensionsTest, ARequirementOfNoneIsMetByTakingNothing) {
    // Tea asks for 0 bone: a pot that can make it must also be able to cook it, or every cook
    // of it ends in an error and gives no dish.
    Inventory<ItemUnion> pot;
    EXPECT_TRUE(RecipeExtensions::CanMakeRecipe(Tea().Entries(), pot.Stacks()));
    EXPECT_TRUE(RecipeExtensions::TryRemoveRecipeIngredientsFromInventory(Tea().Entries(), pot));
    EXPECT_EQ(pot.Count(), 0);

    // Held, the bone stays where it is.
    pot.Assign({{Bone(), 2}});
    EXPECT_TRUE(RecipeExtensions::TryRemoveRecipeIngredientsFromInventory(Tea().Entries(), pot));
    EXPECT_EQ(pot[Bone()], 2u);
}

} // namespace
