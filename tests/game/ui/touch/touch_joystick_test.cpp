/*
 * Drives the sticks and on-screen buttons by calling their pointer handlers directly, then checks
 * both ends: the control's own state, and what the hub reports to its listeners. A press gives a
 * stick an owner. Its value then follows drag events or, for a finger, the touch polled during a
 * frame, and a bridge component on the same object passes that value to the hub. A finger must
 * land through the input system before its pointer event is built, because the event carries the
 * touch id that polling looks for. Stick fixtures wire their objects while inactive, wake them,
 * run a frame and, where a bridge reports to the hub, clear what was recorded.
 */
#include <cmath>

#include "touch_fixture.h"

#include <engine/render/camera.h>
#include <engine/ui/controls/button.h>
#include <game/ui/touch/on_screen_buttons.h>
#include <game/ui/touch/stable_repositionable_touch_joystick.h>
#include <game/ui/touch/stable_touch_joystick.h>
#include <game/ui/touch/virtual_joystick_bootstrapper.h>

namespace {

using game::ui::PlayerInputButtonInvoker;
using game::ui::StableRepositionableTouchJoystick;
using game::ui::StableTouchJoystick;
using game::ui::VirtualAimJoystickBootstrapper;
using game::ui::VirtualJoystickBootstrapper;

// One canvas unit is one pixel here, so expected values can be read off pointer positions: a
// pointer at x = 260 is 60 of the 100 units out, or 0.6.
constexpr engine::Vector2 MIDDLE{200.f, 200.f};

// A fixed movement stick 200 units across (a range of 100) with its middle at (200, 200).
class FixedStickTest : public touch_test::TouchTest {
protected:
    // The object stays inactive until knob, bridge and release listener are in place, so nothing
    // is enabled half wired. The frame and the clear at the end drop whatever start-up reported.
    FixedStickTest() {
        stickObject.SetActive(false);
        knob = &AddChild(stickObject, "Knob", {80.f, 80.f});
        stick = &stickObject.AddComponent<StableTouchJoystick>();
        stick->SetKnob(knob);
        stickObject.AddComponent<VirtualJoystickBootstrapper>();
        stick->OnReleased.Add(recorder, [this] { ++releases; });
        stickObject.SetActive(true);
        Frame();
        moves.clear();
    }

