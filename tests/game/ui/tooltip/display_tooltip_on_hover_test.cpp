// When a skill node's tooltip shows and hides, driven as a player drives it:
// the mouse and the keyboard through the event system and the game's actions.
#include <vector>

#include "tooltip_fixture.h"

#include <engine/core/time.h>
#include <engine/input/input_action_asset.h>
#include <engine/input/input_system.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/events/ui_input_module.h>
#include <game/progression/skill_tree/skill_view.h>
#include <game/ui/tooltip/display_tooltip_on_hover.h>

namespace {

using engine::Vector2;
using game::ui::DisplayTooltipOnHover;
using game::ui::SkillSelectionSource;
using Sources = std::vector<SkillSelectionSource>;

class TooltipTriggerTest : public tooltip_test::TooltipTest {
protected:
    static constexpr engine::DeviceId KEYBOARD = 1, MOUSE = 2;

    TooltipTriggerTest() {
        engine::SceneObject& eventsObject = Object("Events");
        events = &eventsObject.AddComponent<engine::EventSystem>();
        eventsObject.AddComponent<engine::UiInputModule>().SetActionAsset(
            library.FindAsset<engine::InputActionAsset>("input/game"));
        // The root has a level left and its child is open: both nodes show.
        save->data.skillLevels = {1, 0, 0, 0};
        root = &MakeNode(0, {-100.f, 0.f});   // centred at (100, 150) on the screen
        child = &MakeNode(1, {-100.f, 90.f}); // straight above it
        DisplayTooltipOnHover::OnSkillSelected.Add(
            *events,
            [this](engine::RectTransform&, SkillSelectionSource source) { sources.push_back(source); });
        DisplayTooltipOnHover::OnSkillHovered.Add(*events, [this](engine::RectTransform&) { ++hovers; });
        Frame();
    }

    engine::SceneObject& MakeNode(int index, Vector2 at) {
        engine::SceneObject& node =
            engine::Instantiate(*library.FindTemplate("node"), engine::Placement::Under(screen->Transform()));
        node.GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
        node.GetComponent<game::progression::SkillView>()->SetView({Node(index), save->data.skillLevels});
        return node;
    }

    void MouseTo(Vector2 at) {
        engine::InputSystem::Current().Inject(engine::MouseMoved{MOUSE, at, {1.f, 0.f}});
        Frame();
    }
    void Click(Vector2 at) {
        engine::InputSystem& input = engine::InputSystem::Current();
        input.Inject(engine::MouseMoved{MOUSE, at, {1.f, 0.f}});
        input.Inject(engine::MouseButtonChanged{MOUSE, engine::MouseButton::Left, true, at});
        Frame();
        input.Inject(engine::MouseButtonChanged{MOUSE, engine::MouseButton::Left, false, at});
        Frame();
    }
    void Press(engine::Key key) {
        engine::InputSystem& input = engine::InputSystem::Current();
        input.Inject(engine::KeyChanged{KEYBOARD, key, true});
        Frame();
        input.Inject(engine::KeyChanged{KEYBOARD, key, false});
        Frame();
    }
    /// The screen point on the tooltip's buy button, off the node.
    Vector2 OnBuyButton() const {
        const engine::Vector3 low =
            screen->FindChild("Tooltip/Panel/Buy")->GetComponent<engine::RectTransform>()->WorldCorners()[0];
        return {low.x + 95.f, low.y + 5.f};
    }

    engine::EventSystem* events = nullptr;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* child = nullptr;
    Sources sources;
    int hovers = 0;
};

TEST_F(TooltipTriggerTest, Navigation_ShowsAfterTheDelayInRealTimeAndMovesWithTheSelection) {
    engine::Time::SetScale(0.f); // the screen works while the game is paused
    events->SetSelectedObject(root);
    EXPECT_EQ(sources, Sources{SkillSelectionSource::Navigation});
    Frames(7); // 0.117 s
    EXPECT_FALSE(controller->Visible());
    Frame(); // 0.133 s, past the 0.12 s delay
    EXPECT_TRUE(controller->IsShowingItem(Node(0)));
    EXPECT_TRUE(view->BuyButtonVisible());

    // Up moves the selection to the child: the root's tooltip goes at once, the child's waits.
    sources.clear();
    Press(engine::Key::UpArrow);
    ASSERT_EQ(events->SelectedObject(), child);
    EXPECT_EQ(sources, Sources{SkillSelectionSource::Navigation});
    EXPECT_FALSE(controller->Visible());
    Frames(8);
    EXPECT_TRUE(controller->IsShowingItem(Node(1)));
    engine::Time::SetScale(1.f);
}

TEST_F(TooltipTriggerTest, Mouse_HoverShowsNothingAndAClickShowsTheTooltipWithoutBuying) {
    Give("gold", 100);
    MouseTo({100.f, 150.f});
    Frames(20);
    EXPECT_FALSE(controller->Visible());
    EXPECT_EQ(hovers, 0);
    EXPECT_TRUE(sources.empty());

    Click({100.f, 150.f});
    EXPECT_TRUE(controller->IsShowingItem(Node(0)));
    EXPECT_TRUE(view->BuyButtonVisible());
    EXPECT_EQ(save->data.skillLevels[0], 1) << "a click opens the tooltip; its buy button buys";
    ASSERT_FALSE(sources.empty());
    for (const SkillSelectionSource source : sources)
        EXPECT_EQ(source, SkillSelectionSource::TouchPointer);

    Frames(2);
    MouseTo({300.f, 40.f});
    EXPECT_TRUE(controller->Visible()) << "leaving the node keeps a clicked tooltip";
    Click({300.f, 40.f}); // on nothing: the node loses the selection
    EXPECT_FALSE(controller->Visible());
}

TEST_F(TooltipTriggerTest, BuyButton_KeepsTheTooltipAndShowsTheNewLevelOnTheSelectedNode) {
    Give("gold", 100);
    Click({100.f, 150.f});
    Frames(2); // placed beside the node
    sources.clear();
    Click(OnBuyButton());
    EXPECT_EQ(save->data.skillLevels[0], 2);
    EXPECT_EQ(events->SelectedObject(), root);
    EXPECT_TRUE(controller->IsShowingItem(Node(0)));
    EXPECT_EQ(view->Level(), 2);
    EXPECT_TRUE(Shown("Title").ends_with(" (2/2)"));
    EXPECT_FALSE(screen->FindChild("Tooltip/Panel/Buy")->GetComponent<engine::Button>()->Enabled())
        << "the last level hides the buy button";
    // Selected again by code, then shown as a pointer selection.
    EXPECT_EQ(sources, (Sources{SkillSelectionSource::Navigation, SkillSelectionSource::TouchPointer}));
}

TEST_F(TooltipTriggerTest, BuyButton_ThatBuysTheLastLevelTakesItselfAway) {
    MovePriceOffTheBuyButton(); // as the game lays the tooltip out
    Give("gold", 100);
    Click({100.f, 150.f});
    Frames(2);
    const engine::SceneObject& buy = *screen->FindChild("Tooltip/Panel/Buy");
    ASSERT_TRUE(buy.ActiveInHierarchy());
    Click(OnBuyButton());
    EXPECT_EQ(save->data.skillLevels[0], 2);
    EXPECT_FALSE(buy.ActiveSelf()) << "the button, its label with it, goes inside its own click";
    EXPECT_TRUE(controller->IsShowingItem(Node(0)));
    EXPECT_EQ(Shown("Cost"), "Max");
    Frames(2);
    EXPECT_EQ(events->SelectedObject(), root);
}

} // namespace
