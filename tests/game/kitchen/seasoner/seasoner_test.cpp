/*
 * Drives a seasoning station that has no visuals and checks its queues, the spice bank and the
 * tiers it produces. A hand-in takes one spice from the bank and puts the dish in Input; the loop,
 * advanced by Frame, seasons the dish at the front and moves it to Output, from where TryDequeue
 * gives it out. Tests steer the station through stats and the engine's time scale, set before the
 * frames they should affect. The second fixture checks which stacks the station reports as its
 * available spices in each supply mode.
 */
#include <vector>

#include "seasoner_fixture.h"
#include <support/log_capture.h>

#include <engine/core/time.h>
#include <game/effects/items/item.h>
#include <game/kitchen/seasoner/seasoner.h>
#include <game/model/items/dish.h>

namespace {

using game::kitchen::Seasoner;
using game::model::Dish;

class SeasonerStationTest : public seasoner_test::SeasonerTest {
protected:
    SeasonerStationTest() {
        station = Spawn("station").GetComponent<Seasoner>();
        Frame(); // start: the loop begins
    }

    // Passes no sprite, so nothing has to fly in: an accepted dish is in Input as soon as the call
    // returns, and tests read it without running a frame.
    bool HandIn(const game::model::Recipe& recipe, std::uint8_t tier = 0) {
        return station->TryAddDishToPot(Dish(&recipe, tier), {0.f, 0.f}, nullptr);
    }

    /// Runs frames of `step` seconds until `seconds` have passed.
    void Run(double seconds, double step = 0.01) {
        // The small tolerance absorbs rounding in the repeated additions; without it a sum ending
        // just below `seconds` would run one frame too many.
        for (double t = 0.0; t < seconds - 1e-9; t += step)
            Frame(step);
    }

    std::vector<Dish> Output() const { return {station->Output().begin(), station->Output().end()}; }