    // Declaration order matters: stickObject is taken from stickRect, and both must exist before
    // the constructor's body runs.
    engine::RectTransform& stickRect = AddRect(canvasObject, "Stick", MIDDLE, {200.f, 200.f});
    engine::SceneObject& stickObject = stickRect.Object();
    engine::RectTransform* knob = nullptr;
    StableTouchJoystick* stick = nullptr;
    // Counts OnReleased notices, whether a pointer event or polling ended the press.
    int releases = 0;
};

TEST_F(FixedStickTest, StableTouchJoystick_FollowsTheFirstFingerOnlyAndIgnoresASecond) {
    // Both fingers land before the stick hears of either, so it has no owner during these frames
    // and neither touch can move it.
    const std::int32_t first = FingerDown(1, {260.f, 200.f});
    const std::int32_t second = FingerDown(2, {140.f, 200.f});
    engine::PointerEventData one = FingerEvent(11, first, {260.f, 200.f});
    engine::PointerEventData two = FingerEvent(12, second, {140.f, 200.f});
    stick->OnPointerDown(one);
    stick->OnPointerDown(two);
    // If the second finger were obeyed, the value would be (140 - 200) / 100 = -0.6.
    stick->OnDrag(two);
    EXPECT_EQ(stick->Ownership().ActivePointerId(), 11);
    Frame();
    EXPECT_NEAR(stick->RawValue().x, 0.6f, 1e-4f); // the first finger, polled
    // 60 units is within the range, so the knob sits exactly under the finger.
    EXPECT_NEAR(knob->Transform().Position().x, 260.f, 1e-3f);

    stick->OnPointerUp(two); // not the owner's release
    EXPECT_EQ(releases, 0);
    // This only queues the move; the frame delivers it. No drag event is sent, so the 50 / 100 =
    // 0.5 below can come from polling alone.
    FingerMove(1, {200.f, 250.f});
    Frame();
    EXPECT_NEAR(stick->RawValue().y, 0.5f, 1e-4f);
    EXPECT_NEAR(stick->RawValue().x, 0.f, 1e-4f);
    ASSERT_FALSE(moves.empty());
    EXPECT_NEAR(moves.back().y, 0.5f, 1e-4f);

    // A release acts within the call: value, hub and knob are all checked without another frame.
    stick->OnPointerUp(one);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(stick->RawValue(), engine::Vector2(0.f));
    EXPECT_EQ(moves.back(), engine::Vector2(0.f));
    EXPECT_NEAR(knob->Transform().Position().y, MIDDLE.y, 1e-3f);
}

TEST_F(FixedStickTest, StableTouchJoystick_ALostReleaseIsFoundByPollingAndStopsTheCook) {
    const std::int32_t touch = FingerDown(1, {200.f, 270.f});
    engine::PointerEventData press = FingerEvent(11, touch, {200.f, 270.f});
    stick->OnPointerDown(press);
    // The registration taken by the press has to be given back however the press ends, so it is
    // checked here and again after the lost release.
    EXPECT_TRUE(stick->Ownership().HoldsRegistration());
    Frame();
    EXPECT_NEAR(stick->RawValue().y, 0.7f, 1e-4f);

    FingerUp(1, {200.f, 270.f}); // the interface never hears of it
    // No OnPointerUp follows the lift, so the stick has to notice during these frames that its
    // touch has ended.
    Frames(2);
    // A release found by polling raises the same notice as one from a pointer event, and just
    // once.
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(stick->RawValue(), engine::Vector2(0.f));
    EXPECT_EQ(stick->Ownership().ActivePointerId(), game::ui::TouchPointerOwnership::NoActivePointer);
    EXPECT_FALSE(stick->Ownership().HoldsRegistration());
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), engine::Vector2(0.f));
}

TEST_F(FixedStickTest, StableTouchJoystick_AMouseOwnerIsNotPolledAndLetsGoOnlyOnItsRelease) {
    engine::PointerEventData mouse = MouseEvent({280.f, 200.f});
    stick->OnPointerDown(mouse);
    stick->OnDrag(mouse);
    // The mouse event carries no touch id, and 0 marks an owner that has no touch to poll.
    EXPECT_EQ(stick->Ownership().ActiveTouchId(), 0);
    Frames(3); // no touches at all: a finger's stick would have let go
    EXPECT_NEAR(stick->RawValue().x, 0.8f, 1e-4f);
    EXPECT_EQ(releases, 0);

    stick->OnPointerUp(mouse);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(stick->Ownership().HasOwner());
}

TEST_F(FixedStickTest, VirtualJoystickBootstrapper_AnIdleStickSaysNothing) {
    Frames(5);
    // The constructor cleared the list after its first frame, so an entry here would come from the
    // idle frames: an untouched stick must not keep sending zeros.
    EXPECT_TRUE(moves.empty());
}

