#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tools/playtest/autoplay/autoplay.h>
#include <tools/playtest/autoplay/shopping.h>

namespace {

using namespace playtest::autoplay;

/// The presses the bot made on the screen, in order: "up", "down", "left", "right", "submit",
/// "pause", "interact".
struct PressingHands final : Hands {
    void BeginFrame() override {}
    void Walk(engine::Vector2 direction) override { walk = direction; }
    void Aim(engine::Vector2, engine::Vector2) override {}
    void Advance() override {}
    void Interact() override { presses.push_back("interact"); }
    void HoldInteract(bool) override {}
    void Back() override {}
    void Pause() override { presses.push_back("pause"); }
    void Navigate(engine::Vector2 way) override {
        presses.push_back(way.y > 0.f ? "up" : way.y < 0.f ? "down" : way.x < 0.f ? "left" : "right");
    }
    void Submit() override { presses.push_back("submit"); }
    void Choose(const engine::SceneObject&) override {}
    engine::Vector2 walk{0.f};
    std::vector<std::string> presses;
};

SkillNodeView Skill(float x, float y, SkillLook look, bool selected = false) {
    return {.point = {x, y}, .look = look, .selected = selected};
}

/// The root selected in the middle, one skill up and right, one far down.
UpgradesView Tree(SkillLook root, SkillLook near, SkillLook far) {
    UpgradesView upgrades;
    upgrades.skills = {Skill(640, 360, root, true), Skill(700, 460, near), Skill(640, 60, far)};
    upgrades.selectedPoint = engine::Vector2{640.f, 360.f};
    return upgrades;
}

TEST(AutoplayShopping, TheAffordableSkillNearestTheSelectionIsBoughtFirst) {
    using enum SkillLook;
    struct Case {
        std::string name;
        UpgradesView upgrades;
        std::vector<bool> givenUp;
        ShopAction action;
        int target;
    };
    UpgradesView locked = Tree(Affordable, NotAffordable, NotAffordable);
    locked.purchaseLocked = true;
    UpgradesView unselected = Tree(NotAffordable, Affordable, NotAffordable);
    unselected.skills[0].selected = false;
    unselected.selectedPoint.reset();
    const std::vector<Case> cases{
        {"the selected one", Tree(Affordable, Affordable, Affordable), {}, ShopAction::Submit, 0},
        {"the nearest other", Tree(FullyBought, Affordable, Affordable), {}, ShopAction::Navigate, 1},
        {"past one given up",
         Tree(FullyBought, Affordable, Affordable),
         {false, true},
         ShopAction::Navigate,
         2},
        {"nothing affordable", Tree(FullyBought, NotAffordable, NotAffordable), {}, ShopAction::Close, -1},
        {"an unlock still plays", Tree(FullyBought, Locked, NotAffordable), {}, ShopAction::Wait, -1},
        {"just opened", locked, {}, ShopAction::Wait, 0},
        {"nothing selected", unselected, {}, ShopAction::Navigate, 1},
    };
    for (const Case& c : cases) {
        const ShopPlan plan = PlanShopping(c.upgrades, c.givenUp);
        EXPECT_EQ(plan.action, c.action) << c.name;
        EXPECT_EQ(plan.target, c.target) << c.name;
    }
    const ShopPlan toNear = PlanShopping(Tree(FullyBought, Affordable, NotAffordable));
    EXPECT_GT(toNear.way.y, 0.f) << "up the screen";
    EXPECT_GT(toNear.way.x, 0.f);
}

/// Runs the shopping on a screen that does not change until it has pressed this many times.
PressingHands Shop(Shopping& shopping, View& view, int presses) {
    PressingHands hands;
    for (int i = 0; i < presses * 20 && static_cast<int>(hands.presses.size()) < presses; ++i) {
        shopping.OnScreen(view, hands);
        view.time += 1.0 / 60.0;
    }
    return hands;
}

TEST(AutoplayShopping, AStepThatLeavesTheSelectionInPlaceGoesAlongTheOtherAxis) {
    Shopping shopping;
    View view;
    view.screen = Screen::Upgrades;
    view.skillLevels = 1;
    view.upgrades = Tree(SkillLook::FullyBought, SkillLook::Affordable, SkillLook::NotAffordable);
    // Up leads nowhere from the root; the selection stays where it is.
    const PressingHands hands = Shop(shopping, view, 3);
    EXPECT_EQ(hands.presses, (std::vector<std::string>{"up", "right", "up"}));
}

TEST(AutoplayShopping, ASkillOutOfReachOrThatBuysNothingIsGivenUpAndTheScreenClosed) {
    for (const bool reachable : {false, true}) {
        Shopping shopping;
        View view;
        view.screen = Screen::Upgrades;
        view.skillLevels = 1;
        view.upgrades = Tree(SkillLook::FullyBought, SkillLook::Affordable, SkillLook::NotAffordable);
        if (reachable) {
            view.upgrades.skills[0].selected = false;
            view.upgrades.skills[1].selected = true;
        }
        const int presses = reachable ? Shopping::MAX_SUBMITS + 1 : Shopping::MAX_STEPS + 1;
        const PressingHands hands = Shop(shopping, view, presses);
        ASSERT_EQ(hands.presses.size(), static_cast<std::size_t>(presses)) << reachable;
        EXPECT_EQ(hands.presses.back(), "pause") << reachable;
        EXPECT_EQ(hands.presses.front(), reachable ? "submit" : "up");
    }
}

TEST(AutoplayShopping, EachPurchaseIsFollowedByTheNextUntilNothingIsAffordable) {
    Shopping shopping;
    View view;
    view.screen = Screen::Upgrades;
    view.skillLevels = 0;
    view.upgrades = Tree(SkillLook::Affordable, SkillLook::Locked, SkillLook::NotAffordable);
    // Each submit buys the selected level; the root's second level is out of reach.
    View& seen = view;
    PressingHands pressed;
    for (int frame = 0; frame < 400 && pressed.presses.size() < 4; ++frame) {
        const std::size_t before = pressed.presses.size();
        shopping.OnScreen(seen, pressed);
        if (pressed.presses.size() > before && pressed.presses.back() == "submit") {
            seen.skillLevels = *seen.skillLevels + 1;
            // The root bought, the near skill unlocks, then turns affordable and is selected.
            if (*seen.skillLevels == 1) {
                seen.upgrades.skills[0].look = SkillLook::NotAffordable;
                seen.upgrades.skills[1].look = SkillLook::Affordable;
            } else {
                seen.upgrades.skills[1].look = SkillLook::FullyBought;
            }
        }
        if (pressed.presses.size() > before && pressed.presses.back() == "up") {
            seen.upgrades.skills[0].selected = false;
            seen.upgrades.skills[1].selected = true;
            seen.upgrades.selectedPoint = seen.upgrades.skills[1].point;
        }
        seen.time += 1.0 / 60.0;
    }
    EXPECT_EQ(pressed.presses, (std::vector<std::string>{"submit", "up", "submit", "pause"}));
    EXPECT_EQ(*seen.skillLevels, 2);
}

TEST(AutoplayShopping, TheTreeIsVisitedOnArrivalAndAgainAfterTheShopPaid) {
    Shopping shopping;
    View view;
    view.screen = Screen::Kitchen;
    view.moneyEarned = 10;
    EXPECT_TRUE(shopping.Wanted(view, true)) << "on arrival, before the pot";
    view.screen = Screen::Upgrades;
    view.upgrades = Tree(SkillLook::NotAffordable, SkillLook::NotAffordable, SkillLook::NotAffordable);
    PressingHands hands;
    shopping.OnScreen(view, hands);
    EXPECT_EQ(hands.presses, std::vector<std::string>{"pause"});
    view.screen = Screen::Kitchen;
    EXPECT_FALSE(shopping.Wanted(view, false));
    view.moneyEarned = 15;
    EXPECT_FALSE(shopping.Wanted(view, true)) << "the kitchen's work goes on first";
    EXPECT_TRUE(shopping.Wanted(view, false));
    shopping.NewVisit();
    view.moneyEarned = 10;
    EXPECT_TRUE(shopping.Wanted(view, true));
}

TEST(AutoplayShopping, TheWalkEndsInAPressInTheTreesZoneOrIsGivenUp) {
    Shopping shopping;
    View view;
    view.screen = Screen::Kitchen;
    view.cook = engine::Vector2{0.f, -4.f};
    view.kitchen.skillStation = Zone{.position = {-4.3f, -4.85f}};
    PressingHands hands;
    shopping.WalkToTree(view, hands);
    EXPECT_LT(hands.walk.x, -0.9f);
    EXPECT_TRUE(hands.presses.empty());
    view.kitchen.skillStation->offered = view.kitchen.skillStation->enabled = true;
    shopping.WalkToTree(view, hands);
    EXPECT_EQ(hands.walk.x, 0.f);
    EXPECT_EQ(hands.presses, std::vector<std::string>{"interact"});
    // A tree that never opens: the stairs are not kept waiting.
    view.time += Shopping::WALK_SECONDS;
    shopping.WalkToTree(view, hands);
    EXPECT_FALSE(shopping.Wanted(view, true));
}

TEST(AutoplayShopping, TheFirstSkillIsALevelBoughtSinceTheBotBegan) {
    View view;
    EXPECT_FALSE(Reached(Goal::FirstSkill, view)) << "no save yet";
    view.skillLevels = 3;
    EXPECT_TRUE(Reached(Goal::FirstSkill, view));
    EXPECT_FALSE(Reached(Goal::FirstSkill, view, {.skillLevels = 3})) << "bought before the bot played";
}

} // namespace

