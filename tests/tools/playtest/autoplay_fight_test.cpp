/*
 * Checks PlanFight, which turns one View of a room into the rule that won, a walk and an optional
 * point to aim at. The large table starts from an empty room and adds enemies, loot, chests or a
 * door to show which rule goes before which. The other tests look at the aim, at fleeing from
 * several enemies or along a wall, and at standing still. The plan keeps nothing between calls
 * here: the rule of the frame before is handed in as the second argument, and it makes a flee last
 * longer than its cause.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <tools/playtest/autoplay/fight.h>

namespace {

using namespace playtest::autoplay;

/// A cook in a room of x -17..17, y -7..7 (the default border is about that).
View Room(engine::Vector2 cook) {
    View view;
    view.screen = Screen::Run;
    view.runInProgress = true;
    view.cook = cook;
    // The lower corner and then the size: 34 by 14 from (-17, -7) ends at (17, 7).
    view.room = {-17.f, -7.f, 34.f, 14.f};
    return view;
}

float Dot(engine::Vector2 a, engine::Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

struct RuleCase {
    const char* what;
    View view;
    FightRule rule;
    engine::Vector2 roughWay; ///< The walk points within 45 degrees of this; zero: it stands.
};

// Each case adds one thing to the room and shows which rule wins.
TEST(AutoplayFight, TheFirstRuleThatAppliesChoosesTheWalk) {
    // Takes the view by value, so each case changes its own copy and the shared empty room stays
    // empty.
    auto with = [](View view, auto change) {
        change(view);
        return view;
    };
    // The cook stands off the middle on purpose, so that the walk of the Middle rule has a
    // direction to check.
    const View empty = Room({5.f, 0.f});
    const RuleCase cases[] = {
        {"nothing: to the middle", empty, FightRule::Middle, {-1.f, 0.f}},
        {"a far enemy: close in",
         with(empty, [](View& v) { v.enemies = {{{14.f, 0.f}, 5.f}}; }),
         FightRule::Close,
         {1.f, 0.f}},
        {"an enemy in reach, the cone on it: hold",
         with(empty,
              [](View& v) {
                  // The enemy is 3 away, within the 3.4 that are 85% of the reach of 4. The facing
                  // is about 16 degrees off the way to it, which the cone still covers.
                  v.enemies = {{{8.f, 0.f}, 5.f}};
                  v.facing = engine::Vector2{0.96f, 0.28f};
              }),
         FightRule::Hold,
         {0.f, 0.f}},
        {"an enemy in reach, the cone away: step toward it",
         with(empty,
              [](View& v) {
                  // The same enemy, but the facing is at a right angle to it, so the cook has to
                  // step toward it to turn.
                  v.enemies = {{{8.f, 0.f}, 5.f}};
                  v.facing = engine::Vector2{0.f, 1.f};
              }),
         FightRule::Face,
         {1.f, 0.f}},
        {"an open door beats an enemy in reach",
         with(empty,
              [](View& v) {
                  v.enemies = {{{8.f, 0.f}, 5.f}};
                  // The door lies past the room's upper edge at y 7, so the walk must not stop
                  // inside the room.
                  v.openDoor = engine::Vector2{5.f, 7.7f};
              }),
         FightRule::Door,
         {0.f, 1.f}},
        {"loot beats the door",
         with(empty,
              [](View& v) {
                  v.openDoor = engine::Vector2{5.f, 7.7f};
                  // Loot 3 away is fetched before the door; in the next case it is 17 away and has
                  // to wait.
                  v.pickups = {{2.f, 0.f}};
              }),
         FightRule::Loot,
         {-1.f, 0.f}},
        {"far loot waits for the door",
         with(empty,
              [](View& v) {
                  v.openDoor = engine::Vector2{5.f, 7.7f};
                  v.pickups = {{-12.f, 0.f}};
              }),
         FightRule::Door,
         {0.f, 1.f}},
        {"far loot waits for the fight",
         with(empty,
              [](View& v) {
                  v.enemies = {{{14.f, 0.f}, 5.f}};
                  v.pickups = {{-12.f, 0.f}};
              }),
         FightRule::Close,
         {1.f, 0.f}},
        {"far loot once nothing else is left",
         with(empty, [](View& v) { v.pickups = {{-12.f, 0.f}}; }),
         FightRule::Loot,
         {-1.f, 0.f}},
        {"the recipe's chest before a nearer enemy",
         with(empty,
              [](View& v) {
                  // The enemy is 5 away to the right, the chest 17 to the left. Both would give
                  // Close, so only the direction of the walk tells which one was chosen.
                  v.enemies = {{{10.f, 0.f}, 5.f}};
                  v.recipeChest = engine::Vector2{-12.f, 0.f};
              }),
         FightRule::Close,
         {-1.f, 0.f}},
        {"a gem chest waits for the fight",
         with(empty,
              [](View& v) {
                  // Again the rule is Close either way, and the walk to the right shows that the
                  // enemy comes before this chest.
                  v.enemies = {{{14.f, 0.f}, 5.f}};
                  v.chests = {{-12.f, 0.f}};
              }),
         FightRule::Close,
         {1.f, 0.f}},
        {"the chests left before the door",
         with(empty,
              [](View& v) {
                  // The open door beat this same enemy above; a chest that is left now goes before
                  // both.
                  v.enemies = {{{8.f, 0.f}, 5.f}};
                  v.openDoor = engine::Vector2{5.f, 7.7f};
                  v.chests = {{-12.f, 0.f}};
              }),
         FightRule::Close,
         {-1.f, 0.f}},
        {"an enemy too near beats everything",
         with(empty,
              [](View& v) {
                  v.openDoor = engine::Vector2{5.f, 7.7f};
                  v.pickups = {{2.f, 0.f}};
                  // Only 1 away, nearer than the loot and in the presence of every other goal.
                  v.enemies = {{{6.f, 0.f}, 5.f}};
                  v.recipeChest = engine::Vector2{-12.f, 0.f};
              }),
         FightRule::Flee,
         {-1.f, 0.f}},
    };
    for (const RuleCase& c : cases) {
        const FightPlan plan = PlanFight(c.view);
        EXPECT_EQ(plan.rule, c.rule) << c.what;
        // Standing still has no direction to compare, so it is checked exactly and the angle is
        // skipped.
        if (c.roughWay == engine::Vector2(0.f)) {
            EXPECT_EQ(plan.walk, engine::Vector2(0.f)) << c.what;
            continue;
        }
        // The length has to be one for the next line to hold: only then is the dot product the
        // cosine of the angle, with 0.785 radians being about 45 degrees.
        EXPECT_NEAR(std::hypot(plan.walk.x, plan.walk.y), 1.f, 1e-4f) << c.what;
        EXPECT_GT(Dot(plan.walk, c.roughWay), std::cos(0.785f)) << c.what;
    }
}

TEST(AutoplayFight, AimsAtTheNearestEnemyAndWithoutOneAimsNowhere) {
    View view = Room({0.f, 0.f});
    EXPECT_FALSE(PlanFight(view).aim);
    // The distances are 10, 4 and about 8.5. The nearest is neither first nor last in the list, so
    // the order cannot pick it by chance.
    view.enemies = {{{10.f, 0.f}, 50.f}, {{0.f, -4.f}, 1.f}, {{-8.f, 3.f}, 1.f}};
    const FightPlan plan = PlanFight(view);
    ASSERT_TRUE(plan.aim);
    EXPECT_EQ(*plan.aim, engine::Vector2(0.f, -4.f));
}

TEST(AutoplayFight, FleesFromTheCrowdNotJustTheNearest) {
    // One enemy close on the right, two a little farther above: away is left and down.
    View view = Room({0.f, 0.f});
    // The two above have sideways offsets that cancel out. Fleeing from the nearest alone would go
    // straight left with y 0, so the check of y shows that they count too.
    view.enemies = {{{2.f, 0.f}, 5.f}, {{-0.5f, 2.5f}, 5.f}, {{0.5f, 2.5f}, 5.f}};
    const FightPlan plan = PlanFight(view);
    EXPECT_EQ(plan.rule, FightRule::Flee);
    EXPECT_LT(plan.walk.x, 0.f);
    EXPECT_LT(plan.walk.y, 0.f);
}

// Cornered against a wall, the cook must still move, and not into the wall.
// Once it flees the cook goes on until it is back at closing distance, so that it does not stop
// and start again at the edge of the danger.
TEST(AutoplayFight, AFleeGoesOnToClosingDistance) {
    View view = Room({0.f, 0.f});
    view.enemies = {{{3.f, 0.f}, 5.f}}; // beyond the danger, within 85% of the reach of 4
    // The view is the same in both calls; only the previous rule makes the difference between Hold
    // and Flee.
    EXPECT_EQ(PlanFight(view, FightRule::Hold).rule, FightRule::Hold);
    EXPECT_EQ(PlanFight(view, FightRule::Flee).rule, FightRule::Flee);
    // At 3.5 the enemy is past the 3.4 of closing distance, so the flee ends.
    view.enemies = {{{3.5f, 0.f}, 5.f}};
    EXPECT_EQ(PlanFight(view, FightRule::Flee).rule, FightRule::Close);
}

TEST(AutoplayFight, AWallTurnsAFleeIntoASlideAlongIt) {
    // The cook is 0.2 from the left wall with the enemy 2.3 to its right, so straight away would
    // lead into the wall.
    View view = Room({-16.8f, 1.f});
    view.enemies = {{{-14.5f, 1.f}, 5.f}};
    const FightPlan plan = PlanFight(view);
    EXPECT_EQ(plan.rule, FightRule::Flee);
    EXPECT_GE(plan.walk.x, 0.f);
    // Along the wall toward the room's middle (y 0), which lies below.
    EXPECT_LT(plan.walk.y, -0.5f);
}

TEST(AutoplayFight, AtItsGoalOrWithoutACookTheCookStandsStill) {
    View view = Room({0.f, 0.f});
    // The cook already stands in the middle, so the way there has no length and the walk must be
    // zero, not a unit vector.
    EXPECT_EQ(PlanFight(view).walk, engine::Vector2(0.f));
    view.cook.reset();
    // An enemy 2 away makes a cook flee, as above; without one there is no place to measure from.
    view.enemies = {{{2.f, 0.f}, 5.f}};
    const FightPlan plan = PlanFight(view);
    EXPECT_EQ(plan.walk, engine::Vector2(0.f));
    EXPECT_FALSE(plan.aim);
}

} // namespace
