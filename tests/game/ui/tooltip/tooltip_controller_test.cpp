// The tooltip's placer and panel: what it shows for a skill and a level, where
// it sits, and how purchases, the bank, runs and the pause menu change it.
#include "tooltip_fixture.h"
#include <support/log_capture.h>

#include <engine/render/camera.h>
#include <engine/scene/transform.h>
#include <engine/ui/canvas.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/rect_utility.h>
#include <game/flow/run_manager.h>
#include <game/model/progression/purchase_skill.h>
#include <game/ui/menus/pause_menu.h>

namespace {

using tooltip_test::TooltipTest;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(TooltipTest, ShowFor_FillsThePanelAndKeepsItInsideTheScreen) {
    controller->ShowFor(Rect("Middle"), Node(0), 0, nullptr, true);
    EXPECT_TRUE(controller->Visible());
    EXPECT_TRUE(controller->IsShowingItem(Node(0)));
    EXPECT_FALSE(controller->IsShowingItem(Node(1)));
    EXPECT_TRUE(EndsWith(Shown("Title"), " (0/2)"));
    EXPECT_EQ(Shown("Comparison"), "2 -> 2.5");
    EXPECT_EQ(Shown("Buy/Cost"), "10");
    EXPECT_FALSE(view->BuyButtonVisible()) << "a buy button needs a node that asked";

    // Beside the node: its top-left corner plus the offset (6, -6), already in the frame of the
    // show, and kept there.
    const engine::RectTransform& panel = *view->Panel();
    const auto expectBeside = [&](const char* node) {
        const engine::Vector3 nodeTopLeft = Rect(node).WorldCorners()[1];
        EXPECT_FLOAT_EQ(panel.WorldCorners()[1].x, nodeTopLeft.x + 6.f);
        EXPECT_FLOAT_EQ(panel.WorldCorners()[1].y, nodeTopLeft.y - 6.f);
    };
    expectBeside("Middle");
    Frame();
    expectBeside("Middle");

    // The latest target wins at once; at the right edge the panel keeps 16 pixels inside.
    controller->ShowFor(Rect("Edge"), Node(1), 0, nullptr, true);
    EXPECT_FLOAT_EQ(panel.WorldCorners()[2].x, 400.f - 16.f);
    EXPECT_EQ(Shown("Comparison"), "3 -> 4");
    EXPECT_EQ(Shown("Buy/Cost"), "3");
    // Only the latest target is followed: moving the earlier one moves nothing.
    const engine::Vector3 atEdge = panel.WorldCorners()[1];
    Rect("Middle").SetAnchoredPosition({-120.f, 40.f});
    Frames(2);
    EXPECT_EQ(panel.WorldCorners()[1], atEdge);

    controller->Hide();
    EXPECT_FALSE(controller->Visible());
    EXPECT_FALSE(controller->IsShowingItem(Node(1)));
    Rect("Edge").SetAnchoredPosition({-150.f, 0.f});
    Rect("Middle").SetAnchoredPosition({60.f, -40.f});
    Frames(2);
    EXPECT_EQ(panel.WorldCorners()[1], atEdge) << "a hidden tooltip follows nothing";
}

TEST_F(TooltipTest, Placement_GoesThroughTheCameraOfACanvasDrawnInTheWorld) {
    // The controller sits outside the canvas; the canvas is seen through a camera whose world
    // origin is the middle of the screen, one unit a pixel.
    engine::SceneObject& eye = Object("Camera");
    eye.Transform().SetPosition({0.f, 0.f, -10.f});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(150.f);
    auto& canvas = *screen->GetComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::CanvasRenderMode::WorldSpace);
    canvas.SetWorldCamera(&camera);
    screen->Transform().SetPosition({0.f, 0.f, 0.f});
    Frame();

    const auto onScreen = [&](const engine::Vector3& world) {
        return engine::RectUtility::WorldToScreenPoint(&camera, world);
    };
    controller->ShowFor(Rect("Middle"), Node(0), 0, nullptr, true);
    const engine::Vector2 nodeTopLeft = onScreen(Rect("Middle").WorldCorners()[1]);
    ASSERT_FLOAT_EQ(nodeTopLeft.x, 180.f);
    ASSERT_FLOAT_EQ(nodeTopLeft.y, 170.f);
    for (int frame = 0; frame < 2; ++frame) {
        const engine::Vector2 panelTopLeft = onScreen(view->Panel()->WorldCorners()[1]);
        EXPECT_FLOAT_EQ(panelTopLeft.x, 186.f);
        EXPECT_FLOAT_EQ(panelTopLeft.y, 164.f);
        Frame();
    }
    controller->ShowFor(Rect("Edge"), Node(1), 0, nullptr, true);
    Frame();
    EXPECT_FLOAT_EQ(onScreen(view->Panel()->WorldCorners()[2]).x, 400.f - 16.f);
}