// The range holds for both axes together; a disabled axis reads 0 but still counts in the length.
TEST_F(FixedStickTest, StableTouchJoystick_ClampsTheOffsetByItsLength) {
    struct Case {
        engine::Vector2 drag;
        bool vertical;
        engine::Vector2 value;
    };
    // Drags are pointer positions, not offsets. (300, 300) is (100, 100) from the middle, length
    // 141.4, so it shrinks to 0.7071 on both axes. (320, 360) is (120, 160) out, length 200, and
    // halves to (60, 80) before y is dropped, giving 0.6; dropping y first would clamp 120 to 100
    // and give 1.
    const Case cases[] = {
        {{300.f, 300.f}, true, {0.7071f, 0.7071f}}, // far along the diagonal
        {{230.f, 160.f}, true, {0.3f, -0.4f}},      // inside the range
        {{260.f, 280.f}, false, {0.6f, 0.f}},       // horizontal only, inside
        {{320.f, 360.f}, false, {0.6f, 0.f}},       // horizontal only, clamped by (120, 160)'s length
    };
    for (const Case& c : cases) {
        stick->SetAxesEnabled(true, c.vertical);
        engine::PointerEventData mouse = MouseEvent(c.drag);
        stick->OnPointerDown(mouse);
        stick->OnDrag(mouse);
        EXPECT_NEAR(stick->RawValue().x, c.value.x, 1e-3f) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(stick->RawValue().y, c.value.y, 1e-3f) << c.drag.x << "," << c.drag.y;
        EXPECT_LE(std::hypot(stick->RawValue().x, stick->RawValue().y), 1.0001f);
        // Ends the ownership, so that the next case's press is not ignored as a second pointer.
        stick->OnPointerUp(mouse);
    }
}

TEST_F(FixedStickTest, StableTouchJoystick_ItsMiddleFollowsItsParentsLayout) {
    engine::RectTransform& panel = AddRect(canvasObject, "Panel", {400.f, 300.f}, {400.f, 400.f});
    // The stick keeps its anchored (200, 200), now counted from the panel's bottom left corner at
    // (200, 100).
    stickObject.SetParent(&panel.Object(), /*keepWorldPose*/ false); // its middle now at (400, 300)
    // No frame runs between this move and the press, so the stick must work out its middle, now
    // (500, 250), when the pointer arrives. A middle kept from start-up would put the value near 1
    // instead of 50 / 100.
    panel.SetAnchoredPosition({500.f, 250.f});                       // the layout moved the panel
    engine::PointerEventData mouse = MouseEvent({550.f, 250.f});
    stick->OnPointerDown(mouse);
    stick->OnDrag(mouse);
    EXPECT_NEAR(stick->RawValue().x, 0.5f, 1e-4f);
    EXPECT_NEAR(stick->RawValue().y, 0.f, 1e-4f);
    EXPECT_NEAR(knob->Transform().Position().x, 550.f, 1e-3f);
}

// The floating stick of fixtures/templates/floating_stick.yaml: an area 400x300 at the bottom
// left, its visual resting at (100, 100), a range of 50.
class FloatingStickTest : public touch_test::TouchTest {
protected:
    // Sets the options while the area is off, so the stick is enabled with its final settings.
    StableRepositionableTouchJoystick& MakeStick(bool constrain, bool resetOnRelease) {
        engine::SceneObject& area = Make("floating_stick", &canvasObject);
        area.SetActive(false);
        auto* stick = area.GetComponent<StableRepositionableTouchJoystick>();
        stick->SetConstrainToInitialRect(constrain);
        stick->SetResetPositionOnRelease(resetOnRelease);
        // These point into the stick made last; a second call in the same test redirects them.
        visual = area.FindChild("Visual")->GetComponent<engine::RectTransform>();
        knob = area.FindChild("Visual/Knob")->GetComponent<engine::RectTransform>();
        area.SetActive(true);
        Frame();
        return *stick;
    }

    engine::RectTransform* visual = nullptr;
    engine::RectTransform* knob = nullptr;
};

