// Devices: hot-plugging, the any-button notice, touches, the keyboard's state
// read directly, and the current gamepad.
#include "input_fixture.h"

namespace {

using namespace input_testing;
using engine::DeviceClass;
using engine::Key;
using engine::Vector2;
using enum engine::InputActionPhase;

TEST_F(InputTest, PullingAPad_LetsGoOfWhatItHeldAndIgnoresItsLaterEvents) {
    Hear({"Move", "Submit"});
    AddPad(PAD);
    Stick(PAD, {0.f, 1.f});
    Button(PAD, engine::GamepadButton::South, true);
    Frame();
    // Drops what the presses raised, so that the next Take holds only the effects of the removal.
    recorder->Take();
    RemovePad(PAD);
    // Queued behind the removal in the same frame. If it still counted, a Performed with (1, 0)
    // would follow the cancel.
    Stick(PAD, {1.f, 0.f});
    Frame();
    // A cancel carries the value zero, not the last one held, and still names the pad that has
    // just left.
    EXPECT_EQ(recorder->Take(), (std::vector<Heard>{{"Move", Canceled, {0.f, 0.f}, PAD},
                                                    {"Submit", Canceled, {0.f, 0.f}, PAD}}));
    EXPECT_EQ(input.FindDevice(PAD), nullptr);

    // Plugged in again it starts afresh.
    AddPad(PAD);
    Stick(PAD, {1.f, 0.f});
    Frame();
    // Only the last record is compared, so whatever Move raises on the way to Performed is left
    // open.
    EXPECT_EQ(recorder->Take().back(), (Heard{"Move", Performed, {1.f, 0.f}, PAD}));
}

TEST_F(InputTest, PullingOnePad_LeavesTheOtherDrivingTheAction) {
    Hear({"Move"});
    AddPad(PAD);
    AddPad(OTHER_PAD);
    Stick(OTHER_PAD, {-1.f, 0.f});
    Stick(PAD, {0.f, 1.f});
    Frame();
    recorder->Take();
    // The other pad sends nothing in this frame. Its stick, still held at (-1, 0), has to be taken
    // up from stored state, and the action goes on with Performed instead of Canceled.
    RemovePad(PAD);
    Frame();
    EXPECT_EQ(recorder->Take(), (std::vector<Heard>{{"Move", Performed, {-1.f, 0.f}, OTHER_PAD}}));
}

TEST_F(InputTest, PullingAPadThatHeldTwoSources_OnlyCancels) {
    Hear({"Steer"});
    AddPad(PAD);
    Stick(PAD, {0.f, 1.f});
    // The right stick of the same pad is the second source. Were the two dropped one after the
    // other, Steer could fall back on (0.5, 0) and raise a Performed before its cancel.
    Stick(PAD, {0.5f, 0.f}, false);
    Frame();
    recorder->Take();
    RemovePad(PAD);
    Frame();
    EXPECT_EQ(recorder->Take(), (std::vector<Heard>{{"Steer", Canceled, {0.f, 0.f}, PAD}}));
}

TEST_F(InputTest, Devices_AreListedInTheOrderAddedAndTheCurrentPadIsTheOneUsedLast) {
    std::vector<engine::DeviceNotice> notices;
    struct Listener final : engine::Component {
        void OnChange(const engine::DeviceNotice& notice) { heard->push_back(notice); }
        std::vector<engine::DeviceNotice>* heard = nullptr;
    };
    Listener& listener = Object("Listener").AddComponent<Listener>();
    // Must be set before the first Frame, because OnChange writes through the pointer without a
    // check.
    listener.heard = &notices;
    input.DeviceChanged.Add(&listener, &Listener::OnChange);

    AddPad(PAD, engine::GamepadFamily::PlayStation);
    AddPad(OTHER_PAD);
    Key(Key::A, true); // a keyboard nobody announced joins with its first key
    Frame();
    ASSERT_EQ(input.Devices().size(), 3u);
    EXPECT_EQ(input.Devices()[0].Family(), engine::GamepadFamily::PlayStation);
    EXPECT_EQ(input.Devices()[2].Class(), DeviceClass::Keyboard);
    // Neither pad has given input yet, so here the one added last is the current one.
    EXPECT_EQ(input.CurrentGamepad()->Id(), OTHER_PAD);

    // Both axis events reach the system, but 0.05 is too small to take the role from the other
    // pad; the button press below does.
    Stick(PAD, {0.05f, 0.f}); // resting noise does not count as use
    Frame();
    EXPECT_EQ(input.CurrentGamepad()->Id(), OTHER_PAD);
    Button(PAD, engine::GamepadButton::North, true);
    Frame();
    EXPECT_EQ(input.CurrentGamepad()->Id(), PAD);
    RemovePad(PAD);
    Frame();
    // The role passes to the pad that remains. LastActiveDevice and LastPointerDevice behave
    // differently: they turn null when their device leaves.
    EXPECT_EQ(input.CurrentGamepad()->Id(), OTHER_PAD);
    // Three arrivals, the unannounced keyboard among them, and one removal.
    ASSERT_EQ(notices.size(), 4u);
    EXPECT_EQ(notices.back().change, engine::DeviceChange::Removed);
    EXPECT_EQ(notices.back().device, PAD);
}

TEST_F(InputTest, AnyButtonPressed_HearsEveryDeviceButNotRepeatsOrReleases) {
    std::vector<engine::ButtonPress> presses;
    struct Listener final : engine::Component {
        void OnPress(const engine::ButtonPress& press) { heard->push_back(press); }
        std::vector<engine::ButtonPress>* heard = nullptr;
    };
    Listener& listener = Object("Listener").AddComponent<Listener>();
    listener.heard = &presses;
    input.AnyButtonPressed.Add(&listener, &Listener::OnPress);

    AddPad(PAD);
    Key(Key::Q, true);
    // A repeat reports the key as down again, yet it is the same press and must not be heard
    // twice.
    input.Inject(engine::KeyChanged{KEYBOARD, Key::Q, true, /*repeat*/ true});
    Key(Key::Q, false);
    input.Inject(engine::MouseButtonChanged{MOUSE, engine::MouseButton::Right, true, {}});
    Button(PAD, engine::GamepadButton::Start, true);
    // 0.3 leaves the trigger unpressed and 0.7 presses it, so the pair gives one press. An axis is
    // heard when it crosses its press point, not whenever it moves.
    input.Inject(engine::GamepadAxisMoved{PAD, engine::GamepadAxis::LeftTrigger, 0.3f});
    input.Inject(engine::GamepadAxisMoved{PAD, engine::GamepadAxis::LeftTrigger, 0.7f});
    input.Inject(engine::FingerDown{TOUCH, 7, {1.f, 1.f}});
    MouseTo({4.f, 4.f});
    Frame();
    // Nine input events give five presses: Q, the right mouse button, Start, the trigger at 0.7
    // and the finger. The repeat, the release, the trigger at 0.3 and the mouse move add none.
    ASSERT_EQ(presses.size(), 5u);
    EXPECT_EQ(presses[0].control, engine::InputControl::Of(Key::Q));
    EXPECT_EQ(presses[1].deviceClass, DeviceClass::Mouse);
    EXPECT_EQ(presses[2].control, engine::InputControl::Of(engine::GamepadButton::Start));
    EXPECT_EQ(presses[3].control, engine::InputControl::Of(engine::GamepadControl::LeftTrigger));
    EXPECT_EQ(presses[4].deviceClass, DeviceClass::Touchscreen);
}

TEST_F(InputTest, Touches_HaveTheirOwnIdsAndStayListedAsEndedForOneFrame) {
    Hear({"Point"});
    input.Inject(engine::FingerDown{TOUCH, 0, {10.f, 10.f}});
    input.Inject(engine::FingerDown{TOUCH, 1, {50.f, 50.f}});
    Frame();
    ASSERT_EQ(input.Touches().size(), 2u);
    // Touch ids are numbered apart from the finger numbers in the events: finger 0 gets an id
    // above zero, finger 1 the next one. The id is kept to recognise the second touch later, when
    // its index changes.
    const std::int32_t first = input.Touches()[0].touchId;
    EXPECT_GT(first, 0);
    EXPECT_EQ(input.Touches()[1].touchId, first + 1);
    EXPECT_EQ(input.Touches()[0].phase, engine::TouchPhase::Began);

    input.Inject(engine::FingerMoved{TOUCH, 0, {12.f, 10.f}});
    input.Inject(engine::FingerMoved{TOUCH, 1, {52.f, 50.f}}); // not the primary touch: Point stays
    Frame();
    EXPECT_EQ(input.Touches()[0].phase, engine::TouchPhase::Moved);
    EXPECT_EQ(input.Touches()[0].delta, Vector2(2.f, 0.f));
    // Lifts where the finger already was, so Point gets no new value from it.
    input.Inject(engine::FingerUp{TOUCH, 0, {12.f, 10.f}});
    Frame();
    EXPECT_EQ(input.Touches()[0].phase, engine::TouchPhase::Ended);
    // Finger 1 sent no event in this frame, which turns its phase from Moved to Stationary.
    EXPECT_EQ(input.Touches()[1].phase, engine::TouchPhase::Stationary);
    Frame();
    // The ended touch was listed for the frame of its lift and is now gone. The second touch moves
    // up to index 0 but keeps its id.
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].touchId, first + 1);

    // Two records for the whole test: the first contact and the move of finger 0. Finger 1 and the
    // lift raise nothing.
    EXPECT_EQ(recorder->Take(), (std::vector<Heard>{{"Point", Performed, {10.f, 10.f}, TOUCH},
                                                    {"Point", Performed, {12.f, 10.f}, TOUCH}}));
    // Touches make no mouse.
    for (const engine::InputDevice& device : input.Devices())
        EXPECT_NE(device.Class(), DeviceClass::Mouse);
}

