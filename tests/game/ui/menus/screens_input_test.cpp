// The screens with the game's input hub: the kitchen's counter switches it,
// the pause action reaches the menu and the dialogs, and the open menu holds
// the cook's controls.
#include "screens_fixture.h"

#include <engine/core/time.h>
#include <engine/input/input_system.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/controls/dropdown.h>
#include <game/flow/input/input_listener.h>
#include <game/ui/menus/kitchen_ui_manager.h>
#include <game/ui/menus/pause_menu.h>

namespace {

using game::flow::InputListener;
using game::ui::PauseMenu;

// Each test here starts with the hub object already made. Menus, dialogs and the kitchen are made
// in the test body, after it, so they find a hub when they come up.
class ScreensInput : public screens_testing::ScreensTest {
protected:
    // Load has to come first: Make looks templates up through library, which stays null until Load
    // sets it.
    ScreensInput() {
        Load("tests/game/ui/menus/fixtures");
        hub = Make("hub").GetComponent<InputListener>();
    }

    // One full stroke, with a frame for the key going down and another for it coming up. The key
    // is up again when the call returns, so a second Press of the same key counts as a new press.
    void Press(engine::Key key) {
        engine::InputSystem::Current().Inject(engine::KeyChanged{1, key, true});
        Frame();
        engine::InputSystem::Current().Inject(engine::KeyChanged{1, key, false});
        Frame();
    }
    // Reads the cook's action map, which is switched apart from the hub itself: with the pause
    // menu open this is false while hub->Enabled() stays true.
    bool PlayerMapOn() { return hub->Player().ActionMap().Enabled(); }

    InputListener* hub = nullptr;
};

TEST_F(ScreensInput, KitchenCounter_HoldsTheHubOffWhileAnyReasonRemains) {
    engine::SceneObject& kitchen = Make("kitchen");
    auto& manager = *kitchen.GetComponent<game::ui::KitchenUIManager>();
    Frames(4);
    ASSERT_TRUE(hub->Enabled());

    // Two reasons overlap from here on: the popup, then the upgrades panel. Closing the panel
    // still leaves the popup, so the hub comes back only with the last one. The checks follow the
    // switches without a frame between, so the hub has to change within the calls.
    Child(kitchen, "Popup").SetActive(true);
    manager.ToggleUpgradesPanel();
    EXPECT_FALSE(hub->Enabled());
    Frames(4);
    manager.ToggleUpgradesPanel();
    EXPECT_FALSE(hub->Enabled()); // the popup still holds it
    Child(kitchen, "Popup").SetActive(false);
    EXPECT_TRUE(hub->Enabled());
}

TEST_F(ScreensInput, PauseAction_TogglesTheMenuWhichHoldsTheCooksControls) {
    engine::SceneObject& scene = Make("pause");
    Frames(4);
    Press(engine::Key::Escape);
    EXPECT_TRUE(PauseMenu::IsOpenNow());
    // Scaled time stands still from here, so the second Escape has to be handled in frames where
    // it does not advance.
    EXPECT_EQ(engine::Time::Scale(), 0.f);
    EXPECT_FALSE(PlayerMapOn());
    EXPECT_TRUE(hub->Enabled()); // only the cook's map is off: the menus still hear their keys

    Press(engine::Key::Escape);
    EXPECT_FALSE(PauseMenu::IsOpenNow());
    EXPECT_EQ(engine::Time::Scale(), 1.f);
    EXPECT_TRUE(PlayerMapOn());

    // A menu gone while open gives back nothing more than its panel did.
    Press(engine::Key::Escape);
    engine::Destroy(scene);
    Frame();
    EXPECT_TRUE(PlayerMapOn());
}

// The menu and the dialog are separate objects here, and one Escape reaches both: the count goes
// to 1 and the menu opens. With the dialog switched off, the next press only closes the menu.
TEST_F(ScreensInput, CancelOnBack_PressesTheDialogsButtonWhileTheMenuKeepsItsOwnRules) {
    Make("pause");
    engine::SceneObject& dialog = Make("dialog");
    int cancelled = 0;
    Child(dialog, "No").GetComponent<engine::Button>()->OnClick.Add(dialog, [&cancelled] { ++cancelled; });
    Frames(4);

    Press(engine::Key::Escape);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(PauseMenu::IsOpenNow());

    dialog.SetActive(false);
    Press(engine::Key::Escape);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(PauseMenu::IsOpenNow());
}

// The dialog sits below the menu's own panel here, so a press goes to one of them and not to both.
// The first Escape opens the menu, the second only presses Back, the third closes the menu.
TEST_F(ScreensInput, CancelOnBack_ADialogInsideTheMenuTakesThePressAndTheMenuStaysOpen) {
    engine::SceneObject& scene = Make("pause_with_dialog");
    engine::SceneObject& dialog = Child(scene, "Panel/Dialog");
    int cancelled = 0;
    Child(dialog, "Back").GetComponent<engine::Button>()->OnClick.Add(dialog, [&] {
        ++cancelled;
        // The handler hides the dialog itself; with the dialog gone, the third press is the menu's
        // again.
        dialog.SetActive(false);
    });
    Frames(4);
    Press(engine::Key::Escape);
    ASSERT_TRUE(PauseMenu::IsOpenNow());
    dialog.SetActive(true);

    Press(engine::Key::Escape); // back from the dialog to the menu
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(PauseMenu::IsOpenNow());
    EXPECT_FALSE(dialog.ActiveSelf());
    Press(engine::Key::Escape); // and out of the menu
    EXPECT_FALSE(PauseMenu::IsOpenNow());
}

TEST_F(ScreensInput, CancelOnBack_AnOpenListTakesThePressBeforeTheDialog) {
    engine::SceneObject& dialog = Make("dialog_with_list");
    int cancelled = 0;
    Child(dialog, "No").GetComponent<engine::Button>()->OnClick.Add(dialog, [&cancelled] { ++cancelled; });
    auto& list = *Child(dialog, "Mode").GetComponent<engine::Dropdown>();
    Frames(2);
    list.Show();
    ASSERT_TRUE(list.IsExpanded());

    Press(engine::Key::Escape); // the list closes, the dialog stays
    EXPECT_FALSE(list.IsExpanded());
    EXPECT_EQ(cancelled, 0);
    Press(engine::Key::Escape); // and then the dialog answers
    EXPECT_EQ(cancelled, 1);
}

TEST_F(ScreensInput, CancelOnBack_LetsGoOfTheBackActionAfterItsHubHasGone) {
    // The reference is used long after the hub's object is destroyed, so the test relies on the
    // action outliving that hub and serving the next one too.
    engine::InputAction& back = hub->UI().Pause();
    // Other listeners may sit on the action, so counts are compared with a fresh baseline at each
    // step and never with a fixed number.
    const std::size_t alone = back.Performed.Count();
    engine::SceneObject& dialog = Make("dialog");
    EXPECT_EQ(back.Performed.Count(), alone + 1);

    engine::Destroy(hub->Object());
    Frame();
    const std::size_t withoutHub = back.Performed.Count();
    dialog.SetActive(false);
    EXPECT_EQ(back.Performed.Count(), withoutHub - 1);

    // The new component is not stored: hub still points at the destroyed one, so nothing below may
    // go through it.
    Make("hub");
    const std::size_t withNewHub = back.Performed.Count();
    dialog.SetActive(true);
    EXPECT_EQ(back.Performed.Count(), withNewHub + 1); // listening once, not twice
}

} // namespace
