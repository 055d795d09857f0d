/*
 * Makes the hands that fit a device and walks the cook to a station through whichever hands it is
 * given.
 */
#include <cmath>

#include <tools/playtest/autoplay/gamepad_hands.h>
#include <tools/playtest/autoplay/hands.h>
#include <tools/playtest/autoplay/keyboard_hands.h>
#include <tools/playtest/autoplay/touch_hands.h>
#include <tools/playtest/autoplay/world_view.h>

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
    // A value that matches no case gives null instead of hands.
    return nullptr;
}

void UseStation(const Zone& zone, engine::Vector2 cook, double now, double pressSeconds, double& pressAt,
                Hands& hands) {
    // Close enough to the middle: standing still there, the zone keeps offering itself.
    constexpr float ARRIVED = 0.3f;
    if (zone.offered && zone.enabled) {
        hands.Walk({0.f, 0.f});
        // The caller keeps pressAt between frames: a press at 10.0 with pressSeconds 0.5 allows
        // the next from 10.5.
        if (now >= pressAt) {
            hands.Interact();
            pressAt = now + pressSeconds;
        }
        return;
    }
    const engine::Vector2 way = zone.position - cook;
    const float length = std::hypot(way.x, way.y);
    // Inside ARRIVED the cook waits for the zone to offer itself, which also avoids dividing by a
    // length of zero.
    hands.Walk(length < ARRIVED ? engine::Vector2{0.f} : way / length);
}

} // namespace playtest::autoplay
