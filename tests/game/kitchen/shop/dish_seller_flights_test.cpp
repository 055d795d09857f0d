// The counter with a real tower and 1 s flights: hand-over order, the cook's limit with dishes
// in the air, and hiding the counter while dishes fly.
#include <vector>

#include "shop_fixture.h"
#include <gtest/gtest.h>

#include <game/effects/items/item.h>
#include <game/effects/items/items_visuals_pool.h>
#include <game/effects/towers/item_tower.h>
#include <game/kitchen/shop/dish_seller.h>

namespace {

using game::effects::Item;
using game::kitchen::DishSeller;
using game::model::ItemUnion;

class DishSellerFlightsTest : public shop_test::ShopTest {
protected:
    // The base class is constructed first, so its library is loaded by the time Spawn runs in this
    // initializer.
    DishSellerFlightsTest()
        : shop(*Spawn("stocked_counter").GetComponent<DishSeller>()) {}

    /// A sprite at the origin, as a cook's or an assistant's hand-over brings it.
    static Item& Sprite() {
        return game::effects::DishesVisualsPoolExtensions::Get(*game::effects::ItemsVisualsPool::Instance());
    }

    // Waits at most 120 frames, more than a 1 s flight needs. A failed ASSERT in here leaves only
    // this helper, and the calling test goes on.
    void UntilLanded() {
        for (int i = 0; i < 120 && shop.PendingArrivals() > 0; ++i)
            Frame();
        ASSERT_EQ(shop.PendingArrivals(), 0);
    }

    std::vector<ItemUnion> Queued() const { return {shop.FoodQueue().begin(), shop.FoodQueue().end()}; }

    DishSeller& shop;
};

TEST_F(DishSellerFlightsTest, ArrivalOrder_ALaterFlightLandingFirstWaitsForTheEarlierOne) {
    Item& first = Sprite();
    Item& second = Sprite();
    shop.DepositFood(Dish("stew"), &first);
    shop.DepositFood(Dish("snack"), &second);
    Frames(3);

    // Lands the later flight by hand while the first is still under way. Its dish has to stay
    // pending, so the queue is empty and there is nothing to sell.
    second.LandFlight();
    EXPECT_TRUE(shop.FoodQueue().empty()) << "the second dish jumped the first, still in the air";
    EXPECT_FALSE(shop.CanSell());

    UntilLanded();
    // Order of deposit, not of landing. The wait stops as soon as nothing is pending, before the
    // stew could be sold.
    EXPECT_EQ(Queued(), (std::vector<ItemUnion>{Dish("stew"), Dish("snack")}));
    EXPECT_EQ(shop.Tower().Count(), 2);
}

TEST_F(DishSellerFlightsTest, Limit_OneDishInTheAirCountsForTheCookButAnAssistantStillDeposits) {
    // A speed of 0 makes the selling time infinite, so no sale lowers the counts while the flights
    // are on.
    SetStat("cooking.shopSellSpeedMultiplier", 0.f); // nothing sells meanwhile
    for (int i = 0; i < DishSeller::DEFAULT_CAPACITY - 1; ++i)
        shop.DepositFood(Dish("stew"));
    ASSERT_TRUE(shop.CanDeposit());

    shop.DepositFood(Dish("stew"), &Sprite()); // the cook's 256th, flying
    EXPECT_FALSE(shop.CanDeposit()) << "255 queued and 1 flying leave no room for the cook";

    // The limit is answered by CanDeposit, which the cook asks beforehand; DepositFood still takes
    // the dish. 255 + 1 + 1 gives the 257 checked below.
    shop.DepositFood(Dish("snack"), &Sprite()); // an assistant's throw ignores the limit
    UntilLanded();
    EXPECT_EQ(shop.FoodQueue().size(), 257u);
    EXPECT_EQ(shop.FoodQueue().back(), Dish("snack"));
    EXPECT_EQ(shop.Tower().Count(), 257);
    EXPECT_FALSE(shop.CanDeposit());
}

TEST_F(DishSellerFlightsTest, Hiding_WithDishesInTheAirKeepsEveryDishAndShowsOneSpriteEach) {
    struct Case {
        int flyingBeforeHiding;
        int thrownWhileHidden; ///< An assistant keeps throwing during a run.
    };
    // Each case adds up to three dishes, the queued stew included: 1 + 2 + 0, 1 + 0 + 2 and 1 + 1
    // + 1.
    for (const Case c : {Case{2, 0}, Case{0, 2}, Case{1, 1}}) {
        SCOPED_TRACE(testing::Message()
                     << c.flyingBeforeHiding << " flying, " << c.thrownWhileHidden << " thrown while hidden");
        // Set again in each round, because the clean-up at the end puts the speed back to 1.
        SetStat("cooking.shopSellSpeedMultiplier", 0.f);
        shop.DepositFood(Dish("stew"));
        for (int i = 0; i < c.flyingBeforeHiding; ++i)
            shop.DepositFood(Dish("snack"), &Sprite());
        Frames(3);

        shop.Object().SetActive(false);
        for (int i = 0; i < c.thrownWhileHidden; ++i)
            shop.DepositFood(Dish("snack"), &Sprite());
        Frames(3);
        shop.Object().SetActive(true);

        const std::size_t dishes = static_cast<std::size_t>(1 + c.flyingBeforeHiding + c.thrownWhileHidden);
        // Right after showing, a dish may have landed or still be flying, so only the sum is
        // fixed.
        EXPECT_EQ(shop.FoodQueue().size() + static_cast<std::size_t>(shop.PendingArrivals()), dishes);
        Frames(90); // whatever still flies lands
        EXPECT_EQ(shop.FoodQueue().size(), dishes);
        EXPECT_EQ(shop.Tower().Count(), static_cast<std::int32_t>(dishes));

        // Empty the counter for the next case.
        SetStat("cooking.shopSellSpeedMultiplier", 1.f);
        while (shop.CanSell())
            shop.SellInstant();
        // Hiding and showing brings the tower back in line with the now empty queue without
        // waiting for frames.
        shop.Object().SetActive(false);
        shop.Object().SetActive(true);
        ASSERT_EQ(shop.Tower().Count(), 0);
    }
}

} // namespace
