/*
 * Flies item visuals into towers and checks who owns them, where they are and how the wait ends. A
 * flight claims its slot when it starts, and the visual stays disabled until it lands. Watch turns
 * the end of the task into an outcome that tests read between steps of 0.01 s. Landing, cancelling
 * and releasing end a flight differently, and the tests keep these three apart.
 */
#include <algorithm>

#include "items_fixture.h"

#include <engine/tasks/cancellation.h>
#include <game/effects/flights/item_tower_add_animation.h>
#include <game/effects/towers/item_tower_extensions.h>

namespace {

using engine::Vector2;
using engine::Vector3;
using game::effects::Item;
using game::effects::ItemTower;
using game::effects::DishesVisualsPoolExtensions::Get;
namespace ItemTowerAddAnimation = game::effects::ItemTowerAddAnimation;
namespace DishFlyingAnimationExtensions = game::effects::DishFlyingAnimationExtensions;

enum class Outcome { Flying, Landed, Cancelled };

class ItemFlightsTest : public items_test::ItemsTest {
protected:
    // The outcome is written through a pointer after the caller has moved on, so it must live
    // until the flight ends.
    static engine::Task<> Watch(engine::Task<> flight, Outcome* outcome) {
        const bool cancelled = co_await flight.SuppressCancellationThrow();
        *outcome = cancelled ? Outcome::Cancelled : Outcome::Landed;
    }
    /// Flies a fresh visual from the world point into the tower.
    Item& Fly(ItemTower& into, Vector2 from, Outcome* outcome, engine::CancellationToken token = {}) {
        Item& visual = Get(pool);
        visual.Transform().SetPosition(Vector3(from, 0.f));
        Watch(ItemTowerAddAnimation::AddAnimatedUntilArrival(
                  engine::Ref<ItemTower>(into), engine::Ref<Item>(visual), Hop(), std::move(token)),
              outcome)
            .Forget();
        return visual;
    }

