// The cursor shows while a mouse is in use and hides while a gamepad or a touch
// screen is; devices are held by id.
#include <support/world_fixture.h>

#include <engine/input/input_system.h>
#include <engine/platform/cursor.h>
#include <foundation/platform/hide_cursor_on_controller_input.h>

namespace {

using engine::Cursor::Visible;
using foundation::HideCursorOnControllerInput;

class HideCursorTest : public testing_support::WorldTest {
protected:
    static constexpr engine::DeviceId KEYBOARD = 1, MOUSE = 2, TOUCH = 3, PAD = 10, OTHER_PAD = 11;

    HideCursorTest()
        : input(engine::InputSystem::Current()) {}

    void Add(engine::DeviceId id, engine::DeviceClass deviceClass) {
        input.Inject(engine::DeviceAdded{id, deviceClass, "device"});
    }
    void Remove(engine::DeviceId id) { input.Inject(engine::DeviceRemoved{id}); }
    void PadButton(engine::DeviceId pad) {
        input.Inject(engine::GamepadButtonChanged{pad, engine::GamepadButton::South, true});
        input.Inject(engine::GamepadButtonChanged{pad, engine::GamepadButton::South, false});
    }
    void MouseMove(float x) { input.Inject(engine::MouseMoved{MOUSE, {x, 0.f}, {1.f, 0.f}}); }

    /// Adds the component once the devices are listed; it makes its choice when it starts.
    HideCursorOnControllerInput& Start() {
        Frame();
        HideCursorOnControllerInput& hider = Object("Cursor").AddComponent<HideCursorOnControllerInput>();
        Frame();
        return hider;
    }

    engine::InputSystem& input;
};

TEST_F(HideCursorTest, TheDeviceUsedLastDecidesAndKeyboardsChangeNothing) {
    Add(MOUSE, engine::DeviceClass::Mouse);
    Add(PAD, engine::DeviceClass::Gamepad);
    Add(KEYBOARD, engine::DeviceClass::Keyboard);
    engine::Cursor::SetVisible(false);
    HideCursorOnControllerInput& hider = Start();
    EXPECT_TRUE(Visible());
    EXPECT_EQ(hider.CurrentDevice(), MOUSE);
    EXPECT_TRUE(hider.IsWatching(PAD));
    EXPECT_FALSE(hider.IsWatching(KEYBOARD));

    PadButton(PAD);
    Frame();
    EXPECT_FALSE(Visible());
    EXPECT_TRUE(hider.IsWatching(MOUSE));
    input.Inject(engine::KeyChanged{KEYBOARD, engine::Key::A, true});
    Frame();
    EXPECT_FALSE(Visible());
    MouseMove(5.f);
    Frame();
    EXPECT_TRUE(Visible());
}

TEST_F(HideCursorTest, ATouchScreenAloneHidesIt) {
    Add(TOUCH, engine::DeviceClass::Touchscreen);
    Start();
    EXPECT_FALSE(Visible());
}

TEST_F(HideCursorTest, WithoutPointerOrGamepadTheCursorIsLeftAlone) {
    Add(KEYBOARD, engine::DeviceClass::Keyboard);
    engine::Cursor::SetVisible(false);
    HideCursorOnControllerInput& hider = Start();
    EXPECT_FALSE(Visible());
    EXPECT_EQ(hider.CurrentDevice(), 0u);
    // The first pointer or pad to arrive becomes current.
    Add(PAD, engine::DeviceClass::Gamepad);
    Frame();
    EXPECT_EQ(hider.CurrentDevice(), PAD);
}

TEST_F(HideCursorTest, UnpluggingTheCurrentPadHandsOverToTheMouse) {
    Add(MOUSE, engine::DeviceClass::Mouse);
    Add(PAD, engine::DeviceClass::Gamepad);
    HideCursorOnControllerInput& hider = Start();
    PadButton(PAD);
    Frame();
    ASSERT_FALSE(Visible());
    Remove(PAD);
    Frame();
    EXPECT_TRUE(Visible());
    EXPECT_EQ(hider.CurrentDevice(), MOUSE);
    EXPECT_FALSE(hider.IsWatching(PAD));
}

TEST_F(HideCursorTest, AnUnpluggedPadDoesNotStayCurrent) {
    Add(PAD, engine::DeviceClass::Gamepad);
    HideCursorOnControllerInput& hider = Start();
    ASSERT_FALSE(Visible());
    Remove(PAD);
    Frame();
    EXPECT_EQ(hider.CurrentDevice(), 0u);
    EXPECT_FALSE(Visible()); // left as it was
    Add(MOUSE, engine::DeviceClass::Mouse);
    Frame();
    EXPECT_EQ(hider.CurrentDevice(), MOUSE);
    EXPECT_TRUE(Visible());
}

TEST_F(HideCursorTest, DisabledItStillFollowsWatchedDevicesButNotNewOnes) {
    Add(MOUSE, engine::DeviceClass::Mouse);
    Add(PAD, engine::DeviceClass::Gamepad);
    HideCursorOnControllerInput& hider = Start();
    hider.SetEnabled(false);
    PadButton(PAD);
    Frame();
    EXPECT_FALSE(Visible());
    Add(OTHER_PAD, engine::DeviceClass::Gamepad);
    PadButton(OTHER_PAD);
    MouseMove(3.f);
    Frame();
    EXPECT_FALSE(hider.IsWatching(OTHER_PAD));
    EXPECT_TRUE(Visible());
}

TEST_F(HideCursorTest, ADestroyedComponentNoLongerChangesTheCursor) {
    Add(MOUSE, engine::DeviceClass::Mouse);
    Add(PAD, engine::DeviceClass::Gamepad);
    HideCursorOnControllerInput& hider = Start();
    engine::Destroy(hider.Object());
    Frame();
    PadButton(PAD);
    Frame();
    EXPECT_TRUE(Visible());
}

} // namespace
