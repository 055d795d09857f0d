// The skill tree's purchase animations: the clockwise staged unlock of a bought
// node's children, the reveal of their previews, and the snap to the final
// look when the screen closes.
#include <map>
#include <vector>

#include "skill_tree_fixture.h"

#include <engine/core/time.h>

namespace {

using game::model::SkillNode;
using game::progression::SkillTreeAnimations;

// Opens the screen with enough gold to buy, so that a test's purchase starts the animations at
// once. The tests then step time in small frames and watch which nodes are still staged and how
// their connections and motion targets look.
class SkillTreeAnimationsTest : public skill_tree_test::SkillTreeTest {
protected:
    SkillTreeAnimationsTest() {
        Open();
        GiveGold(1000);
    }

    // Keeps the order of the indexes, so a comparison with a staged list checks the order of the
    // nodes as well.
    std::vector<SkillNode> Nodes(std::initializer_list<std::int32_t> indexes) const {
        std::vector<SkillNode> nodes;
        for (std::int32_t index : indexes)
            nodes.push_back(Node(index));
        return nodes;
    }

    /// Runs frames of 10 ms and gives, for each node, the real time (from now) at which it left
    /// the set.
    template <class Set>
    std::map<std::int32_t, float> LeaveTimes(Set set, int frames) {
        // A node that never leaves has no entry, which is why the tests check the size before they
        // read a time. Times are taken at the end of a frame and can be up to one frame late.
        std::map<std::int32_t, float> left;
        const float start = engine::Time::RealTime();
        std::vector<SkillNode> before = set();
        for (int i = 0; i < frames; ++i) {
            Frame(0.01);
            const std::vector<SkillNode> now = set();
            for (const SkillNode& node : before) {
                // Comparing with the frame before, not with the first set, also catches nodes that
                // are staged while the frames run. If a node leaves twice, emplace keeps the first
                // time.
                if (std::find(now.begin(), now.end(), node) == now.end())
                    left.emplace(node.index, engine::Time::RealTime() - start);
            }
            before = now;
        }
        return left;
    }
    // Returns a callable and not a list, because LeaveTimes has to read the set anew after each
    // frame.
    auto Unlocks() const {
        return [this] { return Animations().StagedUnlockedChildren(); };
    }
    auto Reveals() const {
        return [this] { return Animations().StagedLockedReveals(); };
    }

    // Needs a node with a connection: the root has none, so index 0 would dereference null.
    float Alpha(std::int32_t index) const { return Arrow(index)->GetColor().a; }
    engine::Vector3 MotionScale(std::int32_t index) const {
        return View(index)->MotionTarget().Transform().LocalScale();
    }
};

TEST_F(SkillTreeAnimationsTest, ChildrenComeClockwiseFromJustBelowTheRight) {
    struct Case {
        std::int32_t child;
        float degrees;
    };
    for (const Case c : {Case{1, 10.f}, Case{2, 300.f}, Case{3, 180.f}, Case{0, 0.f}})
        EXPECT_NEAR(SkillTreeAnimations::GetClockwiseAngle(Node(0), Node(c.child)), c.degrees, 1e-3f)
            << c.child;
    // Clockwise from the right means falling angles: 300, 180, then 10 degrees. Child 1 lies just
    // above the right and so comes last.
    EXPECT_EQ(SkillTreeAnimations::GetChildrenClockwise(Node(0)), Nodes({2, 3, 1}));
    EXPECT_EQ(SkillTreeAnimations::GetChildrenClockwise(Node(2)), Nodes({4, 5})); // 316 and 260 degrees
    EXPECT_TRUE(SkillTreeAnimations::GetChildrenClockwise(Node(6)).empty());

    // Positions without a direction count as 0 degrees, so the order stays defined.
    const auto& unplaceable = Asset<game::model::SkillTree>("unplaceable");
    for (const std::int32_t child : {1, 3})
        EXPECT_EQ(SkillTreeAnimations::GetClockwiseAngle(unplaceable[0], unplaceable[child]), 0.f) << child;
    const std::vector<SkillNode> order = SkillTreeAnimations::GetChildrenClockwise(unplaceable[0]);
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], unplaceable[4]);
    EXPECT_EQ(order[1], unplaceable[2]);
    // Nodes 1 and 3 tie at 0 degrees and come after the others; their order between themselves is
    // left open.
    EXPECT_TRUE((order[2] == unplaceable[1] && order[3] == unplaceable[3]) ||
                (order[2] == unplaceable[3] && order[3] == unplaceable[1]));
}