    // Created before the tower, as members are initialised in the order they are declared.
    game::effects::ItemsVisualsPool& pool = Pool();
    ItemTower& tower = Tower();
};

TEST_F(ItemFlightsTest, ItemTowerAddAnimation_FliesIntoTheTopSlotAndLandsBeforeTheSquashEnds) {
    Outcome outcome = Outcome::Flying;
    // From 3 units above the base: the apex stands 1 above the start, not above the landing point.
    Item& visual = Fly(tower, {0.f, 4.f}, &outcome);
    EXPECT_EQ(tower.Count(), 1) << "the visual is the tower's from the start";
    EXPECT_FALSE(visual.Enabled()) << "in flight";
    EXPECT_EQ(visual.Renderer().GetSortingLayer().Name(), "Front");
    EXPECT_NEAR(visual.Transform().Position().x, 0.f, 1e-4f);
    // Angles are read between 0 and 360, so a tilt of -90 appears as 270. Taking the smaller of
    // 270 and 360 - 270 = 90 accepts both directions.
    const float startAngle = visual.Transform().LocalEulerAngles().z; // either sign
    EXPECT_NEAR(std::min(startAngle, 360.f - startAngle), 90.f, 1e-3f);

    float highest = visual.Transform().Position().y;
    // 99 steps make 0.99 s, just short of landing, and the two steps after the checks go past it.
    for (int i = 0; i < 99; ++i) {
        Frame(0.01);
        highest = std::max(highest, visual.Transform().Position().y);
    }
    // The start at 4 plus 1 gives 5.
    EXPECT_NEAR(highest, 5.f, 0.05f);
    EXPECT_EQ(visual.Renderer().GetSortingLayer().Name(), "Default") << "the end layer from the apex on";
    EXPECT_EQ(outcome, Outcome::Flying);

    Frames(2, 0.01);
    // The task is complete although the table has yet to squash, so waiting code isn't held up by
    // that animation.
    EXPECT_EQ(outcome, Outcome::Landed);
    EXPECT_TRUE(visual.Enabled());
    EXPECT_NEAR(visual.Transform().Position().x, 2.f, 1e-4f);
    EXPECT_NEAR(visual.Transform().Position().y, 1.f, 1e-4f);
    const float angle = visual.Transform().LocalEulerAngles().z;
    EXPECT_NEAR(std::min(angle, 360.f - angle), 0.f, 1e-3f);
    EXPECT_EQ(Order(visual), 10);

    // The table squashes towards (1.5, 0.5) and comes back to (1, 1).
    const engine::Transform& table = tower.Table()->Transform();
    Frames(25, 0.01);
    EXPECT_GT(table.LocalScale().x, 1.2f);
    EXPECT_LT(table.LocalScale().y, 0.8f);
    // Gives the squash ample time to finish, so that any scale left over would show as an error.
    Frames(150, 0.01);
    EXPECT_FLOAT_EQ(table.LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(table.LocalScale().y, 1.f);
}

// The first visual comes from 5 units to the left and the second from 1 to the right, yet the
// slots follow the order of the calls. Each slot draws one above the slot below it, here 4 and
// then 5.
TEST_F(ItemFlightsTest, ItemTowerAddAnimation_FlightsTakeTheirSlotsInTheOrderTheyStarted) {
    Outcome first = Outcome::Flying, second = Outcome::Flying;
    ItemTower& bare = Tower("bare_tower");
    Item& a = Fly(bare, {-5.f, 0.f}, &first);
    Item& b = Fly(bare, {1.f, 0.f}, &second);
    ASSERT_EQ(bare.Count(), 2);
    EXPECT_EQ(&bare[0].item.Get(), &a);
    EXPECT_EQ(&bare[1].item.Get(), &b);
    EXPECT_EQ(Order(a), 4);
    EXPECT_EQ(Order(b), 5);
    Frames(102, 0.01);
    EXPECT_EQ(first, Outcome::Landed);
    EXPECT_EQ(second, Outcome::Landed) << "a tower without a table completes at the landing";
}

TEST_F(ItemFlightsTest, ItemTowerAddAnimation_ACancelledFlightGivesTheVisualBack) {
    Outcome outcome = Outcome::Flying;
    engine::CancellationTokenSource source;
    Item& visual = Fly(tower, {0.f, 0.f}, &outcome, source.Token());
    Frames(30, 0.01);
    source.Cancel();
    // The outcome is read without a frame in between: Cancel itself ends the flight, empties the
    // slot and returns the visual to the pool.
    EXPECT_EQ(outcome, Outcome::Cancelled);
    EXPECT_EQ(tower.Count(), 0);
    EXPECT_FALSE(visual.IsActive());
    // The flight had disabled the visual, so it must be enabled again before the pool hands it to
    // someone else.
    EXPECT_TRUE(visual.Enabled());
    EXPECT_EQ(pool.At(0).CountInactive(), 1);
}

TEST_F(ItemFlightsTest, Item_ReleasedInFlightLandsInsideTheReleaseAndIsNoLongerMoved) {
    Outcome outcome = Outcome::Flying;
    Item& visual = Fly(tower, {0.f, 0.f}, &outcome);
    Frames(30, 0.01);
    // Unlike a cancelled token, releasing the visual counts as an arrival, so the waiting task
    // completes normally.
    visual.Release();
    EXPECT_EQ(outcome, Outcome::Landed) << "what was carried arrives";
    EXPECT_FALSE(visual.IsActive());
    EXPECT_TRUE(visual.Enabled());
    // Long enough for the rest of the flight, so a tween still holding the visual would move it
    // away from zero.
    Frames(100, 0.01);
    EXPECT_EQ(visual.Transform().LocalPosition(), Vector3(0.f)) << "no flight moves a pooled visual";

    Item& again = Get(pool);
    // The released visual is the one handed out again, so the next check sees whatever state the
    // flight left on it.
    ASSERT_EQ(&again, &visual);
    EXPECT_TRUE(again.Enabled());
}

TEST_F(ItemFlightsTest, ItemTower_LandFlightsEndsEveryFlightIntoIt) {
    Outcome first = Outcome::Flying, second = Outcome::Flying;
    Item& a = Fly(tower, {0.f, 0.f}, &first);
    Item& b = Fly(tower, {0.f, 0.f}, &second);
    Frames(10, 0.01);
    // Both flights are only 0.1 s old. The call finishes them without a frame and keeps both
    // visuals in their slots, where a cancel would have removed them.
    tower.LandFlights();
    EXPECT_EQ(first, Outcome::Landed);
    EXPECT_EQ(second, Outcome::Landed);
    EXPECT_TRUE(a.Enabled());
    EXPECT_TRUE(b.Enabled());
    EXPECT_EQ(tower.Count(), 2);
}

// This overload takes the item and a start point instead of a visual, so the test finds the new
// visual through the tower's first slot.
TEST_F(ItemFlightsTest, ItemTowerAddAnimation_AnItemFliesInOnANewVisual) {
    Outcome outcome = Outcome::Flying;
    Watch(ItemTowerAddAnimation::AddAnimatedUntilArrival(engine::Ref<ItemTower>(tower), Soup(2), {-3.f, 0.f},
                                                         Hop(), {}),
          &outcome)
        .Forget();
    ASSERT_EQ(tower.Count(), 1);
    const Item& visual = tower[0].item.Get();
    EXPECT_EQ(visual.Renderer().GetSprite(), Soup(2).Icon());
    EXPECT_NEAR(visual.Transform().Position().x, -3.f, 1e-4f);
    Frames(102, 0.01);
    EXPECT_EQ(outcome, Outcome::Landed);
}

TEST_F(ItemFlightsTest, DishFlyingAnimationExtensions_LandingPitchesFallBackOnOneAndTheMinimum) {
    struct Case {
        float min, max, lo, hi;
    };
    // A minimum that isn't positive becomes 1, then a maximum that isn't positive becomes the
    // minimum, and a reversed pair is swapped. So (0.9, 0) gives 0.9 to 0.9, (0, 0) gives 1 to 1,
    // (1.2, 0.8) gives 0.8 to 1.2, and (-1, 1.5) gives 1 to 1.5.
    for (const Case& c : {Case{0.9f, 0.f, 0.9f, 0.9f}, Case{0.f, 0.f, 1.f, 1.f}, Case{1.2f, 0.8f, 0.8f, 1.2f},
                          Case{-1.f, 1.5f, 1.f, 1.5f}}) {
        const foundation::MinMax range = DishFlyingAnimationExtensions::LandingPitchRange(c.min, c.max);
        EXPECT_FLOAT_EQ(range.min, c.lo) << c.min << ", " << c.max;
        EXPECT_FLOAT_EQ(range.max, c.hi) << c.min << ", " << c.max;
    }
}

} // namespace
