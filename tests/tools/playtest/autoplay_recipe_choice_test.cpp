/*
 * Checks PlanRecipe, which names the recipe an idle pot should change to, or nothing if the pot is
 * to stay as it is. Each case fills a KitchenView with the options and the pot's state. The pot's
 * own recipe is one of the options, told apart by its cooking flag.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <tools/playtest/autoplay/recipe_choice.h>

namespace {

using namespace playtest::autoplay;

RecipeOption Recipe(std::uint64_t value, bool open, bool makesADish, bool cooking = false) {
    RecipeOption recipe;
    recipe.open = open;
    recipe.makesADish = makesADish;
    recipe.value = value;
    recipe.cooking = cooking;
    return recipe;
}

TEST(AutoplayRecipeChoice, TheIdlePotGetsTheMostValuableKnownRecipeTheBankAndPotCanCook) {
    struct Case {
        const char* name;
        std::vector<RecipeOption> recipes;
        // Whether the pot is at work now, unlike the flag of the same name in a recipe, which
        // marks the pot's choice.
        bool cooking = false;
        int store = 0;
        // An index into recipes.
        std::optional<int> expected = std::nullopt;
        bool canCook = false;
    };
    // Value counts only among recipes that are open and make a dish: a 3 that can be cooked
    // replaces a 5 that cannot. In the tie the pot's recipe comes second, so being first in the
    // list does not win.
    const std::vector<Case> cases = {
        {"the pot's recipe is the best the bank can cook",
         {Recipe(5, true, true, true), Recipe(9, true, false)}},
        {"a better recipe the bank can cook",
         {Recipe(5, true, true, true), Recipe(9, true, true)},
         false,
         0,
         1},
        {"a better recipe not known yet", {Recipe(5, true, true, true), Recipe(9, false, true)}},
        {"the pot's recipe cannot be fed, another can",
         {Recipe(5, true, false, true), Recipe(3, true, true)},
         false,
         0,
         1},
        {"a tie keeps the pot's recipe", {Recipe(7, true, true), Recipe(7, true, true, true)}},
        {"the pot is cooking", {Recipe(5, true, true, true), Recipe(9, true, true)}, true},
        {"the pot holds a whole dish of its recipe",
         {Recipe(5, true, true, true), Recipe(9, true, true)},
         false,
         3,
         std::nullopt,
         true},
        {"the pot holds part of a dish, the bank and the pot make a better one",
         {Recipe(5, true, true, true), Recipe(9, true, true)},
         false,
         2,
         1},
        {"the pot holds part of a dish nothing finishes, the bank and the pot make another",
         {Recipe(5, true, false, true), Recipe(3, true, true)},
         false,
         2,
         1},
        {"nothing the bank can cook", {Recipe(5, true, false, true), Recipe(9, true, false)}},
    };
    for (const Case& c : cases) {
        KitchenView kitchen;
        kitchen.recipes = c.recipes;
        kitchen.potCooking = c.cooking;
        kitchen.potStore = c.store;
        // A whole dish in the pot blocks the change; a store of 2 without one does not.
        kitchen.potCanCook = c.canCook;
        EXPECT_EQ(PlanRecipe(kitchen), c.expected) << c.name;
    }
}

} // namespace