    Seasoner* station = nullptr;
};

TEST_F(SeasonerStationTest, HandIn_RefusesWhatCannotBeSeasonedAndLeavesTheBankAlone) {
    Give(Pepper(), 1);
    struct Case {
        const char* what;
        const game::model::Recipe* recipe;
        std::uint8_t tier;
        bool locked;
    };
    // Soup at tier 0 on an unlocked station would be accepted with the one pepper held, so each
    // row spoils a single condition. Roast needs salt, which was never given.
    const Case cases[] = {
        {"a seasoned dish", &Soup(), 1, false},           {"an extra seasoned dish", &Soup(), 2, false},
        {"a recipe without a spice", &Bread(), 0, false}, {"a spice the bank lacks", &Roast(), 0, false},
        {"a locked station", &Soup(), 0, true},
    };
    for (const Case& c : cases) {
        SetStat("cooking.isSeasoningStationUnlocked", c.locked ? 0.f : 1.f);
        EXPECT_FALSE(HandIn(*c.recipe, c.tier)) << c.what;
        EXPECT_EQ(Held(Pepper()), 1u) << c.what;
        EXPECT_TRUE(station->Input().empty()) << c.what;
    }
}

TEST_F(SeasonerStationTest, HandIn_TakesOneSpiceForEachDishAtOnce) {
    Give(Pepper(), 3);
    EXPECT_TRUE(HandIn(Soup()));
    EXPECT_TRUE(HandIn(Stew()));
    EXPECT_EQ(Held(Pepper()), 1u);
    ASSERT_EQ(station->Input().size(), 2u);
    EXPECT_EQ(station->Input()[0], Dish(&Soup(), 0));
    EXPECT_EQ(station->Input()[1], Dish(&Stew(), 0));
}

TEST_F(SeasonerStationTest, Seasoning_OneAtATimeInHandInOrderWithTheTierOfTheExtraChance) {
    struct Case {
        float chance;
        std::uint8_t tier;
    };
    // A chance of 1 gives tier 2 and -1 gives tier 1, which makes the outcome certain without
    // fixing a random seed; 1.5 shows that a value above 1 acts like 1.
    for (const Case c : {Case{1.f, 2}, Case{1.5f, 2}, Case{-1.f, 1}}) {
        SetStat("cooking.seasoningExtraChance", c.chance);
        // The previous round leaves its two dishes in Output, and they would spoil the comparison.
        station->Output().clear();
        Give(Pepper(), 2);
        HandIn(Stew());
        HandIn(Soup());
        Run(1.5);
        EXPECT_EQ(Output(), std::vector<Dish>{Dish(&Stew(), c.tier)})
            << "one dish at a time, chance " << c.chance;
        // A dish takes about 1 s: after 1.5 s the stew is out and the soup half done, and after
        // 2.5 s both are out.
        Run(1.0);
        EXPECT_EQ(Output(), (std::vector<Dish>{Dish(&Stew(), c.tier), Dish(&Soup(), c.tier)})) << c.chance;
        EXPECT_TRUE(station->Input().empty());
    }
}

TEST_F(SeasonerStationTest, Seasoning_NeverShorterThanTheMinimum) {
    SetStat("cooking.seasoningRateMultiplier", 40.f);
    Give(Pepper(), 1);
    HandIn(Soup());
    Frame(0.01); // the loop takes the dish
    ASSERT_TRUE(station->IsCooking());
    // At a rate of 40 a seasoning of about 1 s would shrink to 0.025 s. Nothing may come out after
    // 0.04 s, yet the dish must be there after 0.06 s, so the minimum lies between the two.
    Run(0.04);
    EXPECT_TRUE(station->Output().empty());
    Run(0.02);
    EXPECT_EQ(station->Output().size(), 1u);
}

TEST_F(SeasonerStationTest, Seasoning_StandsStillWhilePaused) {
    Give(Pepper(), 1);
    HandIn(Soup());
    Run(0.5);
    engine::Time::SetScale(0.f);
    // `step` is unscaled, so these are 60 frames in which game time stands still; had they
    // counted, the dish would be finished.
    Run(3.0, 0.05);
    EXPECT_TRUE(station->IsCooking());
    EXPECT_TRUE(station->Output().empty());
    engine::Time::SetScale(1.f);
    // 0.5 s before the pause and 0.6 s after it make 1.1 s, enough only if the pause kept the
    // earlier progress.
    Run(0.6);
    EXPECT_EQ(station->Output().size(), 1u);
    EXPECT_FALSE(station->IsCooking());
}

TEST_F(SeasonerStationTest, TryDequeue_RefusesWhenEmptyOrLockedAndHandsOutOldestFirst) {
    // Starts out filled, so that the check below can tell that a refused dequeue leaves an empty
    // dish behind.
    Dish dish(&Soup(), 1);
    engine::Ref<game::effects::Item> sprite;
    EXPECT_FALSE(station->TryDequeue(dish, sprite));
    EXPECT_FALSE(sprite);

    Give(Pepper(), 2);
    HandIn(Soup());
    HandIn(Stew());
    Run(2.5);
    ASSERT_EQ(station->Output().size(), 2u);

    SetStat("cooking.isSeasoningStationUnlocked", 0.f);
    EXPECT_FALSE(station->TryDequeue(dish, sprite));
    EXPECT_FALSE(dish);
    EXPECT_EQ(station->Output().size(), 2u);

    SetStat("cooking.isSeasoningStationUnlocked", 1.f);
    testing_support::LogCapture log;
    ASSERT_TRUE(station->TryDequeue(dish, sprite));
    EXPECT_EQ(dish, Dish(&Soup(), 1));
    EXPECT_FALSE(sprite) << "no visuals: the dish goes out without a sprite";
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Seasoner lost sync between logical output and visuals."));
}

TEST_F(SeasonerStationTest, LockedStation_StillFinishesWhatItWasGiven) {
    Give(Pepper(), 1);
    HandIn(Soup());
    // No frame has run since the hand-in, so the station locks before the loop takes the dish. The
    // lock refuses new hand-ins, not a dish whose spice is already paid.
    SetStat("cooking.isSeasoningStationUnlocked", 0.f);
    Run(1.5);
    EXPECT_EQ(station->Output().size(), 1u);
}

class SeasonerMirrorTest : public seasoner_test::SeasonerTest {
protected:
    SeasonerMirrorTest() {
        Spawn("kitchen");
        station = Spawn("station").GetComponent<Seasoner>();
        Frame();
    }
    Seasoner* station = nullptr;
};

TEST_F(SeasonerMirrorTest, SupplyMode_TheMirrorHoldsTheKnownSpicesFromTheNextFrameAndEmptiesOnTheWayBack) {
    // Salt goes in before pepper on purpose: the bank then lists salt first while the mirror lists
    // pepper first, which tells the two sources apart.
    Give(Salt(), 2);
    Give(Pepper(), 5);
    station->SetSpiceSupplyMode(Seasoner::SpiceSupplyMode::AutoStockedMirror);
    Frame();
    EXPECT_FALSE(station->ShouldAnimateSpiceDeposit());
    const auto mirror = station->GetAvailableSpiceInventory();
    ASSERT_EQ(mirror.size(), 2u);
    EXPECT_EQ(mirror[0].obj, game::model::ItemUnion(Pepper())) << "in the order of the recipes";
    EXPECT_EQ(mirror[0].stacks, 5u);
    EXPECT_EQ(mirror[1].stacks, 2u);

    // A hand-in still takes its spice from the bank, and the mirror follows the bank.
    EXPECT_TRUE(station->TryAddDishToPot(Dish(&Roast(), 0), {0.f, 0.f}, nullptr));
    EXPECT_EQ(Held(Salt()), 1u);
    // Asked again without a frame in between: only a change of mode waits for the next frame, a
    // spent spice shows at once.
    EXPECT_EQ(station->GetAvailableSpiceInventory()[1].stacks, 1u);

    // Back to the bank's own stacks, in the bank's order (salt came first), not the recipes'.
    station->SetSpiceSupplyMode(Seasoner::SpiceSupplyMode::ManualPerDish);
    Frame();
    const auto bank = station->GetAvailableSpiceInventory();
    ASSERT_EQ(bank.size(), 2u);
    EXPECT_EQ(bank[0].obj, game::model::ItemUnion(Salt()));
    EXPECT_EQ(bank[0].stacks, 1u);
    // Compares addresses, since a copy with equal contents would pass the checks above.
    EXPECT_EQ(bank.Span().data(), Bank().Stacks().data()) << "a view of the bank itself";
}

} // namespace
