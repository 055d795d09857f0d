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