TEST_F(InputTest, KeyState_IsReadDirectlyAndPressesLastOneFrame) {
    Key(Key::Escape, true);
    Frame();
    EXPECT_TRUE(input.IsKeyDown(Key::Escape));
    EXPECT_TRUE(input.WasKeyPressedThisFrame(Key::Escape));
    Frame();
    EXPECT_TRUE(input.IsKeyDown(Key::Escape));
    // Held but no longer new: the pressed flag covers only the frame that applied the event, while
    // IsKeyDown lasts until the release.
    EXPECT_FALSE(input.WasKeyPressedThisFrame(Key::Escape));
    Key(Key::Escape, false);
    Frame();
    EXPECT_FALSE(input.IsKeyDown(Key::Escape));
    EXPECT_TRUE(input.WasKeyReleasedThisFrame(Key::Escape));
}

TEST_F(InputTest, Events_OfAnotherClassOfDeviceOrWithoutAnIdAreIgnored) {
    AddPad(PAD);
    input.Inject(engine::KeyChanged{PAD, Key::W, true});
    input.Inject(engine::KeyChanged{0, Key::W, true});
    // No device has this id yet. A keyboard joins with its first key, but a gamepad button sent
    // under an unknown id adds no device, so the count below stays at one.
    input.Inject(engine::GamepadButtonChanged{KEYBOARD, engine::GamepadButton::South, true});
    Frame();
    EXPECT_FALSE(input.IsKeyDown(Key::W));
    EXPECT_EQ(input.Devices().size(), 1u);
}

