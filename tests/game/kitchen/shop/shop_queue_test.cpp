/*
 * Checks the line of customers at the counter: how it fills, how a sale moves it and how it
 * recovers from being hidden. A deposited dish is sold as frames run; the sale sends the front
 * customer off, the others step up and a new one takes the last slot. Positions are read from
 * front to back, so a full line reads 5, 4, 3, 2, 1. The last test needs no scene and checks only
 * the arithmetic that fits a walk into its time budget.
 */
#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "shop_fixture.h"
#include <gtest/gtest.h>
#include <support/log_capture.h>

#include <game/kitchen/shop/customer.h>
#include <game/kitchen/shop/customers_pool.h>
#include <game/kitchen/shop/dish_seller.h>
#include <game/kitchen/shop/shop_queue.h>

namespace {

using game::kitchen::Customer;
using game::kitchen::DishSeller;
using game::kitchen::ShopQueue;

class ShopQueueTest : public shop_test::ShopTest {
protected:
    ShopQueueTest() {
        engine::SceneObject& root = Spawn("line");
        shop = root.GetComponent<DishSeller>();
        line = root.FindChild("Line")->GetComponent<ShopQueue>();
    }

    // Local positions, so the expected numbers do not depend on where the line stands in the
    // scene.
    std::vector<float> LineX() const {
        std::vector<float> xs;
        for (const engine::Ref<Customer>& customer : line->Customers())
            xs.push_back(customer.Get().Transform().LocalPosition().x);
        return xs;
    }

    DishSeller* shop = nullptr;
    ShopQueue* line = nullptr;
};

TEST_F(ShopQueueTest, Line_FillsItsSlotsFromTheRightEdgeWithDistinctLooksWhileTheyLast) {
    EXPECT_EQ(line->DesiredCustomersCount(), 5);
    EXPECT_EQ(LineX(), (std::vector<float>{5.f, 4.f, 3.f, 2.f, 1.f}));
    // Customers made from the same template share its address and would merge in the set, so a
    // size of 3 means three different looks. The other two customers are not compared, as looks
    // may repeat once they run out.
    std::set<const engine::Template*> firstThree;
    for (std::size_t i = 0; i < 3; ++i)
        firstThree.insert(line->Customers()[i].Get().Pool().Template().TryGet());
    EXPECT_EQ(firstThree.size(), 3u);
}

TEST_F(ShopQueueTest, Sale_SendsTheFrontCustomerAwayAndTheLineStepsUpAndRefills) {
    // Copied before the sale, because the list then shifts and its front is someone else.
    const engine::Ref<Customer> front = line->Customers().front();
    const engine::Ref<Customer> second = line->Customers()[1];
    shop->DepositFood(Dish("snack"));
    Frames(10);

    ASSERT_EQ(line->Customers().size(), 5u);
    EXPECT_EQ(line->Customers().front(), second);
    EXPECT_FALSE(front.Get().IsActive()) << "a customer who left is back in the pool";
    // The new customer came in from the left edge and walked to the last slot within the budget
    // of a walk-in (0.05 s of the snack's sale, well inside 10 frames).
    EXPECT_EQ(LineX(), (std::vector<float>{5.f, 4.f, 3.f, 2.f, 1.f}));
}

TEST_F(ShopQueueTest, HidingAndShowingTheKitchenGivesAFullStillLine) {
    line->Object().SetActive(false);
    EXPECT_TRUE(line->Customers().empty());
    line->Object().SetActive(true);
    // Read without running a frame: the customers must already stand in their slots, not walk to
    // them.
    EXPECT_EQ(LineX(), (std::vector<float>{5.f, 4.f, 3.f, 2.f, 1.f}));
}

// Example: 0.3 + 0.1 = 0.4 s against a budget of 0.1 s gives a factor of 0.25, hence 0.075 and
// 0.025. The first row needs 0.7 s of 2 s and must not be stretched.
TEST(CustomerWalks, DurationAndDelay_ShrinkInProportionOnlyWhenTheyExceedTheBudget) {
    // duration, delay, budget -> fitted duration, fitted delay
    const std::vector<std::tuple<float, float, float, float, float>> cases{
        {0.5f, 0.2f, 2.f, 0.5f, 0.2f},      // fits: both natural
        {0.3f, 0.1f, 0.1f, 0.075f, 0.025f}, // squeezed to the budget, 3 : 1
        {0.3f, 0.1f, 0.2f, 0.15f, 0.05f},
    };
    for (const auto& [duration, delay, budget, fittedDuration, fittedDelay] : cases) {
        // The function changes its arguments in place, so it works on copies and the failure
        // message can still show the inputs.
        float d = duration;
        float r = delay;
        Customer::GetAdjustedDurationAndDelay(d, r, budget);
        EXPECT_FLOAT_EQ(d, fittedDuration) << duration << " " << delay << " " << budget;
        EXPECT_FLOAT_EQ(r, fittedDelay) << duration << " " << delay << " " << budget;
    }
}

} // namespace
