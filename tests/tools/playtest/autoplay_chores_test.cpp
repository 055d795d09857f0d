/*
 * Checks how the bot picks its work in the kitchen and carries it out. PlanChores turns one
 * hand-built View into a chore, a walk and whether to hold the input, while Chores::Step is driven
 * over several times and acts on RecordingHands. Time comes from view.time alone, so the tests set
 * seconds instead of waiting. A Chores object remembers its press and its visit between steps, so
 * the order of the Step, Stop and NewVisit calls matters. The last test compares Reached with
 * counts taken when the bot began.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tools/playtest/autoplay/autoplay.h>
#include <tools/playtest/autoplay/chores.h>

namespace {

using namespace playtest::autoplay;

// Seen from the cook's start at (0, -4) the three zones lie in clearly different directions, so a
// walk toward one cannot pass Toward for another.
constexpr engine::Vector2 DEPOSIT{-4.f, -2.9f}, TAKE_OUT{-0.5f, -2.4f}, SHOP{7.2f, -3.6f};

/// A kitchen with its three zones, the cook standing on the rug, nothing to do.
View Kitchen() {
    View view;
    view.screen = Screen::Kitchen;
    view.cook = engine::Vector2{0.f, -4.f};
    view.kitchen.deposit = Zone{.position = DEPOSIT};
    view.kitchen.takeOut = Zone{.position = TAKE_OUT};
    view.kitchen.shop = Zone{.position = SHOP};
    // Room in the arms is the starting state, so a case about full arms has to clear it.
    view.kitchen.armsHaveRoom = true;
    return view;
}

/// The hands' intents, as the bot gave them.
struct RecordingHands final : Hands {
    void BeginFrame() override {}
    void Walk(engine::Vector2 direction) override { walk = direction; }
    void Aim(engine::Vector2, engine::Vector2) override {}
    void Advance() override {}
    void Interact() override {}
    // Only a change is recorded, so however often the bot repeats its intent, the list alternates
    // between press and release and begins with a press.
    void HoldInteract(bool down) override {
        if (down != held) changes.push_back(down);
        held = down;
    }
    void Back() override {}
    void Pause() override {}
    void Navigate(engine::Vector2) override {}
    void Submit() override {}
    void Choose(const engine::SceneObject&) override {}
    engine::Vector2 walk{0.f};
    bool held = false;
    std::vector<bool> changes;
};

// Compares the walk's part along the way with 0.99 of the way's length. For a walk of length one
// that allows about 8 degrees of error; a zero walk fails.
bool Toward(engine::Vector2 walk, engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 way = to - from;
    return walk.x * way.x + walk.y * way.y > 0.99f * std::hypot(way.x, way.y);
}

TEST(AutoplayChores, TheFirstChoreThatAppliesChoosesTheZone) {
    struct Case {
        std::string name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*set)(KitchenView&);
        // The chore chosen before can change the answer: with a dish waiting and arms that are
        // loaded but still have room, a previous Sell keeps the cook on the way to the shop.
        Chore previous;
        Chore chore;
        // Without a value the cook must stand still.
        std::optional<engine::Vector2> to;
    };
    const std::vector<Case> cases{
        {"nothing to do", [](KitchenView&) {}, Chore::Done, Chore::Done, std::nullopt},
        {"the bank feeds the pot, before anything else",
         [](KitchenView& k) {
             // Deposit, TakeOut and Sell all have their reason here at once, so the result shows
             // their order and not just a single match.
             k.bankFeedsPot = true;
             k.dishesWaiting = 2;
             k.armsLoaded = true;
         },
         Chore::Done, Chore::Deposit, DEPOSIT},
        {"a dish waits and the arms have room", [](KitchenView& k) { k.dishesWaiting = 1; }, Chore::Done,
         Chore::TakeOut, TAKE_OUT},
        {"a dish waits but the arms are full",
         [](KitchenView& k) {
             // The full arms decide here: the dish still waits and the previous chore was TakeOut,
             // yet the cook goes to sell.
             k.dishesWaiting = 1;
             k.armsHaveRoom = false;
             k.armsLoaded = true;
         },
         Chore::TakeOut, Chore::Sell, SHOP},
        {"on the way to the counter a new dish does not turn the cook back",
         [](KitchenView& k) {
             k.dishesWaiting = 1;
             k.armsLoaded = true;
         },
         Chore::Sell, Chore::Sell, SHOP},
        {"dishes still flying into the arms are taken to the counter",
         [](KitchenView& k) { k.armsLoaded = true; }, Chore::TakeOut, Chore::Sell, SHOP},
        {"the pot cooks", [](KitchenView& k) { k.potCooking = true; }, Chore::Done, Chore::Wait, TAKE_OUT},
        {"the pot holds a whole dish", [](KitchenView& k) { k.potCanCook = true; }, Chore::Done, Chore::Wait,
         TAKE_OUT},
        {"a dish flies to the table", [](KitchenView& k) { k.dishesOnTable = 1; }, Chore::Done, Chore::Wait,
         TAKE_OUT},
        {"ingredients that make no dish are left in the pot", [](KitchenView& k) { k.potStore = 7; },
         Chore::Done, Chore::Done, std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh kitchen, so nothing set by one leaks into the next.
        View view = Kitchen();
        c.set(view.kitchen);
        const ChorePlan plan = PlanChores(view, c.previous);
        EXPECT_EQ(plan.chore, c.chore) << c.name << ": " << NameOf(plan.chore);
        if (c.to) {
            EXPECT_TRUE(Toward(plan.walk, *view.cook, *c.to)) << c.name;
        } else {
            EXPECT_EQ(plan.walk, engine::Vector2(0.f)) << c.name;
        }
        EXPECT_FALSE(plan.hold) << c.name << ": the cook is not in the zone yet";
    }
    // Feeding the pot came first among the chores above, yet without a cook even that gives Done.
    View noCook = Kitchen();
    noCook.cook.reset();
    noCook.kitchen.bankFeedsPot = true;
    EXPECT_EQ(PlanChores(noCook).chore, Chore::Done);
}

// In the zone the input is held only while the zone takes it; waiting at the table never presses.
TEST(AutoplayChores, HoldsOnlyInAZoneThatTakesThePress) {
    View view = Kitchen();
    view.kitchen.bankFeedsPot = true;
    view.cook = DEPOSIT;
    // Offered without enabled is a prompt that is shown but blocked; the hold needs enabled as
    // well.
    view.kitchen.deposit->offered = true;
    EXPECT_FALSE(PlanChores(view).hold) << "the blocked prompt";
    view.kitchen.deposit->enabled = true;
    const ChorePlan plan = PlanChores(view);
    EXPECT_TRUE(plan.hold);
    EXPECT_EQ(plan.walk, engine::Vector2(0.f)) << "at the zone's middle the cook stands";

    // The zone is just as ready as the one above, but the pot still cooks and no dish waits, so
    // the chore is Wait and the input stays up.
    View waiting = Kitchen();
    waiting.kitchen.potCooking = true;
    waiting.cook = TAKE_OUT;
    waiting.kitchen.takeOut->offered = true;
    waiting.kitchen.takeOut->enabled = true;
    EXPECT_FALSE(PlanChores(waiting).hold);
}

// A press the zone does not take is let go and tried again after a pause; one it takes is held
// until the chore is over.
TEST(AutoplayChores, ARefusedPressIsLetGoAndTriedAgain) {
    View view = Kitchen();
    view.kitchen.bankFeedsPot = true;
    view.cook = DEPOSIT;
    view.kitchen.deposit->offered = true;
    view.kitchen.deposit->enabled = true;
    RecordingHands hands;
    Chores chores;
    // Runs one step at an absolute time and returns whether work is left. The times must rise from
    // call to call, because chores measures its pauses between them.
    auto at = [&](double time, bool interacting) {
        view.time = time;
        view.kitchen.deposit->interacting = interacting;
        return chores.Step(view, hands);
    };
    EXPECT_TRUE(at(1.0, false));
    EXPECT_TRUE(hands.held);
    // The plain times depend on the constants: 1.05 must fall before REFUSED_SECONDS have passed
    // since the press at 1.0, and 1.2 before the pause that follows the release is over. A change
    // to either constant may need new times here.
    at(1.05, false);
    EXPECT_TRUE(hands.held) << "the zone gets its frames to take it";
    at(1.0 + Chores::REFUSED_SECONDS, false);
    EXPECT_FALSE(hands.held) << "refused: let go";
    at(1.2, false);
    EXPECT_FALSE(hands.held) << "not pressed again at once";
    // The release came at 1.0 + REFUSED_SECONDS, so the pause ends REPRESS_SECONDS after that; the
    // extra tenth puts this step clearly past it.
    at(1.1 + Chores::REFUSED_SECONDS + Chores::REPRESS_SECONDS, false);
    EXPECT_TRUE(hands.held);
    // Once the zone reports interacting the press counts as taken, and the refusal time no longer
    // ends it.
    at(1.6, true);
    at(3.0, true);
    EXPECT_TRUE(hands.held) << "taken: held on";
    EXPECT_EQ(hands.walk, engine::Vector2(0.f));

    // The end of the work releases the input even though the zone still reports interacting.
    view.kitchen.bankFeedsPot = false;
    EXPECT_FALSE(at(3.1, true)) << "nothing left to do";
    EXPECT_FALSE(hands.held);
    // The whole run in four changes: pressed at 1.0, let go as refused, pressed again after the
    // pause, let go when the work is over.
    EXPECT_EQ(hands.changes, (std::vector<bool>{true, false, true, false}));
}

// A kitchen that refuses the bot for good does not keep it from the stairs: the visit is given
// up, and the next one, after a run, starts afresh.
TEST(AutoplayChores, AVisitWhoseWorkChangesNothingIsGivenUp) {
    View view = Kitchen();
    view.kitchen.bankFeedsPot = true;
    view.cook = DEPOSIT;
    view.kitchen.deposit->offered = true; // and refused, its prompt blocked
    RecordingHands hands;
    Chores chores;
    view.time = 10.0;
    EXPECT_TRUE(chores.Step(view, hands));
    // The stall is counted from the first step at 10.0: a tenth of a second short of STALL_SECONDS
    // the visit goes on, at the full time it ends.
    view.time = 10.0 + Chores::STALL_SECONDS - 0.1;
    EXPECT_TRUE(chores.Step(view, hands));
    view.time = 10.0 + Chores::STALL_SECONDS;
    EXPECT_FALSE(chores.Step(view, hands));
    EXPECT_FALSE(chores.Pending(view));
    // Stop does not forget that the visit was given up; that takes NewVisit.
    chores.Stop(hands);
    EXPECT_FALSE(chores.Pending(view)) << "a screen over the kitchen keeps the visit";
    chores.NewVisit();
    // The view is the same as before, so the change comes from what chores remembers, not from the
    // kitchen.
    EXPECT_TRUE(chores.Pending(view));
}

TEST(AutoplayChores, TheFirstSaleIsADishSoldSinceTheBotBegan) {
    View view = Kitchen();
    view.moneyEarned = 3;
    EXPECT_FALSE(Reached(Goal::FirstSale, view)) << "a chest's gold is no sale";
    view.dishesSold = 1;
    EXPECT_TRUE(Reached(Goal::FirstSale, view));
    // The count must exceed the one at the start: 1 against 1 is no sale of the bot's, 1 against 0
    // is.
    EXPECT_FALSE(Reached(Goal::FirstSale, view, {.dishesSold = 1})) << "sold before the bot played";
    EXPECT_TRUE(Reached(Goal::FirstSale, view, {.dishesSold = 0}));
    EXPECT_FALSE(Reached(Goal::Room2, view));
}

} // namespace