TEST_F(FloatingStickTest, StableRepositionableTouchJoystick_JumpsUnderTheFingerAndMeasuresFromThere) {
    StableRepositionableTouchJoystick& stick = MakeStick(true, true);
    engine::PointerEventData mouse = MouseEvent({250.f, 200.f});
    stick.OnPointerDown(mouse);
    // The area starts at the canvas's bottom left corner, so pointer and anchored positions share
    // the same numbers.
    EXPECT_EQ(visual->AnchoredPosition(), engine::Vector2(250.f, 200.f));
    EXPECT_EQ(stick.RawValue(), engine::Vector2(0.f));
    mouse.position = {280.f, 160.f};
    stick.OnDrag(mouse);
    // The offset (30, -40) is measured from the press, not from the resting place, and divided by
    // the range of 50. Its length is exactly 50, so nothing is clamped yet.
    EXPECT_NEAR(stick.RawValue().x, 0.6f, 1e-4f);
    EXPECT_NEAR(stick.RawValue().y, -0.8f, 1e-4f);
    EXPECT_NEAR(knob->AnchoredPosition().x, 30.f, 1e-3f);
    mouse.position = {350.f, 200.f}; // beyond the range: the knob stops at 50
    stick.OnDrag(mouse);
    EXPECT_NEAR(knob->AnchoredPosition().x, 50.f, 1e-3f);
    EXPECT_NEAR(stick.RawValue().x, 1.f, 1e-4f);

    stick.OnPointerUp(mouse);
    // With reset on, the release puts the visual back at rest, and the neutral position with it.
    EXPECT_EQ(visual->AnchoredPosition(), engine::Vector2(100.f, 100.f));
    EXPECT_EQ(knob->AnchoredPosition(), engine::Vector2(0.f));
    EXPECT_EQ(stick.NeutralAnchoredPosition(), engine::Vector2(100.f, 100.f));
}

TEST_F(FloatingStickTest,
       StableRepositionableTouchJoystick_APressOutsideItsAreaCountsOnlyWhenNotConstrained) {
    for (const bool constrain : {true, false}) {
        StableRepositionableTouchJoystick& stick = MakeStick(constrain, true);
        // Well outside the 400x300 area, but still on the 800x600 canvas.
        engine::PointerEventData mouse = MouseEvent({600.f, 500.f});
        stick.OnPointerDown(mouse);
        EXPECT_EQ(stick.Ownership().HasOwner(), !constrain);
        EXPECT_EQ(visual->AnchoredPosition(),
                  constrain ? engine::Vector2(100.f, 100.f) : engine::Vector2(600.f, 500.f));
        stick.OnPointerUp(mouse);
        // Keeps the first pass's stick out of the second, which makes a new one under the same
        // canvas.
        stick.Object().SetActive(false);
    }
}

TEST_F(FloatingStickTest, StableRepositionableTouchJoystick_WithoutResetItStaysWhereItWasLastPressed) {
    StableRepositionableTouchJoystick& stick = MakeStick(true, false);
    engine::PointerEventData mouse = MouseEvent({300.f, 150.f});
    stick.OnPointerDown(mouse);
    stick.OnPointerUp(mouse);
    EXPECT_EQ(visual->AnchoredPosition(), engine::Vector2(300.f, 150.f));
    EXPECT_EQ(stick.NeutralAnchoredPosition(), engine::Vector2(300.f, 150.f));
    // The next drag measures from there until another press moves it.
    const std::int32_t touch = FingerDown(1, {300.f, 150.f});
    engine::PointerEventData finger = FingerEvent(11, touch, {300.f, 150.f});
    // Pressing where the visual already rests leaves the neutral point at (300, 150), so moving up
    // 25 of 50 units reads 0.5.
    stick.OnPointerDown(finger);
    FingerMove(1, {300.f, 175.f});
    Frame();
    EXPECT_NEAR(stick.RawValue().y, 0.5f, 1e-4f);
    // Two fingers: the second is ignored, and polling drops the first once it lifts.
    const std::int32_t other = FingerDown(2, {50.f, 50.f});
    engine::PointerEventData second = FingerEvent(12, other, {50.f, 50.f});
    // (50, 50) is inside the area, so it is the existing owner that turns this press away; if
    // accepted, it would pull the visual there.
    stick.OnPointerDown(second);
    EXPECT_EQ(visual->AnchoredPosition(), engine::Vector2(300.f, 150.f));
    FingerUp(1, {300.f, 175.f});
    Frames(2);
    EXPECT_FALSE(stick.Ownership().HasOwner());
    EXPECT_EQ(stick.RawValue(), engine::Vector2(0.f));
}