TEST_F(SkillTreeAnimationsTest, TheFirstLevelStagesTheChildrenAndUnlocksThemOneAfterAnother) {
    ASSERT_TRUE(Buy(0));
    // Read before any frame has run: the purchase itself stages the nodes. 4 and 5 are the
    // children of node 2, which become previews now that the root is bought.
    EXPECT_EQ(Animations().StagedUnlockedChildren(), Nodes({2, 3, 1}));
    EXPECT_EQ(Animations().StagedLockedReveals(), Nodes({4, 5}));
    // The first child's connection fills at once; the others wait, held at an empty fill.
    EXPECT_TRUE(Arrow(2)->VisualStateOverridden());
    EXPECT_TRUE(Arrow(1)->VisualStateOverridden());
    EXPECT_EQ(Arrow(1)->FillAmount(), 0.f);
    EXPECT_EQ(Alpha(4), 0.f); // a staged preview's connection is hidden until its reveal
    // The bought node pops from its start values.
    EXPECT_EQ(MotionScale(0), engine::Vector3(1.3f, 1.3f, 1.f));

    // Starts 0, 0.08 and 0.16 s apart, each after a fill of 0.1 s.
    const std::map<std::int32_t, float> unlocked = LeaveTimes(Unlocks(), 40);
    ASSERT_EQ(unlocked.size(), 3u);
    // The clockwise order 2, 3, 1 sets the times: child 1 starts at 0.16 s and is done at 0.16 +
    // 0.1 = 0.26 s, well within the 0.4 s that run here.
    EXPECT_NEAR(unlocked.at(2), 0.10f, 0.015f);
    EXPECT_NEAR(unlocked.at(3), 0.18f, 0.015f);
    EXPECT_NEAR(unlocked.at(1), 0.26f, 0.015f);
    for (std::int32_t i : {1, 2, 3}) {
        EXPECT_FALSE(Arrow(i)->VisualStateOverridden()) << i;
        EXPECT_EQ(Arrow(i)->FillAmount(), 1.f) << i;
        EXPECT_EQ(Alpha(i), 1.f) << i;
    }
    EXPECT_EQ(MotionScale(0), engine::Vector3(1.f));
}

TEST_F(SkillTreeAnimationsTest, EveryStepOfAFillSetsTheConnectionsAlphaAgain) {
    ASSERT_TRUE(Buy(0));
    Frame(0.01);
    // Kept so that the end of the test can show that the same fill went on and was not finished by
    // the change of alpha.
    const float filled = Arrow(2)->FillAmount();
    EXPECT_GT(filled, 0.f);
    SkillTreeAnimations::SetArrowAlpha(*Arrow(2), 0.2f); // dimmed between two steps
    Frame(0.01);
    EXPECT_EQ(Alpha(2), 1.f);
    EXPECT_GT(Arrow(2)->FillAmount(), filled);
}

TEST_F(SkillTreeAnimationsTest, AChildGoneWhenItsTurnComesSnapsAtOnceAndItsPreviewsToo) {
    Close();
    const auto& tree = Asset<game::model::SkillTree>("framing/late_branch");
    Screen().SetView(&tree);
    // One level for each of the four nodes of this tree. View and levels are replaced while the
    // screen is closed, so that opening builds from both.
    Save().skillLevels = {0, 0, 0, 0};
    Open();
    Frame();
    // Buy takes its node from the default tree, so this purchase goes to the other tree directly.
    ASSERT_TRUE(game::model::PurchaseSkill::TryPurchaseSkill(tree[0], Save().skillLevels));
    ASSERT_EQ(Animations().StagedUnlockedChildren(), (std::vector<SkillNode>{tree[1], tree[2]}));
    ASSERT_EQ(Animations().StagedLockedReveals(), std::vector<SkillNode>{tree[3]});
    View(2)->Object().SetActive(false); // before its turn at 0.08 s
    // 0.09 s lies between the turn of child 2 at 0.08 s and the end of child 1's fill at 0.1 s, so
    // only the first child is still staged.
    Frames(9, 0.01);
    EXPECT_EQ(Animations().StagedUnlockedChildren(), std::vector<SkillNode>{tree[1]}); // still filling
    EXPECT_TRUE(Animations().StagedLockedReveals().empty());
    EXPECT_FALSE(Arrow(2)->VisualStateOverridden());
    EXPECT_EQ(Arrow(2)->FillAmount(), 1.f);
    EXPECT_FALSE(Arrow(3)->VisualStateOverridden());
    // A preview's connection rests at an alpha of 0.35, not at the 1 of an unlocked child.
    EXPECT_NEAR(Alpha(3), 0.35f, 1e-6f);
    EXPECT_TRUE(View(3)->MotionTarget().ActiveSelf()); // no longer held for a reveal
    EXPECT_EQ(MotionScale(3), engine::Vector3(1.f));
}

TEST_F(SkillTreeAnimationsTest, ThePreviewsOfAChildAreRevealedAfterItsPopAndStayFaint) {
    ASSERT_TRUE(Buy(0));
    // Child 2 is done at 0.1 s; its previews then start 0 and 0.05 s later, each with a fill of 0.1 s.
    const std::map<std::int32_t, float> revealed = LeaveTimes(Reveals(), 40);
    ASSERT_EQ(revealed.size(), 2u);
    // Node 4 is done at 0.1 + 0 + 0.1 = 0.20 s and node 5 at 0.1 + 0.05 + 0.1 = 0.25 s. The
    // tolerance is wider than for the children because more steps follow each other, and each can
    // end up to a frame late.
    EXPECT_NEAR(revealed.at(4), 0.20f, 0.025f);
    EXPECT_NEAR(revealed.at(5), 0.25f, 0.025f);
    for (std::int32_t i : {4, 5}) {
        EXPECT_TRUE(View(i)->IsPreviewOnly());
        EXPECT_NEAR(Alpha(i), 0.35f, 1e-6f) << i;
        EXPECT_EQ(Arrow(i)->FillAmount(), 1.f) << i;
        EXPECT_EQ(MotionScale(i), engine::Vector3(1.f)) << i;
    }
}