TEST_F(InputTest, LastPointerDevice_IsTheOneOfTheLastPointerEvent) {
    EXPECT_EQ(input.LastPointerDevice(), nullptr);
    input.Inject(engine::MouseMoved{.device = MOUSE, .position = {5.f, 5.f}});
    Frame();
    ASSERT_NE(input.LastPointerDevice(), nullptr);
    EXPECT_EQ(input.LastPointerDevice()->Id(), MOUSE);

    input.Inject(engine::FingerDown{TOUCH, 0, {10.f, 10.f}});
    input.Inject(engine::FingerUp{TOUCH, 0, {10.f, 10.f}});
    Key(Key::W, true); // keys and pads are no pointers
    Frame();
    Frame(); // the finger has lifted and left the list, but it pointed last
    ASSERT_NE(input.LastPointerDevice(), nullptr);
    EXPECT_EQ(input.LastPointerDevice()->Id(), TOUCH);

    // A button counts as pointing just as movement does; no MouseMoved is needed to take over from
    // the touchscreen.
    input.Inject(engine::MouseButtonChanged{.device = MOUSE, .down = true, .position = {5.f, 5.f}});
    Frame();
    EXPECT_EQ(input.LastPointerDevice()->Id(), MOUSE);
    input.Inject(engine::DeviceRemoved{MOUSE});
    Frame();
    // Null although the touchscreen is still there: the device that pointed before is not brought
    // back.
    EXPECT_EQ(input.LastPointerDevice(), nullptr) << "the mouse has left";
}

TEST_F(InputTest, LastActiveDevice_IsTheOneThatGaveInputLastNotTheOnePluggedInLast) {
    Key(Key::W, true);
    Frame();
    AddPad(PAD);
    Frame();
    ASSERT_NE(input.LastActiveDevice(), nullptr);
    EXPECT_EQ(input.LastActiveDevice()->Id(), KEYBOARD) << "a pad plugged in has not been used";

    input.Inject(engine::GamepadAxisMoved{PAD, engine::GamepadAxis::LeftX, 0.05f});
    Frame();
    EXPECT_EQ(input.LastActiveDevice()->Id(), KEYBOARD) << "a stick inside its dead zone is no input";
    input.Inject(engine::GamepadButtonChanged{PAD, engine::GamepadButton::South, true});
    Frame();
    EXPECT_EQ(input.LastActiveDevice()->Id(), PAD);

    input.Inject(engine::DeviceRemoved{PAD});
    Frame();
    // No fallback to the keyboard here either, though it was active before the pad.
    EXPECT_EQ(input.LastActiveDevice(), nullptr) << "the pad has left";
}

TEST_F(InputTest, WasPressedThisFrame_ForTheTouchScreenIsItsPressNotEveryFinger) {
    const engine::InputControl press = engine::InputControl::Of(engine::TouchscreenControl::Press);
    input.Inject(engine::FingerDown{TOUCH, 0, {10.f, 10.f}});
    Frame();
    const engine::InputDevice* screen = input.FindDevice(TOUCH);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->WasPressedThisFrame(press));
    EXPECT_FALSE(screen->WasPressedThisFrame(engine::InputControl::Of(engine::MouseButton::Left)))
        << "a control of another class";
    // The first finger is still down, so the screen was already pressed. Press does not go down a
    // second time, even though a new touch has begun.
    input.Inject(engine::FingerDown{TOUCH, 1, {50.f, 50.f}});
    Frame();
    EXPECT_FALSE(input.FindDevice(TOUCH)->WasPressedThisFrame(press)) << "a second finger while one holds";
}

} // namespace