TEST_F(TooltipTest, LastLevel_ShowsTheMaxLevelTextWithoutArrowOrBuyButton) {
    controller->ShowFor(Rect("Middle"), Node(1), 1, nullptr, true);
    view->SetBuyButtonVisible(true);
    EXPECT_TRUE(view->MaxLevel());
    EXPECT_EQ(Shown("Title").find('('), std::string::npos) << "one level: no level in brackets";
    EXPECT_EQ(Shown("Comparison"), "3");
    EXPECT_FALSE(screen->FindChild("Tooltip/Panel/Buy/Icon")->ActiveSelf());
    EXPECT_FALSE(screen->FindChild("Tooltip/Panel/Buy")->GetComponent<engine::Button>()->Enabled());
}

TEST_F(TooltipTest, Bank_ChangesOfThePricedResourceRecolourThePriceAtOnce) {
    controller->ShowFor(Rect("Middle"), Node(0), 0, nullptr, false);
    EXPECT_FALSE(view->Affordable());
    EXPECT_EQ(CostColor(), engine::Color(1.f, 0.f, 0.f, 1.f));
    Give("marks", 100);
    EXPECT_FALSE(view->Affordable()) << "another resource";
    Give("gold", 10);
    EXPECT_TRUE(view->Affordable());
    EXPECT_EQ(CostColor(), engine::Color(1.f, 0.8431373f, 0.f, 1.f));

    // With the buy button the price is white and the button's tint tells.
    view->SetBuyButtonVisible(true);
    const auto* background = screen->FindChild("Tooltip/Panel/Buy")->GetComponent<engine::Image>();
    EXPECT_TRUE(background->Enabled());
    EXPECT_EQ(background->GetColor(), engine::Color(0.45f, 1.f, 0.45f, 1.f));
    EXPECT_EQ(CostColor(), engine::Color(1.f, 1.f, 1.f, 1.f));
    Give("gold", 9);
    EXPECT_EQ(background->GetColor(), engine::Color(1.f, 0.4f, 0.4f, 1.f));
}

TEST_F(TooltipTest, Purchase_ShowsTheNewLevelOfTheShownSkill) {
    Give("gold", 100);
    controller->ShowFor(Rect("Middle"), Node(0), 0, nullptr, false);
    ASSERT_TRUE(game::model::PurchaseSkill::TryPurchaseSkill(Node(0), save->data.skillLevels));
    EXPECT_TRUE(EndsWith(Shown("Title"), " (1/2)"));
    EXPECT_EQ(Shown("Buy/Cost"), "25");
    // The stats manager comes first on the screen, as in the game, and has reloaded.
    EXPECT_EQ(Shown("Comparison"), "2.5 -> 3");
    ASSERT_TRUE(game::model::PurchaseSkill::TryPurchaseSkill(Node(0), save->data.skillLevels));
    EXPECT_TRUE(view->MaxLevel());
}

TEST_F(TooltipTest, Run_HidesTheTooltipAndRefusesItUntilTheRunEnds) {
    controller->ShowFor(Rect("Middle"), Node(0), 0, nullptr, false);
    game::flow::RunManager::OnRunStarted.Raise();
    EXPECT_FALSE(controller->Visible());
    controller->ShowFor(Rect("Middle"), Node(0), 0, nullptr, false);
    EXPECT_FALSE(controller->Visible());
    game::flow::RunManager::OnRunEnded.Raise();
    controller->ShowFor(Rect("Middle"), Node(0), 0, nullptr, false);
    EXPECT_TRUE(controller->Visible());
}

TEST_F(TooltipTest, IsTooltipObject_TheTooltipAndWhatLiesUnderIt) {
    EXPECT_TRUE(controller->IsTooltipObject(screen->FindChild("Tooltip/Panel/Buy")));
    EXPECT_TRUE(controller->IsTooltipObject(screen->FindChild("Tooltip")));
    EXPECT_FALSE(controller->IsTooltipObject(screen->FindChild("Middle")));
    EXPECT_FALSE(controller->IsTooltipObject(nullptr));
}

TEST_F(TooltipTest, PauseMenu_ClosingHidesTheTooltip) {
    testing_support::LogCapture log; // the menu warns that it has no input hub
    auto& menu = Object("Pause").AddComponent<game::ui::PauseMenu>();
    menu.SetEnabled(true);
    controller->ShowFor(Rect("Middle"), Node(0), 0, nullptr, false);
    menu.SetEnabled(false);
    EXPECT_FALSE(controller->Visible());
}

TEST_F(TooltipTest, SecondController_DestroysItsOwnObject) {
    engine::SceneObject& second = Object("Second");
    const engine::Ref<engine::SceneObject> secondRef(&second);
    second.AddComponent<game::ui::TooltipController>();
    Frame();
    EXPECT_EQ(game::ui::TooltipController::Instance(), controller);
    EXPECT_FALSE(secondRef.IsAlive());
}

} // namespace
