/*
 * Checks how a dish is priced from its recipe's value and a set of multipliers, and which dishes
 * can still be seasoned. Value applies the tier's multiplier and drops the fraction; SellingValue
 * takes that whole number, applies the shop multiplier and drops the fraction again. Recipes come
 * from the kitchen fixture, so the expected prices depend on the values stored there.
 */
#include <limits>

#include "../kitchen_fixture.h"
#include <gtest/gtest.h>

#include <game/model/items/dish_extensions.h>

namespace {

using game::model::Cooking;
using game::model::Dish;
using game::model::ItemUnion;
namespace DishExtensions = game::model::DishExtensions;

using DishExtensionsTest = model_test::KitchenTest;

Cooking Multipliers(float tier1, float tier2, float sell) {
    Cooking cooking;
    cooking.seasoningTier1ValueMultiplier = tier1;
    cooking.seasoningTier2ValueMultiplier = tier2;
    cooking.shopSellValueMultiplier = sell;
    return cooking;
}

TEST_F(DishExtensionsTest, ADishIsWorthItsRecipesValueTimesItsTiersMultiplierTruncated) {
    const Cooking cooking = Multipliers(1.5f, 2.25f, 1.3f);
    const struct {
        std::uint8_t tier;
        std::uint64_t value, selling;
    } cases[] = {
        {0, 5, 6},     // 5 x 1.3 = 6.5
        {1, 7, 9},     // 5 x 1.5 = 7.5; 7 x 1.3 = 9.1
        {2, 11, 14},   // 5 x 2.25 = 11.25; 11 x 1.3 = 14.3
        {255, 11, 14}, // any other byte prices like tier 2
    };
    for (const auto& [tier, value, selling] : cases) {
        // Cast because a std::uint8_t would be printed as a character, not a number.
        SCOPED_TRACE(static_cast<int>(tier));
        EXPECT_EQ(DishExtensions::Value(Dish(&Stew(), tier), cooking), value);
        EXPECT_EQ(DishExtensions::Value(ItemUnion(Dish(&Stew(), tier)), cooking), value);
        EXPECT_EQ(DishExtensions::SellingValue(Dish(&Stew(), tier), cooking), selling);
    }
    // A resource is no dish and an empty dish has no recipe: both are worth 0 rather than an
    // error.
    EXPECT_EQ(DishExtensions::Value(ItemUnion(Goo()), cooking), 0u);
    EXPECT_EQ(DishExtensions::Value(Dish(), cooking), 0u);
}

TEST_F(DishExtensionsTest, ProductsOutsideTheCountsRangeSaturate) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 5 x -1 is below zero and NaN is no number at all; converting either straight to an unsigned
    // integer is undefined in C++, so both must end at 0.
    EXPECT_EQ(DishExtensions::Value(Dish(&Stew(), 1), Multipliers(-1.f, 1.f, 1.f)), 0u);
    EXPECT_EQ(DishExtensions::Value(Dish(&Stew(), 1), Multipliers(nan, 1.f, 1.f)), 0u);
    // Twice the tea's value does not fit in 64 bits: the price stops at the maximum instead of
    // wrapping.
    EXPECT_EQ(DishExtensions::SellingValue(Dish(&Tea(), 0), Multipliers(1.f, 1.f, 2.f)),
              std::numeric_limits<std::uint64_t>::max());
}

TEST_F(DishExtensionsTest, OnlyAPlainDishOfARecipeWithASpiceIsSeasonable) {
    EXPECT_TRUE(DishExtensions::Seasonable(Dish(&Stew(), 0)));
    EXPECT_FALSE(DishExtensions::Seasonable(Dish(&Stew(), 1)));
    EXPECT_FALSE(DishExtensions::Seasonable(Dish(&Tea(), 0)));
    EXPECT_FALSE(DishExtensions::Seasonable(Dish()));
}

} // namespace
