/*
 * Turns the bot's wishes for one frame into finger events injected into the session. Each finger
 * remembers the last position it sent, and Touch and Lift derive from that whether to send a down,
 * a move, an up or nothing. BeginFrame has to run before the frame's other calls: it lifts last
 * frame's tap, ends a drag that was not continued and releases fingers whose control no longer
 * shows. The aim and fire fingers act as one thumb, so at most one of them is down at a time.
 */
#include <cmath>

#include <engine/scene/scene_object.h>
#include <engine/ui/controls/touch_joystick.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/rect_utility.h>
#include <tools/playtest/autoplay/touch_hands.h>
#include <tools/playtest/autoplay/world_view.h>
#include <tools/playtest/session.h>

namespace playtest::autoplay {

namespace {

/// How far the aim finger slides, as a share of the stick's range: a firm push.
constexpr float AIM_PUSH = 0.9f;

bool Shows(const engine::SceneObject* object) {
    return object && object->ActiveInHierarchy();
}

} // namespace

TouchHands::TouchHands(Session& session)
    : _session(session) {}

void TouchHands::BeginFrame() {
    Lift(_tap);
    // The finger is checked first because _fireButton stays null until the first shot.
    if (_fire.at && (_session.GameSeconds() >= _fireUntil || !Shows(_session.Find(_fireButton)))) Lift(_fire);
    // A drag lasts only while DragTo is called between one BeginFrame and the next.
    if (!_dragAsked) Lift(_drag);
    _dragAsked = false;
    float range = 0.f;
    if (_move.at && !ShownStick(objects::MOVE_STICK, range)) Lift(_move);
    if (_aim.at && !ShownStick(objects::AIM_STICK, range)) Lift(_aim);
    if (_hold.at && !Shows(_session.Find(objects::TOUCH_INTERACT))) Lift(_hold);
}

const engine::SceneObject* TouchHands::ShownStick(const char* path, float& rangePixels) const {
    const engine::SceneObject* stick = _session.Find(path);
    if (!Shows(stick)) return nullptr;
    const auto* joystick = stick->GetComponent<engine::TouchJoystick>();
    const auto* rect = stick->GetComponent<engine::RectTransform>();
    const std::optional<engine::Rect> onScreen = engine::RectUtility::ScreenRectOf(*stick);
    // A zero width is refused because the range is divided by it below. A range of 100 on a stick
    // 200 units wide that shows 300 pixels wide gives 150 pixels.
    if (!joystick || !rect || !onScreen || !(rect->Size().x > 0.f)) return nullptr;
    // The stick's range is in its canvas's units; the screen shows them at the canvas's scale.
    rangePixels = joystick->MaximumRange() * onScreen->width / rect->Size().x;
    return stick;
}

void TouchHands::Walk(engine::Vector2 direction) {
    float range = 0.f;
    const float length = std::hypot(direction.x, direction.y);
    // Standing still lifts the finger, so the next walk lands on the rest again and spends a frame
    // there before it slides.
    if (length < 1e-3f || !ShownStick(objects::MOVE_STICK, range)) {
        Lift(_move);
        return;
    }
    if (!_move.at) {
        const engine::SceneObject* rest = _session.Find(objects::MOVE_STICK_REST);
        const std::optional<engine::Vector2> at = rest ? _session.ScreenPointOf(*rest) : std::nullopt;
        if (!at) return;
        // The stick centres itself where the finger lands: the slide waits for the next frame.
        _moveRest = *at;
        Touch(_move, _moveRest);
        return;
    }
    // A direction shorter than 1 keeps its length and pushes the stick only part way: (0.5, 0)
    // slides half the range, while (3, 4) is cut to (0.6, 0.8).
    const engine::Vector2 way = length > 1.f ? direction / length : direction;
    Touch(_move, _moveRest + way * range);
}

void TouchHands::Aim(engine::Vector2 cook, engine::Vector2 target) {
    // The thumb that aims is on a fire button: it comes back once it lifts.
    if (_fire.at) return;
    float range = 0.f;
    const engine::SceneObject* stick = ShownStick(objects::AIM_STICK, range);
    if (!stick) {
        Lift(_aim);
        return;
    }
    const engine::Vector2 way = target - cook;
    const float length = std::hypot(way.x, way.y);
    // Right on top of the cook there is no way to point: the last aim stays.
    if (length < 1e-3f) return;
    const std::optional<engine::Vector2> middle = _session.ScreenPointOf(*stick);
    if (!middle) return;
    if (!_aim.at) Touch(_aim, *middle);
    // With a range of 100 pixels, a target at (30, 40) from the cook puts the finger at (54, 72)
    // from the middle, however far the target is.
    Touch(_aim, *middle + way / length * range * AIM_PUSH);
}

void TouchHands::Advance() {
    const engine::Vector2Int size = _session.ScreenSize();
    TapAt({static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * 0.5f});
}

void TouchHands::Interact() {
    // While the hold finger is on this button, a tap would put a second finger on it.
    if (!_hold.at) TapButton(objects::TOUCH_INTERACT);
}

void TouchHands::HoldInteract(bool held) {
    if (!held) {
        Lift(_hold);
        return;
    }
    if (_hold.at) return;
    const engine::SceneObject* button = _session.Find(objects::TOUCH_INTERACT);
    if (!Shows(button)) return;
    if (const std::optional<engine::Vector2> at = _session.ScreenPointOf(*button)) Touch(_hold, *at);
}

void TouchHands::Back() {
    TapButton(objects::PAUSE_RESUME);
}

void TouchHands::Pause() {
    // The pause button is tried only when the close button does not show.
    if (!TapButton(objects::UPGRADES_CLOSE)) TapButton(objects::TOUCH_PAUSE);
}

void TouchHands::Choose(const engine::SceneObject& button) {
    if (const std::optional<engine::Vector2> at = _session.ScreenPointOf(button)) TapAt(*at);
}

void TouchHands::TapAt(engine::Vector2 screenPoint) {
    // One tap at a time: it lifts at the next frame.
    if (_tap.at) return;
    Touch(_tap, screenPoint);
}

void TouchHands::DragTo(engine::Vector2 screenPoint) {
    _dragAsked = true;
    Touch(_drag, screenPoint);
}

void TouchHands::Fire(bool alternative) {
    if (_fire.at) return;
    const char* path = alternative ? objects::ALT_FIRE_BUTTON : objects::FIRE_BUTTON;
    const engine::SceneObject* button = _session.Find(path);
    if (!Shows(button)) return;
    const std::optional<engine::Vector2> at = _session.ScreenPointOf(*button);
    if (!at) return;
    // The aim finger lifts only once the fire button's place is known, so a shot that cannot be
    // made leaves the aim held.
    Lift(_aim);
    Touch(_fire, *at);
    _fireButton = path;
    _fireUntil = _session.GameSeconds() + FIRE_TAP_SECONDS;
}

// True means that the button shows, not that a tap landed: TapAt drops the tap while the tap
// finger is still down.
bool TouchHands::TapButton(const char* path) {
    const engine::SceneObject* button = _session.Find(path);
    if (!Shows(button)) return false;
    Choose(*button);
    return true;
}

void TouchHands::Touch(Finger& finger, engine::Vector2 at) {
    if (!finger.at) {
        _session.Inject(engine::FingerDown{.device = SCREEN, .finger = finger.id, .position = at});
    } else if (std::abs(at.x - finger.at->x) >= 0.5f || std::abs(at.y - finger.at->y) >= 0.5f) {
        _session.Inject(engine::FingerMoved{.device = SCREEN, .finger = finger.id, .position = at});
    } else {
        // Moves under half a pixel on both axes send nothing and leave the stored position alone,
        // so slow drift adds up: steps of 0.3 pixels send a move at the second one.
        return;
    }
    finger.at = at;
}

void TouchHands::Lift(Finger& finger) {
    if (!finger.at) return;
    _session.Inject(engine::FingerUp{.device = SCREEN, .finger = finger.id, .position = *finger.at});
    finger.at.reset();
}

} // namespace playtest::autoplay