// ---- Both sticks and their bridges -------------------------------------------------------

class SticksTest : public touch_test::TouchTest {
protected:
    /// The fixed stick of the fixed stick's tests, 200 across with its middle at (200, 200).
    template <class Bridge>
    StableTouchJoystick& MakeFixedStick() {
        engine::SceneObject& object = AddRect(canvasObject, "Stick", MIDDLE, {200.f, 200.f}).Object();
        // Off until Listen wakes it, with the stick, its knob and the chosen bridge already in
        // place.
        object.SetActive(false);
        auto& stick = object.AddComponent<StableTouchJoystick>();
        stick.SetKnob(&AddChild(object, "Knob", {80.f, 80.f}));
        object.AddComponent<Bridge>();
        return Listen(stick);
    }
    /// The floating stick of fixtures/templates/floating_stick.yaml, with a movement bridge.
    StableRepositionableTouchJoystick& MakeFloatingStick() {
        engine::SceneObject& area = Make("floating_stick", &canvasObject);
        area.SetActive(false);
        area.AddComponent<VirtualJoystickBootstrapper>();
        return Listen(*area.GetComponent<StableRepositionableTouchJoystick>());
    }

    // The last step of both builders: it expects a finished but inactive stick, subscribes before
    // waking it, and clears both recordings after the first frame, so tests see only what they
    // cause.
    template <class Stick>
    Stick& Listen(Stick& stick) {
        stick.OnReleased.Add(recorder, [this] { ++releases; });
        stick.Object().SetActive(true);
        Frame();
        moves.clear();
        aims.clear();
        return stick;
    }

    // Switched off under a finger, a stick returns the hub's finger without a release notice,
    // the bridge stops the cook, and nothing held over makes the cook walk once it is back.
    template <class Stick>
    void DisableWhileHeld(Stick& stick, engine::Vector2 press, engine::Vector2 drag, float y) {
        engine::SceneObject& object = stick.Object();
        // A mouse press is never polled, so the ownership lost below can only come from switching
        // the object off.
        engine::PointerEventData mouse = MouseEvent(press);
        stick.OnPointerDown(mouse);
        mouse.position = drag;
        stick.OnDrag(mouse);
        Frame();
        // A fatal assertion needs a function returning void and leaves only this helper, not the
        // test that called it.
        ASSERT_FALSE(moves.empty());
        // Shows that the cook was really walking; without it the zero expected after switching off
        // would prove nothing.
        ASSERT_NEAR(moves.back().y, y, 1e-4f);

        object.SetActive(false);
        EXPECT_EQ(releases, 0);
        EXPECT_FALSE(stick.Ownership().HasOwner());
        EXPECT_FALSE(stick.Ownership().HoldsRegistration());
        // The stop arrives within SetActive, with no frame in between.
        EXPECT_EQ(moves.back(), engine::Vector2(0.f));

        moves.clear();
        object.SetActive(true);
        Frames(3);
        EXPECT_EQ(stick.RawValue(), engine::Vector2(0.f));
        // An empty list passes too: the stick may stay silent or send zeros, but nothing else.
        for (const engine::Vector2 move : moves)
            EXPECT_EQ(move, engine::Vector2(0.f));
        stick.OnPointerUp(mouse); // the old pointer no longer owns it
        EXPECT_EQ(releases, 0);
    }

    // Shared by every stick a test makes; the test of both sticks needs it still at 0 when the
    // second one runs.
    int releases = 0;
};

