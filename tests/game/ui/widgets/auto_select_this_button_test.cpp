/*
 * Checks how a default control takes the event system's selection, hands it on and listens for
 * navigation. The first fixture makes buttons under a canvas and calls the navigation handler
 * directly; the second puts a button beside an input hub and counts the subscribers of its
 * navigate action. A control takes the selection on a later frame, so the tests step frames before
 * they expect a new one.
 */
#include "../ui_fixture.h"
#include "widgets_fixture.h"

#include <engine/ui/controls/button.h>
#include <game/flow/input/input_listener.h>
#include <game/ui/widgets/auto_select_this_button.h>

namespace {

using game::ui::AutoSelectThisButton;

class AutoSelectTest : public widgets_test::WidgetsTest {
protected:
    /// A button that is its screen's default control, enabled once made.
    engine::SceneObject& DefaultButton(const char* name, bool lowPriority = false) {
        engine::SceneObject& object = Object(name, &canvasObject);
        // Inactive while it is put together, so that hasUnpriority is set before the component is
        // first enabled.
        object.SetActive(false);
        object.AddComponent<engine::Button>();
        object.AddComponent<AutoSelectThisButton>().hasUnpriority = lowPriority;
        object.SetActive(true);
        return object;
    }

    // Calls the handler itself with an empty argument, so no hub or device is needed.
    void Navigate(engine::SceneObject& button) {
        button.GetComponent<AutoSelectThisButton>()->TrySelectThis({});
    }
};

TEST_F(AutoSelectTest, AutoSelectThisButton_SelectsOnTheFrameAfterItIsEnabled) {
    engine::SceneObject& play = DefaultButton("Play");
    EXPECT_EQ(events->SelectedObject(), nullptr);
    Frame();
    EXPECT_EQ(events->SelectedObject(), &play);
}

TEST_F(AutoSelectTest, AutoSelectThisButton_ALowPriorityControlTakesOnlyAnUnusableSelection) {
    engine::SceneObject& other = Object("Other", &canvasObject);
    events->SetSelectedObject(&other);
    engine::SceneObject& back = DefaultButton("Back", true);
    Frames(3);
    EXPECT_EQ(events->SelectedObject(), &other);

    Navigate(back); // a usable control is selected: nothing changes
    Frames(3);
    EXPECT_EQ(events->SelectedObject(), &other);

    // Deactivating this plain object leaves it selected but unusable, which is the state a low
    // priority control may replace.
    other.SetActive(false);
    Navigate(back);
    Frame();
    EXPECT_EQ(events->SelectedObject(), &other); // one frame more for low priority
    Frame();
    EXPECT_EQ(events->SelectedObject(), &back);
}

TEST_F(AutoSelectTest, AutoSelectThisButton_DisablingADefaultControlHandsTheSelectionToAnother) {
    engine::SceneObject& menu = DefaultButton("Menu");
    Frame();
    engine::SceneObject& popup = DefaultButton("Popup");
    Frame();
    EXPECT_EQ(events->SelectedObject(), &popup);

    // Disabling the selected default control clears the selection at once; the menu, still
    // enabled, takes it a frame later.
    popup.SetActive(false);
    EXPECT_EQ(events->SelectedObject(), nullptr);
    Frame();
    EXPECT_EQ(events->SelectedObject(), &menu);
}

// With the game's input hub, whose action asset outlives it.
class AutoSelectWithHubTest : public ui_test::MenuTest {
protected:
    game::flow::InputListener& AddHub() { return *Make("hub").GetComponent<game::flow::InputListener>(); }
};

TEST_F(AutoSelectWithHubTest, AutoSelectThisButton_LetsGoOfNavigationAfterItsHubHasGone) {
    AddEventSystem();
    game::flow::InputListener& hub = AddHub();
    engine::InputAction& navigate = hub.UI().Navigate();
    engine::SceneObject& button = Object("Play");
    button.AddComponent<engine::Button>();
    button.AddComponent<AutoSelectThisButton>();
    EXPECT_EQ(navigate.Performed.Count(), 1u);

    engine::Destroy(hub.Object());
    Frame();
    button.SetActive(false);
    EXPECT_EQ(navigate.Performed.Count(), 0u);

    // The count is read from the action taken from the first hub, so both hubs must share it and
    // enabling must subscribe exactly once.
    AddHub();
    button.SetActive(true);
    EXPECT_EQ(navigate.Performed.Count(), 1u);
}

} // namespace
