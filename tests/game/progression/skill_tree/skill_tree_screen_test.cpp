// The skill tree screen: its views, its following of purchases, the save on
// closing, the input lock, the framing and the preparation while closed.
#include <filesystem>
#include <functional>
#include <vector>

#include "skill_tree_fixture.h"

#include <engine/core/time.h>
#include <engine/ui/controls/scroll_rect.h>
#include <game/progression/skill_tree/skill_one_shot_effects.h>
#include <game/progression/skill_tree/ui_zoom_pinch.h>
#include <game/ui/menus/kitchen_ui_manager.h>

namespace {

using game::progression::SkillOneShotEffects;

class SkillTreeScreenTest : public skill_tree_test::SkillTreeTest {
protected:
    std::vector<bool> ShownNodes() const {
        std::vector<bool> shown;
        for (std::int32_t i = 0; i < Skills().Count(); ++i)
            shown.push_back(Shown(i));
        return shown;
    }
    std::vector<bool> ShownArrows() const {
        std::vector<bool> shown;
        for (std::int32_t i = 0; i < Skills().Count(); ++i)
            shown.push_back(ArrowShown(i));
        return shown;
    }
    std::size_t EffectInstances() const {
        std::vector<SkillOneShotEffects*> found;
        root->GetComponentsInChildren(found, engine::Include::Inactive);
        return found.size();
    }
};

TEST_F(SkillTreeScreenTest, OpeningShowsWhatCanBeBoughtAndOneRingOfPreviewsEachAtItsPosition) {
    Open();
    ASSERT_EQ(Screen().SkillViews().size(), 7u);
    for (std::int32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(View(i)->View().skillNode, Node(i));
        const engine::Vector3 position = View(i)->Transform().LocalPosition();
        EXPECT_EQ(engine::Vector2(position), Node(i).Value()->position) << i;
    }
    EXPECT_EQ(ShownNodes(), (std::vector<bool>{true, true, true, true, false, false, false}));
    // Connections lead into shown nodes only, and lie under the content beside the nodes.
    EXPECT_EQ(ShownArrows(), (std::vector<bool>{false, true, true, true, false, false, false}));
    EXPECT_EQ(Arrow(3)->View().child, engine::Ref<engine::SceneObject>(View(3)->Object()));
    EXPECT_EQ(Arrow(3)->View().parent, engine::Ref<engine::SceneObject>(View(0)->Object()));
    EXPECT_EQ(Arrow(3)->View().connectionShape, game::model::SkillConnectionShape::Straight);
    // The save's levels were made as long as the tree.
    EXPECT_EQ(Save().skillLevels.size(), 7u);
}

TEST_F(SkillTreeScreenTest, ReopeningRebuildsOnlyWhenTheLevelsChangedMeanwhile) {
    Open();
    Close();
    View(1)->Transform().SetLocalPosition({5.f, 5.f, 0.f});
    Open();
    EXPECT_EQ(View(1)->Transform().LocalPosition(), engine::Vector3(5.f, 5.f, 0.f))
        << "no change, no rebuild";
    Close();

    // A level bought elsewhere while the screen was closed.
    Save().skillLevels[0] = 1;
    Open();
    EXPECT_EQ(engine::Vector2(View(1)->Transform().LocalPosition()), Node(1).Value()->position);
    EXPECT_TRUE(Shown(4));
    Close();

    // A load replaces the levels with equal ones elsewhere in memory: the views must not keep the old ones.
    std::vector<std::uint8_t> moved = Save().skillLevels;
    Save().skillLevels = std::move(moved);
    View(1)->Transform().SetLocalPosition({5.f, 5.f, 0.f});
    Open();
    EXPECT_EQ(engine::Vector2(View(1)->Transform().LocalPosition()), Node(1).Value()->position);
    EXPECT_EQ(View(1)->View().currentLevels.data(), Save().skillLevels.data());
}

TEST_F(SkillTreeScreenTest, LevelsReplacedWhileOpenBindEveryViewAgainOnTheNextPurchaseOrBankChange) {
    Open();
    GiveGold(100);
    const auto bankChange = [this] { GiveGold(50); };
    const auto purchase = [this] {
        game::model::PurchaseSkill::OnSkillPurchased.Raise(
            game::model::PurchaseSkill::Event(Node(0), 0, 1, nullptr, 0));
    };
    for (const auto& trigger : {std::function<void()>(bankChange), std::function<void()>(purchase)}) {
        {
            // A load: the root is bought, and the array the views were bound to is freed.
            std::vector<std::uint8_t> loaded(7, 0);
            loaded[0] = 1;
            Save().skillLevels.swap(loaded);
        }
        trigger();
        for (std::int32_t i = 0; i < 7; ++i)
            EXPECT_EQ(View(i)->View().currentLevels.data(), Save().skillLevels.data()) << i;
        EXPECT_TRUE(Shown(4)) << "previews of the loaded levels";
        EXPECT_TRUE(View(2)->IsBuyable());
        Frames(120); // any unlock animation ends
    }
}

TEST_F(SkillTreeScreenTest, APurchaseShowsTheChildrenOfTheBoughtNodeAndTheirPreviews) {
    Open();
    GiveGold(100);
    ASSERT_TRUE(Buy(0));
    // 4 and 5 are previews now that their grandparent is bought; 6 stays hidden.
    EXPECT_EQ(ShownNodes(), (std::vector<bool>{true, true, true, true, true, true, false}));
    EXPECT_EQ(ShownArrows(), (std::vector<bool>{false, true, true, true, true, true, false}));
    EXPECT_TRUE(View(2)->IsBuyable());
    EXPECT_TRUE(View(4)->IsPreviewOnly());

    ASSERT_TRUE(Buy(2));
    EXPECT_TRUE(Shown(6));
    EXPECT_TRUE(ArrowShown(6));
}

TEST_F(SkillTreeScreenTest, ClosingWritesAPurchasesSaveAtOnce) {
    Open();
    GiveGold(100);
    ASSERT_TRUE(Buy(0));
    ASSERT_TRUE(Handler().HasPendingSave());
    Close();
    EXPECT_FALSE(Handler().HasPendingSave());
    EXPECT_TRUE(std::filesystem::exists(Handler().FullPath()));

    // Closed, the screen no longer follows purchases or the bank.
    GiveGold(100);
    ASSERT_TRUE(Buy(1));
    EXPECT_EQ(Save().skillLevels[1], 1u);
}

TEST_F(SkillTreeScreenTest, PurchasesAreLockedForAMomentOfRealTimeAfterOpening) {
    Open();
    EXPECT_TRUE(Screen().PurchaseInputLocked());
    engine::Time::SetScale(0.f); // real time, so a paused game still unlocks
    Frames(3, 0.02);
    EXPECT_TRUE(Screen().PurchaseInputLocked());
    Frames(4, 0.02);
    EXPECT_FALSE(Screen().PurchaseInputLocked());
}

TEST_F(SkillTreeScreenTest, OpeningFramesTheBuyableSkillsOnTheFirstFrame) {
    struct Case {
        const char* tree;
        std::uint8_t rootLevel;
        float zoom;
        engine::Vector2 centre; // the content point brought to the viewport's centre
    };
    const Case cases[] = {
        {"framing/pair", 1, 2.f / 3.f, {500.f, 0.f}}, // 1500 x 500 padded into 1000 x 800
        {"framing/pair", 0, 1.2f, {0.f, 0.f}},        // one skill: at most the closest zoom
        {"framing/wide", 1, 0.15f, {50000.f, 0.f}},   // too wide: the least zoom
    };
    auto* scroll = Panel().FindChild("Scroll")->GetComponent<engine::ScrollRect>();
    for (const Case& c : cases) {
        Screen().SetView(&Asset<game::model::SkillTree>(c.tree));
        Save().skillLevels = {c.rootLevel, 0};
        Open();
        engine::RectTransform& content = *scroll->Content();
        const float before = content.Transform().LocalScale().x;
        Frame();
        const float zoom = content.Transform().LocalScale().x;
        EXPECT_NEAR(zoom, c.zoom, 1e-4f) << c.tree << " " << int{c.rootLevel} << " from " << before;
        const engine::Vector3 world = content.Transform().TransformPoint({c.centre.x, c.centre.y, 0.f});
        const engine::Vector2 inViewport(scroll->Viewport()->Transform().InverseTransformPoint(world));
        const engine::Vector2 viewCentre = scroll->Viewport()->GetRect().Center();
        EXPECT_NEAR(inViewport.x, viewCentre.x, 0.05f) << c.tree;
        EXPECT_NEAR(inViewport.y, viewCentre.y, 0.05f) << c.tree;
        Close();
    }
}

TEST_F(SkillTreeScreenTest, TheLeastZoomOfTheFramingIsThePinchsLowerBound) {
    engine::SceneObject& scrollObject = *Panel().FindChild("Scroll");
    auto& pinch = scrollObject.AddComponent<game::progression::UIZoomPinch>();
    pinch.zoomBounds = {0.05f, 3.f};
    Screen().SetView(&Asset<game::model::SkillTree>("framing/wide"));
    Save().skillLevels = {1, 0};
    Open();
    Frame();
    const auto* scroll = scrollObject.GetComponent<engine::ScrollRect>();
    EXPECT_NEAR(scroll->Content()->Transform().LocalScale().x, 0.05f, 1e-6f);
}

TEST_F(SkillTreeScreenTest, ABankChangeColoursAgainTheConnectionsWhoseAffordabilityChanged) {
    Save().skillLevels.assign(7, 0);
    Save().skillLevels[0] = 1; // the children are buyable, for 10 gold
    Open();
    Frame();
    const engine::Color unaffordable = Arrow(1)->FilledColor();
    EXPECT_EQ(unaffordable, View(1)->ConnectionColor());
    // A connection held by an animation keeps its colours.
    const engine::Color red{1.f, 0.f, 0.f, 1.f};
    Arrow(2)->BeginUnlockFill(red, red);

    GiveGold(10);
    EXPECT_NE(Arrow(1)->FilledColor(), unaffordable);
    EXPECT_EQ(Arrow(1)->FilledColor(), View(1)->ConnectionColor());
    EXPECT_EQ(Arrow(1)->UnfilledColor(), View(1)->LockedConnectionColor());
    EXPECT_EQ(Arrow(1)->FillAmount(), 1.f);
    EXPECT_EQ(Arrow(2)->FilledColor(), red);
    EXPECT_EQ(Arrow(2)->FillAmount(), 0.f);
}

TEST_F(SkillTreeScreenTest, ThePreparationMakesTheViewsAFewAFrameWhileClosedAndStopsOnceOpened) {
    // The manager started it: four views a frame (node 0; node 1 and its connection; node 2...).
    EXPECT_EQ(Screen().SkillViews().size(), 3u);
    EXPECT_EQ(Screen().ArrowViews().size(), 3u); // index 0, a root, holds none
    EXPECT_FALSE(Screen().ArrowViews()[0]);
    for (const auto& view : Screen().SkillViews())
        EXPECT_FALSE(view->Object().ActiveSelf());

    Frames(10);
    EXPECT_EQ(Screen().SkillViews().size(), 7u);
    EXPECT_EQ(Screen().ArrowViews().size(), 7u);
    EXPECT_EQ(EffectInstances(), 3u);
    EXPECT_FALSE(Shown(0));

    // Once only.
    Screen().PrewarmAsync({}).Forget();
    Frames(5);
    EXPECT_EQ(EffectInstances(), 3u);
}

TEST_F(SkillTreeScreenTest, OpeningBetweenBatchesEndsThePreparationAfterItsFrame) {
    Open(); // the opening's rebuild makes the rest
    Frames(5);
    EXPECT_EQ(Screen().SkillViews().size(), 7u);
    EXPECT_EQ(EffectInstances(), 0u);
}

TEST_F(SkillTreeScreenTest, OneShotEffectsAreReusedOnceDoneAndMadeOnlyWhenAllArePlaying) {
    Open();
    Frames(10); // the preparation has ended
    ASSERT_EQ(EffectInstances(), 0u);
    Screen().PlayRevealEffect(*View(0));
    Screen().PlayPurchaseEffect(*View(1), false);
    EXPECT_EQ(EffectInstances(), 2u);
    std::vector<SkillOneShotEffects*> effects;
    View(1)->Object().GetComponentsInChildren(effects, engine::Include::Inactive);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_TRUE(effects[0]->IsPlaying());
    EXPECT_EQ(&View(1)->Object().Child(View(1)->Object().ChildCount() - 1), &effects[0]->Object());

    Frames(20); // both are done
    Screen().PlayRevealEffect(*View(2));
    Screen().PlayRevealEffect(*View(3));
    EXPECT_EQ(EffectInstances(), 2u);
    EXPECT_NE(View(3)->Object().GetComponentInChildren<SkillOneShotEffects>(), nullptr);
}

} // namespace