/// A finger on the screen: its taps ("tap X Y") and the frames of its drags ("drag X Y"), in order.
struct PointingHands final : Hands {
    void BeginFrame() override {}
    void Walk(engine::Vector2) override {}
    void Aim(engine::Vector2, engine::Vector2) override {}
    void Advance() override {}
    void Interact() override {}
    void HoldInteract(bool) override {}
    void Back() override {}
    void Pause() override { presses.push_back("pause"); }
    void Navigate(engine::Vector2) override {}
    void Submit() override {}
    void Choose(const engine::SceneObject&) override {}
    void TapAt(engine::Vector2 at) override { taps.push_back(at); }
    void DragTo(engine::Vector2 at) override { drags.push_back(at); }
    bool Points() const noexcept override { return true; }
    std::vector<std::string> presses;
    std::vector<engine::Vector2> taps;
    std::vector<engine::Vector2> drags;
};

bool Inside(const engine::Rect& rect, engine::Vector2 point) {
    return point.x >= rect.XMin() && point.x <= rect.XMax() && point.y >= rect.YMin() &&
           point.y <= rect.YMax();
}

/// A board of 2000 x 1000 pixels from (100, 50), the selected root in its middle; a finger reaches
/// (400, 200) to (1800, 900).
UpgradesView Board(std::vector<SkillNodeView> more = {}) {
    UpgradesView upgrades;
    upgrades.board = engine::Rect{100.f, 50.f, 2000.f, 1000.f};
    upgrades.skills = {Skill(1100, 550, SkillLook::FullyBought, true)};
    upgrades.skills.insert(upgrades.skills.end(), more.begin(), more.end());
    upgrades.selectedPoint = engine::Vector2{1100.f, 550.f};
    return upgrades;
}

