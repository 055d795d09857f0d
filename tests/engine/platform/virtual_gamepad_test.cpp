// Gamepads through SDL's real joystick path: virtual pads plugged in and pulled
// out while the game runs, read by the event pump.
#include "../input/input_fixture.h"
#include <SDL2/SDL.h>

#include <engine/platform/event_pump.h>

namespace {

using namespace input_testing;
using enum engine::InputActionPhase;

class VirtualGamepadTest : public InputTest {
protected:
    VirtualGamepadTest() {
        // Without a focused window SDL would hold back the pads' events.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        pump.emplace();
    }
    ~VirtualGamepadTest() override {
        while (!pads.empty())
            Pull(pads.back());
        pump.reset();
    }

    struct Plugged {
        SDL_Joystick* joystick = nullptr;
        SDL_JoystickID instance = -1;
    };

    /// A virtual pad with the USB vendor and product of a real one, so SDL tells its type.
    Plugged Plug(const char* name, Uint16 vendor, Uint16 product) {
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        description.vendor_id = vendor;
        description.product_id = product;
        description.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&description);
        EXPECT_GE(index, 0) << SDL_GetError();
        Plugged pad{SDL_JoystickOpen(index), -1};
        pad.instance = SDL_JoystickInstanceID(pad.joystick);
        pads.push_back(pad);
        return pad;
    }

    void Pull(Plugged pad) {
        SDL_JoystickClose(pad.joystick);
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == pad.instance) SDL_JoystickDetachVirtual(i);
        }
        std::erase_if(pads, [&](const Plugged& p) { return p.instance == pad.instance; });
    }

    void PumpFrame() {
        pump->Pump();
        Frame();
    }

    /// The listed gamepad added last, or none.
    engine::DeviceId LastPad() const {
        engine::DeviceId last = 0;
        for (const engine::InputDevice& device : input.Devices()) {
            if (device.Class() == engine::DeviceClass::Gamepad) last = device.Id();
        }
        return last;
    }

    std::optional<engine::EventPump> pump;
    std::vector<Plugged> pads;
};

TEST_F(VirtualGamepadTest, APadPluggedInAndPulledOutMidHoldJustWorks) {
    Hear({"Move", "Submit"});
    const Plugged pad = Plug("Test Pad", 0x054c, 0x09cc); // a DualShock 4
    PumpFrame();
    const engine::DeviceId id = LastPad();
    ASSERT_NE(id, 0u);
    const engine::InputDevice& device = *input.FindDevice(id);
    EXPECT_EQ(device.Family(), engine::GamepadFamily::PlayStation);
    EXPECT_EQ(device.Name(), "Test Pad");

    SDL_JoystickSetVirtualButton(pad.joystick, SDL_CONTROLLER_BUTTON_A, 1);
    PumpFrame();
    SDL_JoystickSetVirtualAxis(pad.joystick, SDL_CONTROLLER_AXIS_LEFTY, -32767); // up, as SDL counts it
    PumpFrame();
    EXPECT_EQ(recorder->Take(), (std::vector<Heard>{{"Submit", Started, {1.f, 0.f}, id},
                                                    {"Submit", Performed, {1.f, 0.f}, id},
                                                    {"Move", Started, {0.f, 1.f}, id},
                                                    {"Move", Performed, {0.f, 1.f}, id}}));

    Pull(pad);
    PumpFrame();
    EXPECT_EQ(recorder->Take(),
              (std::vector<Heard>{{"Move", Canceled, {0.f, 0.f}, id}, {"Submit", Canceled, {0.f, 0.f}, id}}));
    EXPECT_EQ(input.FindDevice(id), nullptr);

    // Another pad, plugged in afterwards, is a new device of its own family.
    const Plugged other = Plug("Other Pad", 0x045e, 0x028e); // an Xbox 360 pad
    PumpFrame();
    const engine::DeviceId otherId = LastPad();
    ASSERT_NE(otherId, 0u);
    EXPECT_NE(otherId, id);
    EXPECT_EQ(input.FindDevice(otherId)->Family(), engine::GamepadFamily::Xbox);
    SDL_JoystickSetVirtualAxis(other.joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    PumpFrame();
    EXPECT_EQ(recorder->Take().back(), (Heard{"Move", Performed, {1.f, 0.f}, otherId}));
}

} // namespace
