// The tooltip's panel: its description and comparison per skill, its size
// under a zoomed tree, the buy button's fit, and what hiding undoes.
#include "tooltip_fixture.h"

#include <engine/scene/transform.h>
#include <engine/ui/layout/layout_element.h>
#include <game/ui/menus/kitchen_ui_manager.h>

namespace {

using engine::Vector3;
using tooltip_test::TooltipTest;

TEST_F(TooltipTest, Description_GetsItsValueOnlyWhenItsTextShowsAPercentage) {
    const engine::SceneObject& comparison = *screen->FindChild("Tooltip/Panel/Comparison");
    const engine::SceneObject& inset = *screen->FindChild("Tooltip/Panel/ComparisonInset");

    // An integer unlock over a base of 0: one level is the whole change. An unlock has no
    // before and after worth showing, so its comparison goes, with the box it is drawn on.
    controller->ShowFor(Rect("Middle"), Node(2), 0, nullptr, false);
    EXPECT_EQ(Shown("Description"), "Hammer blows 100% harder");
    EXPECT_FALSE(comparison.ActiveSelf());
    EXPECT_FALSE(inset.ActiveSelf());
    EXPECT_EQ(Shown("Comparison"), "");

    // Without a "%" the authored value stands, and the comparison comes back.
    controller->ShowFor(Rect("Middle"), Node(3), 0, nullptr, false);
    EXPECT_EQ(Shown("Description"), "Reach 0 further");
    EXPECT_TRUE(comparison.ActiveSelf());
    EXPECT_TRUE(inset.ActiveSelf());
    EXPECT_EQ(Shown("Comparison"), "2 -> 2.5");
}

TEST_F(TooltipTest, Scale_UndoesTheZoomOfItsParentEachFrame) {
    engine::SceneObject& zoomed = Object("Zoomed", screen);
    zoomed.AddComponent<engine::RectTransform>();
    zoomed.Transform().SetLocalScale({2.f, 0.5f, 1.f});
    view->Object().SetParent(&zoomed, false);
    controller->ShowFor(Rect("Middle"), Node(0), 0, nullptr, false);
    Frame();
    const auto scale = [&] { return view->Transform().LocalScale(); };
    EXPECT_FLOAT_EQ(scale().x, 0.625f); // 1.25 / 2
    EXPECT_FLOAT_EQ(scale().y, 2.5f);
    EXPECT_FLOAT_EQ(scale().z, 1.25f);
    zoomed.Transform().SetLocalScale({4.f, 4.f, 1.f});
    Frame();
    EXPECT_FLOAT_EQ(scale().x, 0.3125f);
    EXPECT_FLOAT_EQ(scale().y, 0.3125f);
}

TEST_F(TooltipTest, BuyButton_SpansThePanelWithinItsMarginsOnlyWhileShown) {
    controller->ShowFor(Rect("Middle"), Node(0), 0, nullptr, false);
    view->SetBuyButtonVisible(true);
    const auto* layout = screen->FindChild("Tooltip/Panel/Buy")->GetComponent<engine::LayoutElement>();
    ASSERT_NE(layout, nullptr) << "added on demand";
    EXPECT_FLOAT_EQ(layout->MinWidth(), 100.f - 2.f * 24.f);
    EXPECT_FLOAT_EQ(layout->MinHeight(), 70.f);
    view->SetBuyButtonVisible(false);
    EXPECT_FLOAT_EQ(layout->MinWidth(), -1.f);
    EXPECT_FLOAT_EQ(layout->MinHeight(), -1.f);
}

TEST_F(TooltipTest, BuyButton_GoesWithItsLabelAtTheLastLevelUnlessThePriceIsDrawnOnIt) {
    engine::SceneObject& buy = *screen->FindChild("Tooltip/Panel/Buy");
    // The price on the button: at the last level only the button's face and input go, so that
    // the price can read the max-level text.
    controller->ShowFor(Rect("Middle"), Node(1), 1, nullptr, false);
    view->SetBuyButtonVisible(true);
    EXPECT_TRUE(buy.ActiveSelf());
    EXPECT_EQ(Shown("Buy/Cost"), "Max");

    // The price beside the button: the whole button goes, and comes back with a level to buy.
    MovePriceOffTheBuyButton();
    view->SetBuyButtonVisible(true);
    EXPECT_FALSE(buy.ActiveSelf());
    EXPECT_EQ(Shown("Cost"), "Max");
    controller->ShowFor(Rect("Middle"), Node(0), 0, nullptr, false);
    view->SetBuyButtonVisible(true);
    EXPECT_TRUE(buy.ActiveSelf());
    EXPECT_EQ(Shown("Cost"), "10");
    view->SetBuyButtonVisible(false);
    EXPECT_FALSE(buy.ActiveSelf()) << "not asked for";
}

TEST_F(TooltipTest, UpgradeScreenClosing_HidesAndUndoesAPurchaseFeedbackCutShort) {
    controller->ShowFor(Rect("Middle"), Node(0), 0, nullptr, false);
    engine::Transform& panel = view->Panel()->Transform();
    panel.SetLocalScale(Vector3(1.3f));
    panel.SetLocalEulerAngles({0.f, 0.f, 12.f});
    game::ui::KitchenUIManager::OnUpgradeScreenClosed.Raise();
    EXPECT_FALSE(controller->Visible());
    EXPECT_EQ(panel.LocalScale(), Vector3(1.f));
    EXPECT_EQ(panel.LocalEulerAngles(), Vector3(0.f));
}

} // namespace