TEST(AutoplayShopping, AFingerReachesTheSkillsClearOfTheBoardsEdgesAndTheBuyButton) {
    struct Case {
        std::string name;
        engine::Vector2 at;
        bool reached;
    };
    const std::vector<Case> cases{
        {"near the middle", {1300, 700}, true},
        {"just inside the reach", {410, 890}, true},
        {"under the title along the top", {1100, 960}, false},
        {"beside the legend at the bottom", {1900, 100}, false},
        {"off the screen", {-600, 550}, false},
        {"under the buy button", {1500, 400}, false},
    };
    for (const Case& c : cases) {
        UpgradesView upgrades = Board({Skill(c.at.x, c.at.y, SkillLook::Affordable)});
        upgrades.buyButtonArea = engine::Rect{1400.f, 350.f, 300.f, 100.f};
        EXPECT_EQ(InFingerReach(upgrades, 1), c.reached) << c.name;
    }
    UpgradesView unknown = Board({Skill(-600, 550, SkillLook::Affordable)});
    unknown.board.reset();
    EXPECT_TRUE(InFingerReach(unknown, 1)) << "without a board the skill is tapped where it is";
    EXPECT_FALSE(PlanPan(unknown, 1));
}

TEST(AutoplayShopping, ADragBringsAFarSkillTowardTheMiddleLandingOnABareSpot) {
    struct Case {
        std::string name;
        engine::Vector2 skill;
        bool wholeWay; ///< One drag brings it to the middle of the reach.
    };
    const std::vector<Case> cases{
        {"just beyond the top", {1100, 1000}, true},
        {"off the left edge", {-50, 500}, true},
        {"far below and right", {5000, -3000}, false},
    };
    for (const Case& c : cases) {
        const UpgradesView upgrades = Board(
            {Skill(c.skill.x, c.skill.y, SkillLook::Affordable), Skill(700, 300, SkillLook::NotAffordable)});
        const engine::Rect reach = *FingerReach(upgrades);
        const std::optional<Pan> pan = PlanPan(upgrades, 1);
        ASSERT_TRUE(pan) << c.name;
        EXPECT_TRUE(Inside(reach, pan->from) && Inside(reach, pan->to)) << c.name;
        const engine::Vector2 way = pan->to - pan->from;
        const engine::Vector2 wanted = reach.Center() - c.skill;
        // The same way as the skill to the middle, all of it or as much as one drag goes.
        EXPECT_NEAR(way.x * wanted.y - way.y * wanted.x, 0.f, 1.f * std::hypot(wanted.x, wanted.y)) << c.name;
        EXPECT_GT(way.x * wanted.x + way.y * wanted.y, 0.f) << c.name;
        if (c.wholeWay) {
            EXPECT_NEAR(way.x, wanted.x, 1.f) << c.name;
            EXPECT_NEAR(way.y, wanted.y, 1.f) << c.name;
        }
        // Not on a skill: the finger would open its tooltip.
        for (const SkillNodeView& skill : upgrades.skills)
            EXPECT_GT(std::hypot(skill.point.x - pan->from.x, skill.point.y - pan->from.y), 150.f) << c.name;
    }
}

