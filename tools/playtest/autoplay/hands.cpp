#include <tools/playtest/autoplay/gamepad_hands.h>
#include <tools/playtest/autoplay/hands.h>
#include <tools/playtest/autoplay/keyboard_hands.h>
#include <tools/playtest/autoplay/touch_hands.h>

namespace playtest::autoplay {

std::unique_ptr<Hands> MakeHands(Device device, Session& session) {
    switch (device) {
    case Device::Keyboard:
        return std::make_unique<KeyboardHands>(session);
    case Device::Gamepad:
        return std::make_unique<GamepadHands>(session);
    case Device::Touch:
        return std::make_unique<TouchHands>(session);
    }
    return nullptr;
}

} // namespace playtest::autoplay