TEST_F(SticksTest, BothSticks_DisablingWhileHeldStopsTheCookAndForgetsTheValue) {
    {
        // Names the stick in a failure message, since both cases fail on the same lines of the
        // helper.
        SCOPED_TRACE("the fixed stick");
        // The press is already 80 below a fixed middle, 80 / 100, so the drag just repeats it.
        DisableWhileHeld(MakeFixedStick<VirtualJoystickBootstrapper>(), {200.f, 120.f}, {200.f, 120.f},
                         -0.8f);
    }
    {
        SCOPED_TRACE("the floating stick");
        // This stick centres itself on the press, so only the drag gives a value: 40 down out of
        // 50.
        DisableWhileHeld(MakeFloatingStick(), {250.f, 200.f}, {250.f, 160.f}, -0.8f);
    }
}

TEST_F(SticksTest, VirtualAimJoystickBootstrapper_AimsWithTheStickAndLetsGoOnRelease) {
    StableTouchJoystick& stick = MakeFixedStick<VirtualAimJoystickBootstrapper>();
    // The offset (60, 80) has length 100, right at the range, so the value is (0.6, 0.8) without
    // clamping.
    engine::PointerEventData mouse = MouseEvent({260.f, 280.f});
    stick.OnPointerDown(mouse);
    stick.OnDrag(mouse);
    Frame();
    ASSERT_FALSE(aims.empty());
    EXPECT_NEAR(aims.back().x, 0.6f, 1e-4f);
    EXPECT_NEAR(aims.back().y, 0.8f, 1e-4f);
    stick.OnPointerUp(mouse);
    EXPECT_EQ(aims.back(), engine::Vector2(0.f));
    EXPECT_TRUE(moves.empty()) << "the aim stick does not walk the cook";
}

TEST_F(SticksTest, VirtualJoystickBootstrapper_WithoutAMainCameraTriesAgainEveryFrame) {
    StableTouchJoystick& stick = MakeFixedStick<VirtualJoystickBootstrapper>();
    const auto& bridge = *stick.Object().GetComponent<VirtualJoystickBootstrapper>();
    // The test depends on a world that starts without a camera.
    ASSERT_EQ(engine::Camera::Main(), nullptr);
    Frames(2);
    EXPECT_FALSE(bridge.StrappedCamera());
    EXPECT_EQ(stick.TargetCamera(), nullptr);

    // The camera comes after the bridge has started and failed, so only a repeated attempt can
    // find it, and one frame must be enough.
    auto& camera = Object("Camera").AddComponent<engine::Camera>();
    Frame();
    EXPECT_TRUE(bridge.StrappedCamera());
    EXPECT_EQ(stick.TargetCamera(), &camera);
}

TEST(StableRepositionableTouchJoystickMaths, LocalPointToAnchoredPosition_PutsTheChildsPivotOnThePoint) {
    engine::World world;
    engine::SceneObject& parentObject = engine::SceneObject::Create("Parent");
    auto& parent = parentObject.AddComponent<engine::RectTransform>();
    parent.SetSizeDelta({400.f, 200.f}); // a root: its rectangle runs from (-200, -100)
    auto& child = engine::SceneObject::Create("Child", &parentObject).AddComponent<engine::RectTransform>();
    child.SetAnchorMin({0.f, 0.f});
    child.SetAnchorMax({1.f, 0.5f});
    child.SetPivot({0.25f, 1.f});
    // reference = (-200, -100) + (400, 200) * ((0, 0) + (1, 0.5) * (0.25, 1)) = (-100, 0)
    const engine::Vector2 anchored =
        StableRepositionableTouchJoystick::LocalPointToAnchoredPosition(parent, child, {30.f, 40.f});
    // The result is the point minus that reference: (30, 40) - (-100, 0).
    EXPECT_EQ(anchored, engine::Vector2(130.f, 40.f));
    child.SetAnchoredPosition(anchored);
    // The round trip: once laid out, the child's pivot must be back on the point asked for. No
    // frame runs here, so the layout is applied by hand.
    child.Apply();
    EXPECT_NEAR(child.Transform().LocalPosition().x, 30.f, 1e-3f);
    EXPECT_NEAR(child.Transform().LocalPosition().y, 40.f, 1e-3f);
}

