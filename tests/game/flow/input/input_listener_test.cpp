// The input hub: gameplay events from the game's own action asset, the control
// scheme, aim, on-screen controls and switching input off.
#include "hub_fixture.h"
#include <support/log_capture.h>

#include <engine/input/input_action_asset.h>
#include <engine/input/player_input.h>
#include <game/flow/input/input_cache_extensions.h>
#include <game/flow/input/keyboard_keys_to_integer.h>

namespace flow_test {
namespace {

using Strings = std::vector<std::string>;
using engine::GamepadButton;
using engine::GamepadFamily;
using engine::Key;

TEST_F(HubTest, InputListener_TurnsThePlayersActionsIntoEvents) {
    Key(Key::W, true);
    Key(Key::W, false);
    MouseButton(engine::MouseButton::Left, true);
    MouseButton(engine::MouseButton::Left, false);
    // This click is at the same 10,10 as the left one, so no second Aim is expected in the list.
    MouseButton(engine::MouseButton::Right, true);
    Key(Key::E, true);
    Key(Key::E, false);
    EXPECT_EQ(journal->Take(), (Strings{"Move 0,1", "Move 0,0", "Aim 10,10", "Fire", "Fire up", "AltFire",
                                        "Interact", "Interact up"}));
    EXPECT_EQ(InputListener::Instance(), &hub);
}

TEST_F(HubTest, InputListener_FollowsTheDeviceInUse) {
    EXPECT_EQ(hub.CurrentControlScheme(), Scheme::KeyboardAndMouse);
    AddPad();
    PadButton(GamepadButton::West, true);
    // A second button on the same pad raises nothing, as the scheme is already 2.
    PadButton(GamepadButton::North, true);
    Key(Key::Space, true);
    hub.SetCurrentControlScheme(Scheme::Touchscreen); // raises nothing
    PadButton(GamepadButton::North, false);
    PadButton(GamepadButton::North, true);
    EXPECT_EQ(journal->Take(), (Strings{"Scheme 2", "Scheme 0", "Scheme 2"}));

    hub.SetControlScheme(Scheme::KeyboardOnly);
    // Setting the scheme that is already in force is silent, hence a single "Scheme 4" for two
    // calls.
    hub.SetControlScheme(Scheme::KeyboardOnly);
    EXPECT_EQ(journal->Take(), (Strings{"Scheme 4"}));
}

struct PadCase {
    GamepadFamily family;
    const char* name;
    Scheme expected;
};

class PadKindTest : public HubTest, public testing::WithParamInterface<PadCase> {};

// The family is enough by itself: the first pad's name says nothing of its kind. For a generic
// family the name decides, and its case counts, so the all lower-case name ends up with the Xbox
// scheme.
TEST_P(PadKindTest, InputListener_TellsPlayStationPadsByClassOrMakersName) {
    AddPad(GetParam().family, GetParam().name);
    PadButton(GamepadButton::South, true);
    EXPECT_EQ(hub.CurrentControlScheme(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pads, PadKindTest,
    testing::Values(PadCase{GamepadFamily::PlayStation, "Wireless Controller", Scheme::PlaystationController},
                    PadCase{GamepadFamily::Generic, "Sony Computer Entertainment Pad",
                            Scheme::PlaystationController},
                    PadCase{GamepadFamily::Generic, "PlayStation 5 Pad", Scheme::PlaystationController},
                    PadCase{GamepadFamily::Generic, "sony playstation", Scheme::XboxController},
                    PadCase{GamepadFamily::Xbox, "Xbox Pad", Scheme::XboxController}));

TEST_F(HubTest, InputListener_AimSaysWhetherAStickSentItBeforeListenersHearIt) {
    AddPad();
    RightStick({1.f, 0.f});
    MouseTo({40.f, 30.f});
    hub.ExternalAim({0.005f, 0.005f}); // 0.00005 squared: below the threshold
    // The squared length is 0.0002, above the threshold, so this one counts as aiming. The weaker
    // push before it did not, yet it had already claimed touch: the claim needs just a value other
    // than zero. In each pair the scheme is announced before the aim, so listeners to the aim
    // already find the new scheme.
    hub.ExternalAim({0.01f, 0.01f});
    EXPECT_EQ(journal->Take(), (Strings{"Scheme 2", "Aim 1,0 stick aiming", "Scheme 0", "Aim 40,30",
                                        "Scheme 5", "Aim 0.005,0.005 stick", "Aim 0.01,0.01 stick aiming"}));
}

TEST_F(HubTest, InputListener_AStickAtRestStillSaysAStickSentIt) {
    AddPad();
    RightStick({0.f, 1.f});
    RightStick({0.f, 0.05f}); // inside the dead zone: at rest
    RightStick({0.f, -1.f});
    game::flow::InputCacheExtensions::Disable(hub.Player()); // lets go of the stick: canceled with zero
    // A zero from the on-screen stick is passed on and marked as a stick's, but the scheme stays
    // with the pad, so no "Scheme 5" follows.
    hub.ExternalAim({0.f, 0.f});
    EXPECT_EQ(journal->Take(), (Strings{"Scheme 2", "Aim 0,1 stick aiming", "Aim 0,0 stick",
                                        "Aim 0,-1 stick aiming", "Aim 0,0 stick", "Aim 0,0 stick"}));
}

// An on-screen stick publishes zero when it is let go or switched off, and the touch controls
// are switched off when the scheme leaves touch: a zero that claimed touch would bring them back.
TEST_F(HubTest, InputListener_OnlyAStickThatIsPushedClaimsTouch) {
    MouseTo({40.f, 30.f});
    // Drops the mouse's own aim, so that the list below holds nothing but the two zeros.
    journal->Take();
    hub.ExternalMove({0.f, 0.f});
    hub.ExternalAim({0.f, 0.f});
    EXPECT_EQ(hub.CurrentControlScheme(), Scheme::KeyboardAndMouse);
    // The zeros still reach the listeners, who need them to stop moving and aiming; only the
    // change of scheme is held back.
    EXPECT_EQ(journal->Take(), (Strings{"Move 0,0", "Aim 0,0 stick"}));

    hub.ExternalMove({0.f, 1.f});
    EXPECT_EQ(hub.CurrentControlScheme(), Scheme::Touchscreen);
    // The mouse takes the scheme back from touch. The zero that follows is what a stick sends when
    // its controls are switched off, and it must not undo this.
    MouseTo({50.f, 30.f});
    hub.ExternalAim({0.f, 0.f});
    EXPECT_EQ(hub.CurrentControlScheme(), Scheme::KeyboardAndMouse);
}

TEST_F(HubTest, InputListener_TouchesOnAHeldOnScreenControlDoNotAim) {
    // If the count could fall to -1, the registration below would bring it to 0, and the touch
    // would aim although a control is held.
    hub.UnregisterExternalTouchPointer(); // at 0 it stays 0
    hub.RegisterExternalTouchPointer();
    Touch({100.f, 50.f});
    // The touch still selects the touch scheme; only its aim is withheld.
    EXPECT_EQ(journal->Take(), (Strings{"Scheme 5"}));

    hub.UnregisterExternalTouchPointer();
    Touch({120.f, 60.f});
    // The count is back at 0, so the touch aims. The scheme was touch already and is not announced
    // again.
    EXPECT_EQ(journal->Take(), (Strings{"Aim 120,60"}));
}

TEST_F(HubTest, InputListener_OnScreenControlsActAsTheActions) {
    hub.ExternalMove({0.f, -1.f});
    EXPECT_TRUE(hub.TryInvokeExternalAction(game::flow::ExternalPlayerInputAction::Fire,
                                            game::flow::ExternalPlayerInputPhase::Started));
    // A canceled phase is passed on even though no start came before it.
    EXPECT_TRUE(hub.TryInvokeExternalAction(game::flow::ExternalPlayerInputAction::AltFire,
                                            game::flow::ExternalPlayerInputPhase::Canceled));
    // The value 3 matches no action the hub handles, so the call returns false and adds nothing to
    // the journal.
    EXPECT_FALSE(hub.TryInvokeExternalAction(static_cast<game::flow::ExternalPlayerInputAction>(3),
                                             game::flow::ExternalPlayerInputPhase::Started));
    hub.ExternalOnInteractStarted();
    EXPECT_EQ(journal->Take(), (Strings{"Scheme 5", "Move 0,-1", "Fire", "AltFire up", "Interact"}));

    hub.SetEnabled(false);
    // Throws away whatever switching off has raised, so the last check covers just the calls made
    // while the hub is off.
    journal->Take();
    EXPECT_FALSE(hub.TryInvokeExternalAction(game::flow::ExternalPlayerInputAction::Fire,
                                             game::flow::ExternalPlayerInputPhase::Started));
    hub.ExternalMove({1.f, 0.f});
    hub.ExternalAim({1.f, 0.f});
    // Even letting go is dropped while the hub is off.
    hub.ExternalOnInteractCanceled();
    EXPECT_TRUE(journal->Take().empty());
}

TEST_F(HubTest, InputListener_OffLetsGoOfAHeldInteractionAndKeepsTheMapsOn) {
    AddPad();
    RightStick({0.f, 1.f});
    Key(Key::E, true);
    Key(Key::D, true);
    journal->Take();

    int pauses = 0;
    // Counts presses of the UI's pause action, which shows below that its map keeps working while
    // the hub is off.
    hub.UI().Pause().Started.Add(*journal, [&pauses](const engine::InputActionContext&) { ++pauses; });
    hub.SetEnabled(false);
    // The held E and D are let go by the hub itself, so a listener is not left walking or
    // interacting when the real releases go unheard.
    EXPECT_EQ(journal->Take(), (Strings{"Interact up", "Move 0,0"}));
    // The stick is still pushed to 0,1, but the hub no longer reports an aim and sends no Aim
    // event for it.
    EXPECT_FALSE(hub.HasDirectionalAimInput());

    Key(Key::E, false);
    Key(Key::D, false);
    // W goes down while the actions are off and stays down until after they are switched on again,
    // which sets up the last check.
    Key(Key::W, true);
    Key(Key::Escape, true);
    PadButton(GamepadButton::North, true);
    EXPECT_EQ(journal->Take(), (Strings{"Scheme 2"})); // detection goes on, the actions are off
    EXPECT_EQ(pauses, 1);

    // Back on, the cook walks the way held now, though that key went down while the input was off.
    hub.SetEnabled(true);
    // The walk comes before "Scheme 0" in the list, so it was taken from the key already held. The
    // release then counts as use of the keyboard, which moves the scheme from 2 to 0, and ends the
    // walk.
    Key(Key::W, false);
    EXPECT_EQ(journal->Take(), (Strings{"Move 0,1", "Scheme 0", "Move 0,0"}));
}

TEST_F(HubTest, InputCacheExtensions_SwitchTheCachedMap) {
    Key(Key::D, true);
    // D is still down here, so switching the map off cancels the move, and the listeners get a
    // zero.
    game::flow::InputCacheExtensions::Disable(hub.Player());
    EXPECT_FALSE(hub.Player().ActionMap().Enabled());
    EXPECT_EQ(journal->Take(), (Strings{"Move 1,0", "Move 0,0"}));

    game::flow::InputCacheExtensions::Enable(hub.Player());
    // No key is pressed anew: the frame after the map is switched on raises the move again from
    // the D that is still held.
    Frame();
    EXPECT_EQ(journal->Take(), (Strings{"Move 1,0"}));
}

TEST_F(HubTest, InputListener_TheFirstHubStays) {
    engine::SceneObject& second = Spawn("hub");
    Frame();
    // The second hub removes its component and leaves the first as the instance.
    EXPECT_EQ(second.GetComponent<InputListener>(), nullptr);
    EXPECT_EQ(InputListener::Instance(), &hub);

    engine::Destroy(hubObject);
    Frame();
    // With the first hub destroyed nothing takes its place, as the second object has lost its
    // component.
    EXPECT_FALSE(InputListener::HasInstance());
}

TEST_F(HubTest, InputListener_ANewScenesHubStartsFromTheDeviceUsedLast) {
    AddPad();
    PadButton(GamepadButton::South, true);
    engine::Destroy(hubObject);
    Frame();
    engine::SceneObject& next = Spawn("hub");
    Frame();
    // No device is touched after the new hub appears, so its scheme has to come from a record that
    // outlived the old hub.
    const InputListener* nextHub = next.GetComponent<InputListener>();
    // Also shows that the destroyed hub gave up its place, or the new one would have removed
    // itself as a duplicate.
    ASSERT_NE(nextHub, nullptr);
    EXPECT_EQ(nextHub->CurrentControlScheme(), Scheme::XboxController);
}

TEST_F(FlowTest, InputListener_WithoutThePlayerInputLogsAndStaysOff) {
    // Has to exist before the component is added, because the error is logged during AddComponent.
    testing_support::LogCapture log;
    InputListener& hub = Object("Hub").AddComponent<InputListener>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "needs a PlayerInput"));
    EXPECT_FALSE(hub.Enabled());
    EXPECT_FALSE(hub.TryInvokeExternalAction(game::flow::ExternalPlayerInputAction::Fire,
                                             game::flow::ExternalPlayerInputPhase::Started));
}

TEST_F(HubTest, KeyboardKeysToInteger_GivesTheFirstHeldKeysIndex) {
    std::vector<int> tabs;
    std::vector<float> steps;
    hub.UI().SelectTab().Performed.Add(
        *journal, [&tabs](const engine::InputActionContext& c) { tabs.push_back(c.ReadInt()); });
    auto& changeTab = hub.UI().ActionMap().FindAction("ChangeTab");
    changeTab.Performed.Add(
        *journal, [&steps](const engine::InputActionContext& c) { steps.push_back(c.ReadFloat()); });

    // The value is the index of the first held key in the order 1 to 9, then 0. Key 8 gives 7;
    // adding 4 gives 3, as it comes earlier; letting go of 4 gives 7 again, since 8 is still down.
    Key(Key::Digit8, true);
    Key(Key::Digit4, true);
    Key(Key::Digit4, false);
    Key(Key::Digit8, false);
    // With no key held the action ends without a further value, so the next entry is the 9 of key
    // 0.
    EXPECT_FALSE(hub.UI().SelectTab().IsInProgress());
    Key(Key::Digit0, true);
    EXPECT_EQ(tabs, (std::vector<int>{7, 3, 7, 9}));

    // Its text reads the keys from 1 to 0, as they lie on the keyboard.
    std::vector<engine::InputControl> parts;
    using enum engine::Key;
    for (engine::Key key : {Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0})
        parts.push_back(engine::InputControl::Of(key));
    EXPECT_EQ(game::flow::KeyboardKeysToInteger::DisplayText(parts),
              "Digit2+Digit3+Digit4+Digit5+Digit6+Digit7+Digit8+Digit9+Digit0+Digit1");
    EXPECT_EQ(game::flow::KeyboardKeysToInteger::DisplayText({}), "");

    Key(Key::Q, true);
    Key(Key::Q, false);
    AddPad();
    PadButton(GamepadButton::RightShoulder, true);
    // Q steps back and the right shoulder button steps forward through the same action. Letting go
    // of Q adds no entry.
    EXPECT_EQ(steps, (std::vector<float>{-1.f, 1.f}));
}

} // namespace
} // namespace flow_test
