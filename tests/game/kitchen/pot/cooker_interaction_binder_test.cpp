/*
 * Checks how the deposit binder chooses ingredients, paces its throws and moves units from the
 * bank into the pot. The choice is tested as a plain function in a loop, with the growing pot fed
 * back into each call. The pace comes from one stat and splits into a capped throw rate and a
 * number of units per throw. The last test drives the zone's own events, after a refresh has
 * enabled the zone.
 */
#include <string>
#include <vector>

#include "pot_fixture.h"

#include <game/kitchen/interaction/interaction_binder_extensions.h>
#include <game/kitchen/interaction/interaction_module.h>

namespace {

using game::model::ItemUnion;
using Stacks = std::vector<game::model::StackedObject<ItemUnion>>;

class BinderTest : public pot_test::PotTest {};

/// Deposits one unit at a time the way the binder chooses, with the pot never cooking.
std::string FillOrder(const game::model::Recipe& recipe, Stacks bank, int throws, const std::string& names,
                      const game::model::Resource& a) {
    Stacks pot;
    std::string order;
    for (int i = 0; i < throws; ++i) {
        // The pot so far goes into each call, so a choice depends on the throws before it. The
        // bank is never reduced: a stack of 10 stays at 10.
        const std::int32_t index =
            game::kitchen::InteractionBinderExtensions::FindOptimalIngredient(recipe.Entries(), bank, pot);
        // A negative index means there is nothing to choose, so an empty bank gives an empty
        // string.
        if (index < 0) break;
        const ItemUnion item = bank[static_cast<std::size_t>(index)].obj;
        order += item == ItemUnion(a) ? names[0] : names[1];
        auto found = std::find_if(pot.begin(), pot.end(), [&](const auto& s) { return s.obj == item; });
        if (found == pot.end()) {
            pot.emplace_back(item, 1);
        } else {
            ++found->stacks;
        }
    }
    return order;
}

TEST_F(BinderTest, Binder_FillsThePotEntryByEntryThenWholeRecipeByRecipe) {
    const Stacks both{{ItemUnion(A()), 10}, {ItemUnion(B()), 10}};
    // A roast takes 3 A and 2 B, so ten throws fill two roasts, the second begun only when the
    // first has its B.
    EXPECT_EQ(FillOrder(Recipe("roast"), both, 10, "AB", A()), "AAABBAAABB");
    const Stacks onlyB{{ItemUnion(B()), 10}};
    // One B is enough for a soup, yet B is chosen three times: without A the choice goes on past
    // one recipe's share.
    EXPECT_EQ(FillOrder(Recipe("soup"), onlyB, 3, "AB", A()), "BBB")
        << "an ingredient the bank lacks is never chosen";
    EXPECT_EQ(FillOrder(Recipe("soup"), {}, 3, "AB", A()), "");
}

struct RateCase {
    float deposit;
    float multiplier; // the zone's cooldown multiplier
    double perThrow;  // units a throw carries on average
};

class BinderRates : public pot_test::PotTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(BinderRates, Binder_CapsTheThrowRateAndCarriesTheRestInEachThrow) {
    const RateCase& c = GetParam();
    MakeKitchen();
    SetStat("cooking.potDepositRateMultiplier", c.deposit);
    // The gap is 0.5 s divided by the rate. 45 would mean 1/90 s, so the multiplier stops at 0.5 *
    // 60 = 30 and each throw carries 45 / 30 = 1.5 units instead.
    EXPECT_FLOAT_EQ(binder->GetCappedCooldownMultiplier(), c.multiplier);
    EXPECT_DOUBLE_EQ(binder->GetIngredientValuePerThrow(), c.perThrow);
}

// Base 0.5 s, at most 60 throws a second.
INSTANTIATE_TEST_SUITE_P(Cases, BinderRates,
                         ::testing::Values(RateCase{10.f, 10.f, 1.0}, // 20 a second: 0.05 s apart
                                           RateCase{45.f, 30.f, 1.5}, // capped: 1/60 s apart
                                           RateCase{1.f, 1.f, 1.0}));

TEST_F(BinderTest, Binder_AboveTheCapThrowsAlternateOneAndTwoUnits) {
    MakeKitchen();
    SetStat("cooking.potDepositRateMultiplier", 45.f);
    std::vector<std::uint64_t> units;
    for (int i = 0; i < 4; ++i)
        units.push_back(binder->GetDepositsForThisThrow());
    // The fraction is carried over: 1.5 gives 1 and leaves 0.5, then 0.5 + 1.5 gives 2 and leaves
    // 0. Each call moves this remainder on.
    EXPECT_EQ(units, (std::vector<std::uint64_t>{1, 2, 1, 2}));
    SetStat("cooking.potDepositRateMultiplier", 1.f);
    EXPECT_EQ(binder->GetDepositsForThisThrow(), 1u);
    EXPECT_EQ(binder->DepositValueRemainder(), 0.0) << "a throw at or below the cap owes nothing";
}

TEST_F(BinderTest, Binder_PlanStopsWhenTheBankRunsOutAndThrowsItAsOneFlight) {
    MakeKitchen(3); // pie: 1 A
    Bank(A(), 2);
    Bank(B(), 5);
    game::model::Inventory<ItemUnion> plan;
    // Three units are asked for and the bank has 2 A, so the plan succeeds with fewer. The 5 B do
    // not fill the gap, as a pie takes none.
    ASSERT_TRUE(binder->TryBuildDepositPlan(3, plan));
    ASSERT_EQ(plan.Count(), 1);
    EXPECT_EQ(plan[ItemUnion(A())], 2u);
    EXPECT_EQ(InBank(A()), 2u) << "planning leaves the bank alone";
}

TEST_F(BinderTest, Binder_ThrowMovesUnitsFromTheBankIntoThePot) {
    MakeKitchen(); // soup: 2 A + 1 B
    Bank(A(), 5);
    Bank(B(), 5);
    binder->UpdateInteractableState();
    auto& zone = *kitchen->FindChild("Deposit")->GetComponent<game::kitchen::InteractionModule>();
    EXPECT_TRUE(zone.InteractionEnabled());
    zone.OnInteractStarted.Raise();
    zone.OnInteractTick.Raise();
    EXPECT_EQ(InPot(A()), 2u);
    EXPECT_EQ(InBank(A()), 3u);

    save->data.resources.Set(ItemUnion(A()), 0);
    save->data.resources.Set(ItemUnion(B()), 0);
    binder->UpdateInteractableState();
    EXPECT_FALSE(zone.InteractionEnabled()) << "an empty bank disables the zone at its next refresh";
}

} // namespace