// ---- On-screen buttons ---------------------------------------------------------------------

class ButtonTest : public touch_test::TouchTest {
protected:
    ButtonTest() {
        hub.FireStarted.Add(recorder, [this] { ++started; });
        hub.FireCanceled.Add(recorder, [this] { ++canceled; });
        // Lets the button and its invoker start before a test presses them.
        Frame();
    }

    engine::SceneObject& buttonObject = Make("fire_button", &canvasObject);
    engine::Button& button = *buttonObject.GetComponent<engine::Button>();
    PlayerInputButtonInvoker& invoker = *buttonObject.GetComponent<PlayerInputButtonInvoker>();
    // No such touch is ever injected; the invoker is driven through its handlers alone.
    engine::PointerEventData finger = FingerEvent(11, 1, {600.f, 100.f});
    int started = 0;
    int canceled = 0;
    // Only the interact test subscribes these two.
    int interactStarted = 0;
    int interactCanceled = 0;
};

TEST_F(ButtonTest, PlayerInputButtonInvoker_HoldsTheActionUntilReleasedOrLeft) {
    invoker.OnPointerDown(finger);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(invoker.Pressed());
    invoker.OnPointerExit(finger); // sliding off lets go
    EXPECT_EQ(canceled, 1);
    invoker.OnPointerUp(finger);
    // Sliding off already ended the press, so the release finds nothing held and adds no second
    // cancel.
    EXPECT_EQ(canceled, 1);

    invoker.OnPointerDown(finger);
    buttonObject.SetActive(false); // the run's controls went away under the finger
    // Switching the button off while held cancels the action at once.
    EXPECT_EQ(canceled, 2);
    EXPECT_FALSE(invoker.Pressed());
}

TEST_F(ButtonTest, PlayerInputButtonInvoker_APressTheHubRefusesRaisesNothingOnRelease) {
    hub.SetEnabled(false); // input switched off, as during a fade
    invoker.OnPointerDown(finger);
    EXPECT_FALSE(invoker.Pressed());
    // The hub listens again before the release, so a missing cancel shows that the refused press
    // was never held, not that the hub was deaf.
    hub.SetEnabled(true);
    invoker.OnPointerUp(finger);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(canceled, 0);

    // Pressed, then made unusable: the release ends the press without a cancel.
    invoker.OnPointerDown(finger);
    button.SetInteractable(false);
    invoker.OnPointerUp(finger);
    EXPECT_FALSE(invoker.Pressed());
    // The one start is from the second press; the refused one added nothing.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(canceled, 0);
    EXPECT_FALSE(invoker.TryInvoke(game::flow::ExternalPlayerInputPhase::Started));
}

TEST_F(ButtonTest, MobileVirtualInteractButton_StartsAndEndsTheInteractionWhileTheHubListens) {
    hub.InteractStarted.Add(recorder, [this] { ++interactStarted; });
    hub.InteractCanceled.Add(recorder, [this] { ++interactCanceled; });
    auto& interact = Object("Interact", &canvasObject).AddComponent<game::ui::MobileVirtualInteractButton>();
    Frame();
    interact.OnPointerDown();
    EXPECT_EQ(interactStarted, 1);
    interact.OnPointerUp();
    EXPECT_EQ(interactCanceled, 1);

    hub.SetEnabled(false); // the hub lets go of a held interaction itself
    // Reset after the hub is switched off, so anything raised by the switching itself is not
    // counted.
    interactStarted = interactCanceled = 0;
    interact.OnPointerDown();
    interact.OnPointerUp();
    EXPECT_EQ(interactStarted, 0);
    EXPECT_EQ(interactCanceled, 0);
}

} // namespace