/// The upgrade screen with one affordable skill high above the finger's reach.
View FarSkillScreen() {
    View view;
    view.screen = Screen::Upgrades;
    view.skillLevels = 1;
    view.upgrades = Board({Skill(1100, 1300, SkillLook::Affordable)});
    return view;
}

// By touch a skill beyond the finger's reach is dragged toward the middle: the finger slides the
// board, rests and lifts, and once the board shows the skill in reach it is tapped, then its buy
// button.
TEST(AutoplayShopping, ByTouchAFarSkillIsDraggedIntoReachThenTappedAndBought) {
    Shopping shopping;
    View view = FarSkillScreen();
    PointingHands hands;
    const double start = view.time;
    while (hands.drags.empty() ||
           view.time - start < Shopping::PAN_SLIDE_SECONDS + Shopping::PAN_REST_SECONDS) {
        shopping.OnScreen(view, hands);
        view.time += 1.0 / 60.0;
        ASSERT_LT(view.time - start, 2.0) << "no drag";
    }
    ASSERT_GT(hands.drags.size(), 20u) << "a slide over frames, not a jump";
    EXPECT_TRUE(hands.taps.empty());
    const engine::Vector2 moved = hands.drags.back() - hands.drags.front();
    EXPECT_LT(moved.y, -300.f) << "the board goes down, bringing the skill above into view";
    // The finger rests at its end before it lifts, so that the board does not glide on.
    EXPECT_EQ(hands.drags[hands.drags.size() - 2].y, hands.drags.back().y);

    // The board shows the skill in reach now: no more drags, a tap on it and then the buy button.
    view.upgrades.skills[1].point.y += moved.y;
    view.upgrades.buyButton = engine::Vector2{1300.f, 300.f};
    const std::size_t drags = hands.drags.size();
    for (int i = 0; i < 60; ++i) {
        shopping.OnScreen(view, hands);
        view.time += 1.0 / 60.0;
    }
    EXPECT_EQ(hands.drags.size(), drags);
    ASSERT_GE(hands.taps.size(), 2u);
    EXPECT_EQ(hands.taps[0].y, view.upgrades.skills[1].point.y);
    EXPECT_EQ(hands.taps[1].y, 300.f);
}

// A skill the drags never bring into reach (a board that does not move) is given up after as
// many tries as a selection that never reaches it, and the screen is closed.
TEST(AutoplayShopping, ByTouchASkillNoDragBringsIntoReachIsGivenUp) {
    Shopping shopping;
    View view = FarSkillScreen();
    PointingHands hands;
    for (int i = 0; i < 60 * 20 && hands.presses.empty(); ++i) {
        shopping.OnScreen(view, hands);
        view.time += 1.0 / 60.0;
    }
    EXPECT_EQ(hands.presses, (std::vector<std::string>{"pause"}));
    EXPECT_TRUE(hands.taps.empty());
}