TEST_F(SkillTreeAnimationsTest, ALaterLevelOnlyPopsTheNodeAndPulsesThePanel) {
    ASSERT_TRUE(Buy(0));
    // Lets the first purchase's animations end; otherwise its staged nodes could still be in the
    // sets checked below.
    Frames(60);
    ASSERT_TRUE(Buy(0));
    EXPECT_TRUE(Animations().StagedUnlockedChildren().empty());
    EXPECT_TRUE(Animations().StagedLockedReveals().empty());
    engine::SceneObject& panel = *Panel().FindChild("Scroll");
    // The pulse starts at its enlarged scale in the purchase itself, before any frame.
    EXPECT_EQ(panel.Transform().LocalScale(), engine::Vector3(1.1f, 1.1f, 1.f));
    Frames(20);
    EXPECT_EQ(panel.Transform().LocalScale(), engine::Vector3(1.f));
}

TEST_F(SkillTreeAnimationsTest, DelaysWaitOnGameTimeWhileFillsRunOnRealTime) {
    ASSERT_TRUE(Buy(0));
    // Child 2 has no delay, so its fill ends in real time. Children 3 and 1 wait for 0.08 and 0.16
    // s of game time, which does not pass at scale 0.
    engine::Time::SetScale(0.f);
    Frames(30, 0.01);
    EXPECT_EQ(Animations().StagedUnlockedChildren(), Nodes({3, 1}));
    engine::Time::SetScale(1.f);
    Frames(40, 0.01);
    EXPECT_TRUE(Animations().StagedUnlockedChildren().empty());
}

TEST_F(SkillTreeAnimationsTest, ClosingMidUnlockSnapsEveryNodeToItsFinalLook) {
    ASSERT_TRUE(Buy(0));
    // At 0.03 s child 2 is partly filled and children 3 and 1 have not started, so closing has to
    // settle both kinds.
    Frames(3, 0.01);
    Close();
    // No frame runs between closing and these checks: the snap happens during the close.
    EXPECT_TRUE(Animations().StagedUnlockedChildren().empty());
    EXPECT_TRUE(Animations().StagedLockedReveals().empty());
    for (std::int32_t i : {1, 2, 3}) {
        EXPECT_FALSE(Arrow(i)->VisualStateOverridden()) << i;
        EXPECT_EQ(Arrow(i)->FillAmount(), 1.f) << i;
        EXPECT_EQ(Alpha(i), 1.f) << i;
    }
    // The staged nodes, and the bought node's pop cut short.
    for (std::int32_t i : {0, 1, 2, 3, 4, 5}) {
        EXPECT_EQ(MotionScale(i), engine::Vector3(1.f)) << i;
        EXPECT_NEAR(View(i)->MotionTarget().Transform().LocalEulerAngles().z, 0.f, 1e-3f) << i;
    }
    EXPECT_EQ(Panel().FindChild("Scroll")->Transform().LocalScale(), engine::Vector3(1.f));

    Open();
    // Opening again must show the previews faint, not hidden as they were while waiting for their
    // reveal.
    for (std::int32_t i : {4, 5})
        EXPECT_NEAR(Alpha(i), 0.35f, 1e-6f) << i;
    EXPECT_EQ(Alpha(2), 1.f);
    // Nothing is left running: the nodes keep their looks.
    Frames(30, 0.01);
    EXPECT_EQ(Arrow(1)->FillAmount(), 1.f);
    EXPECT_EQ(MotionScale(1), engine::Vector3(1.f));
}

TEST_F(SkillTreeAnimationsTest, AMotionWithoutDurationShowsItsEndValuesAtOnce) {
    // The values are the start, the end and the motion's settings, left at their defaults here.
    // The z scale is not part of the motion and stays 1.
    foundation::Vector2MotionSettings scale{{0.5f, 0.5f}, {2.f, 3.f}, {}};
    foundation::FloatMotionSettings rotation{30.f, 90.f, {}};
    engine::SceneObject& target = Object("Target");
    SkillTreeAnimations::PrepareTransform(target, scale, rotation);
    EXPECT_EQ(target.Transform().LocalScale(), engine::Vector3(2.f, 3.f, 1.f));
    EXPECT_NEAR(target.Transform().LocalEulerAngles().z, 90.f, 1e-3f);

    // The target still has its end values from the first call, so finding the start values
    // afterwards shows that a motion with a duration writes them.
    scale.settings.duration = 0.2f;
    rotation.settings.duration = 0.2f;
    SkillTreeAnimations::PrepareTransform(target, scale, rotation);
    EXPECT_EQ(target.Transform().LocalScale(), engine::Vector3(0.5f, 0.5f, 1.f));
    EXPECT_NEAR(target.Transform().LocalEulerAngles().z, 30.f, 1e-3f);
}

} // namespace
