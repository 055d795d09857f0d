#include <cmath>
#include <vector>

#include "shop_fixture.h"
#include <gtest/gtest.h>

#include <engine/core/time.h>
#include <game/kitchen/shop/dish_seller.h>

namespace {

using game::kitchen::DishSeller;

class DishSellerTest : public shop_test::ShopTest {
protected:
    DishSeller& Counter() { return *Spawn("counter").GetComponent<DishSeller>(); }
};

TEST_F(DishSellerTest, Combo_GrowsWithEachSaleUpToTheBacklogAndShortensTheNextSale) {
    DishSeller& shop = Counter();
    for (int i = 0; i < 10; ++i)
        shop.DepositFood(Dish("stew"));

    // Each sale lasts s (1 s) less half its combo share, the combo being the one the previous sale left.
    const std::vector<float> durations{1.f, 0.875f, 0.75f, 0.625f, 0.5f, 0.5f, 0.5f, 0.625f, 0.75f, 0.875f};
    const std::vector<std::uint32_t> combos{1, 2, 3, 4, 5, 4, 3, 2, 1, 0};
    for (std::size_t sale = 0; sale < durations.size(); ++sale) {
        EXPECT_FLOAT_EQ(shop.GetCurrentSellingTime(), durations[sale]) << "sale " << sale;
        shop.SellInstant();
        EXPECT_EQ(shop.SellingCombo(), combos[sale]) << "sale " << sale;
    }
    EXPECT_EQ(GoldInBank(), 100u);
    EXPECT_FALSE(shop.CanSell());
}

TEST_F(DishSellerTest, SellingTime_HasAFloorAndAComboStatOfZeroGivesNoBonus) {
    DishSeller& shop = Counter();
    EXPECT_FLOAT_EQ(shop.GetCurrentSellingTime(), DishSeller::MIN_SELLING_TIME); // nothing sold yet

    shop.DepositFood(Dish("snack"));
    shop.DepositFood(Dish("snack"));
    EXPECT_FLOAT_EQ(shop.GetCurrentSellingTime(), 0.05f);

    SetStat("cooking.sellingCombo", 0u);
    shop.DepositFood(Dish("stew"));
    shop.SellInstant(); // a combo of 1 over a stat of 0
    ASSERT_EQ(shop.SellingCombo(), 1u);
    EXPECT_FLOAT_EQ(shop.GetCurrentSellingTime(), 0.05f);

    // A selling speed of 0 never finishes a sale, at any combo: it is not turned into an instant one.
    SetStat("cooking.shopSellSpeedMultiplier", 0.f);
    EXPECT_TRUE(std::isinf(shop.GetCurrentSellingTime()));
}

TEST_F(DishSellerTest, Selling_RunsOnRealTimeWhilePausedAndRaisesTheSaleAfterPaying) {
    DishSeller& shop = Counter();
    std::vector<std::uint64_t> bankAtSale;
    int staticSales = 0;
    shop.FoodSold.Add(shop, [&](const game::model::ItemUnion& dish) {
        EXPECT_EQ(dish, Dish("snack"));
        bankAtSale.push_back(GoldInBank());
    });
    DishSeller::FoodSoldStatic.Add(shop, [&] { ++staticSales; });
    Frame();

    engine::Time::SetScale(0.f);
    shop.DepositFood(Dish("snack"));
    Frame(0.01); // the countdown starts
    EXPECT_TRUE(shop.IsCurrentlySelling());
    Frames(3, 0.01);
    EXPECT_TRUE(bankAtSale.empty()) << "a sale of 0.05 s ended after 0.03 s";
    Frames(3, 0.01);
    ASSERT_EQ(bankAtSale.size(), 1u);
    EXPECT_EQ(bankAtSale[0], 3u);
    EXPECT_EQ(staticSales, 1);
    EXPECT_FALSE(shop.IsCurrentlySelling());
}

TEST_F(DishSellerTest, Limit_StopsTheCookAtTheCapacityButNotTheAssistants) {
    DishSeller& shop = Counter();
    for (int i = 0; i < DishSeller::DEFAULT_CAPACITY - 1; ++i)
        shop.DepositFood(Dish("stew"));
    EXPECT_TRUE(shop.CanDeposit()); // no cook in this scene: only the limit counts
    shop.DepositFood(Dish("stew"));
    EXPECT_FALSE(shop.CanDeposit());
    shop.DepositFood(Dish("stew"), nullptr); // an assistant's throw without a sprite
    EXPECT_EQ(shop.FoodQueue().size(), 257u);
}

} // namespace
