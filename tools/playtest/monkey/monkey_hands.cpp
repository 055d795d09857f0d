/*
 * Turns dice rolls into keyboard, mouse, gamepad and touch events for the game. Act is called once
 * a turn and first sends the releases and moves that have fallen due, then carries on a trip to
 * the main menu and a walk to a station, and only then may start a new random action. An action
 * usually sends its press at once through Send and queues the release with SendLater, so several
 * can overlap. Send is the one way into the session and keeps the record of held keys, the left
 * mouse button and fingers that the actions consult before they press. Times are game seconds
 * taken from the view.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <engine/platform/event_pump.h>
#include <engine/render/camera.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/controls/selectable.h>
#include <engine/ui/rect_utility.h>
#include <tools/playtest/monkey/monkey_hands.h>
#include <tools/playtest/session.h>

namespace playtest::monkey {

namespace {

using autoplay::Screen;
using engine::Key;

constexpr engine::DeviceId TOUCHSCREEN = 900;

/// The keys the game binds: walking, the interface, the pause, interact, the book's tabs.
constexpr std::array BOUND_KEYS{
    Key::W,          Key::A,      Key::S,      Key::D,      Key::UpArrow, Key::DownArrow,  Key::LeftArrow,
    Key::RightArrow, Key::Space,  Key::Enter,  Key::Escape, Key::E,       Key::Backspace,  Key::Q,
    Key::R,          Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit0,  Key::NumpadEnter};
// Steer lets go of just these keys when a walk ends, and Fight picks among them with a fixed count
// of four.
constexpr std::array WALK_KEYS{Key::W, Key::A, Key::S, Key::D};

/// The names of the ways out of a panel, which a panel open for long gets pressed more.
bool IsWayOut(std::string_view name) {
    // Any part of the name may match, with case: "CloseButton" counts as a way out, "Restart" does
    // not.
    for (const std::string_view way : {"Close", "Back", "Resume", "Cancel", "Return", "Continue", "Start"})
        if (name.find(way) != std::string_view::npos) return true;
    return false;
}

/// How often a pressable gets picked among those on screen. Quitting the game, starting over,
/// ending a run and leaving for the menu are pressed seldom, and the settings seldom opened, so
/// that a session mostly plays and a late save stays late for a while; the biome choice's Start
/// is pressed most, so that the kitchen leads on into runs.
double WeightOf(std::string_view name, Screen screen, bool urge) {
    if (name == "Quit" || name == "Confirm" || name == "NewGame") return 0.05;
    if (name == "MainMenu" || name == "EndRun" || name == "Reset") return 0.15;
    if (name == "Settings") return 0.1;
    if (screen == Screen::LevelSelect && name == "Start") return 6.0;
    return urge && IsWayOut(name) ? 8.0 : 1.0;
}

/// The station at this place shows its prompt: the cook stands where a press reaches it.
bool PromptShows(const autoplay::View& view, engine::Vector2 place) {
    if (view.stairs && *view.stairs == place) return view.stairsOffered;
    for (const std::optional<autoplay::Zone>& zone :
         {view.kitchen.deposit, view.kitchen.takeOut, view.kitchen.shop, view.kitchen.skillStation,
          view.kitchen.book})
        if (zone && zone->position == place) return zone->offered;
    return false;
}

} // namespace

MonkeyHands::MonkeyHands(Session& session, Dice& dice, bool mobile)
    : _session(session)
    , _dice(dice)
    , _mobile(mobile) {
    // The pointer is taken to start in the middle, and the first mouse move's delta is measured
    // from there.
    const engine::Vector2 size = WindowSize();
    _mouse = {size.x * 0.5f, size.y * 0.5f};
}

// Asked of the session each time, so points follow a window that has been resized.
engine::Vector2 MonkeyHands::WindowSize() const {
    const engine::Vector2Int size = _session.WindowSize();
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

// One less than the size keeps the point inside the window: a width of 64 gives x from 0 up to 63.
engine::Vector2 MonkeyHands::RandomPoint() {
    const engine::Vector2 size = WindowSize();
    return {static_cast<float>(_dice.Between(0.0, static_cast<double>(size.x) - 1.0)),
            static_cast<float>(_dice.Between(0.0, static_cast<double>(size.y) - 1.0))};
}

bool MonkeyHands::KeyHeld(Key key) const {
    return std::ranges::find(_heldKeys, key) != _heldKeys.end();
}

// The record of what is held changes here, when an event goes out, not when it is queued. A key
// waiting for its release therefore still counts as held.
void MonkeyHands::Send(engine::DeviceEvent event) {
    if (const auto* key = std::get_if<engine::KeyChanged>(&event)) {
        if (key->down) {
            _heldKeys.push_back(key->key);
        } else {
            // Takes out every entry for the key, so one release clears a key that was pressed
            // twice over.
            std::erase(_heldKeys, key->key);
        }
    }
    if (const auto* button = std::get_if<engine::MouseButtonChanged>(&event);
        button && button->button == engine::MouseButton::Left)
        _mouseHeld = button->down;
    if (std::holds_alternative<engine::FingerDown>(event)) ++_fingersDown;
    if (std::holds_alternative<engine::FingerUp>(event)) --_fingersDown;
    // A pad's late event after it was pulled out would be for no device.
    if (const auto* button = std::get_if<engine::GamepadButtonChanged>(&event);
        button && button->device != _pad.value_or(0))
        return;
    if (const auto* axis = std::get_if<engine::GamepadAxisMoved>(&event);
        axis && axis->device != _pad.value_or(0))
        return;
    // Reached only by events that pass the pad checks above, so dropped ones are not in the count
    // the report gives.
    _session.Inject(std::move(event));
    ++_sent;
}

void MonkeyHands::SendLater(double seconds, engine::DeviceEvent event) {
    // Kept in the order they fall due; those due together in the order they were asked for.
    const double at = _now + seconds;
    // upper_bound finds the place after entries with an equal time, which keeps a press ahead of a
    // release queued later for the same moment.
    const auto place = std::ranges::upper_bound(_later, at, {}, &Later::at);
    _later.insert(place, Later{at, std::move(event)});
}

// Sends the due events at the front of the queue: with entries at 1.0 and 1.5 and a clock of 1.2,
// the first goes and the second stays. Counting first and erasing last is sound because Send does
// not touch the queue.
void MonkeyHands::ReleaseDue() {
    std::size_t due = 0;
    while (due < _later.size() && _later[due].at <= _now)
        ++due;
    for (std::size_t i = 0; i < due; ++i)
        Send(std::move(_later[i].event));
    _later.erase(_later.begin(), _later.begin() + static_cast<std::ptrdiff_t>(due));
}

void MonkeyHands::Act(const autoplay::View& view, bool urge) {
    _now = view.time;
    // Done before any new action, so keys and fingers whose time is up are free again when the
    // action checks them. An event queued with no delay goes out on the next call.
    ReleaseDue();
    FollowMenuTrip(view);
    if (_walkTarget) Steer(view);
    // Rest and burst take turns. Releases, menu trips and walks come before the return for
    // resting, so a pause does not leave a key down or a walk stranded.
    if (_now >= _phaseEnds) {
        _resting = !_resting;
        // Pauses of a breath to a few seconds; bursts of a moment to several seconds, some frantic.
        _phaseEnds = _now + (_resting ? _dice.Between(0.2, 4.0) : _dice.Between(0.5, 7.0));
        _actionRate = _dice.Chance(0.2) ? _dice.Between(15.0, 40.0) : _dice.Between(2.0, 10.0);
    }
    if (_resting) return;
    // The rate is in actions per second at sixty calls a second: a rate of 6 gives a chance of 0.1
    // on each call.
    if (!_dice.Chance(_actionRate / 60.0)) return;
    RandomAction(view, urge);
}

// One roll picks the action: each branch takes its share off the roll, and the first to bring it
// below zero wins. On a desktop menu a roll of 0.5 becomes 0.15, then 0.14, then falls below zero
// at the bound keys. Shares for a screen or device are taken off only where they apply, and the
// later branches divide what the earlier ones leave, so the order sets the odds.
void MonkeyHands::RandomAction(const autoplay::View& view, bool urge) {
    const bool menu = view.screen != Screen::Run && view.screen != Screen::Kitchen;
    // What is on screen biases the dice: menus get their buttons pressed, the kitchen its
    // stations walked to, runs their enemies fought.
    double pressable = menu ? 0.35 : 0.06;
    if (view.screen == Screen::LevelSelect) pressable = 0.6;
    // Comes after the biome choice's share and replaces it, so urging there means 0.45 and not
    // 0.6.
    if (urge) pressable = 0.45;
    double roll = _dice.Unit();
    if ((roll -= pressable) < 0) return PressSomethingPressable(view.screen, urge);
    if (urge && (roll -= 0.15) < 0) return TapKey(_dice.Chance(0.7) ? Key::Escape : Key::Backspace, 0.08);
    if (view.screen == Screen::Kitchen && (roll -= 0.45) < 0) return WalkToStation(view);
    if (view.screen == Screen::Run && (roll -= 0.4) < 0) return Fight(view);
    if (view.screen == Screen::Intro && (roll -= 0.2) < 0) return TapKey(Key::Space, 0.08);
    if ((roll -= 0.01) < 0) return EscapeMash();
    if (_mobile && (roll -= 0.3) < 0) return FingerAction();
    if ((roll -= 0.3) < 0) return BoundKey();
    if ((roll -= 0.08) < 0) return AnyKey();
    if ((roll -= 0.25) < 0) return MouseAction();
    return PadAction(urge);
}

// Gathers the selectables that are active, can be used and have their centre inside the window,
// then picks one by weight. With none to press it falls back to a mouse action.
void MonkeyHands::PressSomethingPressable(Screen screen, bool urge) {
    struct Candidate {
        engine::Vector2 point;
        double weight;
    };
    std::vector<Candidate> candidates;
    const engine::Vector2 size = WindowSize();
    double total = 0.0;
    for (const engine::Ref<engine::Selectable>& ref : engine::Selectable::AllSelectables()) {
        const engine::Selectable* selectable = ref.TryGet();
        if (!selectable || !selectable->IsActive() || !selectable->IsInteractable()) continue;
        const std::optional<engine::Rect> rect = engine::RectUtility::ScreenRectOf(selectable->Object());
        if (!rect) continue;
        const engine::Vector2 point = rect->Center();
        if (point.x < 0.f || point.y < 0.f || point.x >= size.x || point.y >= size.y) continue;
        const double weight = WeightOf(selectable->Object().Name(), screen, urge);
        candidates.push_back({point, weight});
        total += weight;
    }
    if (candidates.empty()) return MouseAction();
    // The roll falls through the weights in turn: with 1, 0.05 and 8, a roll of 1.03 leaves 0.03
    // after the first and drops below zero at the second.
    double roll = _dice.Between(0.0, total);
    // The last one stands if rounding leaves the roll at or above zero after every weight.
    const Candidate* chosen = &candidates.back();
    for (const Candidate& candidate : candidates) {
        if ((roll -= candidate.weight) < 0) {
            chosen = &candidate;
            break;
        }
    }
    if (_mobile) return TapAt(chosen->point, _dice.Between(0.03, 0.2));
    ClickAt(chosen->point, engine::MouseButton::Left, _dice.Between(0.03, 0.2));
}

// Does nothing when the key is already down, so a tap does not press a key again that a walk or a
// longer hold has down.
void MonkeyHands::TapKey(Key key, double seconds) {
    if (KeyHeld(key)) return;
    Send(engine::KeyChanged{.device = engine::EventPump::KEYBOARD, .key = key, .down = true});
    SendLater(seconds, engine::KeyChanged{.device = engine::EventPump::KEYBOARD, .key = key, .down = false});
}

void MonkeyHands::BoundKey() {
    const Key key = BOUND_KEYS[static_cast<std::size_t>(_dice.Below(static_cast<int>(BOUND_KEYS.size())))];
    // Mostly taps; now and then a hold, as a walk or an interaction is.
    TapKey(key, _dice.Chance(0.7) ? _dice.Between(0.03, 0.2) : _dice.Between(0.3, 2.5));
}

void MonkeyHands::AnyKey() {
    // The value 0 and Count itself are left out: Below gives 0 to Count - 2, and the added 1 makes
    // that 1 to Count - 1.
    const int count = static_cast<int>(Key::Count) - 1;
    TapKey(static_cast<Key>(1 + _dice.Below(count)), _dice.Between(0.03, 0.6));
}

// Three to eight presses, all queued at once with their releases. The running time only grows, so
// each release comes before the next press; the longest mash lasts under 2.8 seconds.
void MonkeyHands::EscapeMash() {
    const int presses = 3 + _dice.Below(6);
    double at = 0.0;
    for (int i = 0; i < presses; ++i) {
        SendLater(
            at, engine::KeyChanged{.device = engine::EventPump::KEYBOARD, .key = Key::Escape, .down = true});
        at += _dice.Between(0.03, 0.1);
        SendLater(
            at, engine::KeyChanged{.device = engine::EventPump::KEYBOARD, .key = Key::Escape, .down = false});
        at += _dice.Between(0.05, 0.25);
    }
}

// Of the rolls, 45 in 100 move the pointer, 40 click and 15 scroll. A move that comes while an
// earlier click is still held makes a drag.
void MonkeyHands::MouseAction() {
    const double roll = _dice.Unit();
    if (roll < 0.45) {
        const engine::Vector2 to = RandomPoint();
        Send(engine::MouseMoved{.device = engine::EventPump::MOUSE, .position = to, .delta = to - _mouse});
        _mouse = to;
    } else if (roll < 0.85) {
        // The same roll picks the button: of the 0.40 for clicks, 0.25 go to the left, 0.10 to the
        // right and 0.05 to the middle.
        const engine::MouseButton button = roll < 0.7   ? engine::MouseButton::Left
                                           : roll < 0.8 ? engine::MouseButton::Right
                                                        : engine::MouseButton::Middle;
        ClickAt(RandomPoint(), button,
                _dice.Chance(0.8) ? _dice.Between(0.03, 0.2) : _dice.Between(0.3, 2.0));
    } else {
        // From -3 to 3 notches, 0 included; a fifth of the time the sideways scroll gets the same
        // amount.
        const float notches = static_cast<float>(_dice.Below(7) - 3);
        Send(engine::MouseWheelScrolled{.device = engine::EventPump::MOUSE,
                                        .delta = {_dice.Chance(0.2) ? notches : 0.f, notches}});
    }
}

// The pointer moves to the point before the button goes down, and _mouse follows so that the next
// delta starts from there. A left click is dropped while the left button is held, since its
// release would end the earlier hold.
void MonkeyHands::ClickAt(engine::Vector2 point, engine::MouseButton button, double seconds) {
    if (button == engine::MouseButton::Left && _mouseHeld) return;
    Send(engine::MouseMoved{.device = engine::EventPump::MOUSE, .position = point, .delta = point - _mouse});
    _mouse = point;
    Send(engine::MouseButtonChanged{
        .device = engine::EventPump::MOUSE, .button = button, .down = true, .position = point});
    SendLater(seconds,
              engine::MouseButtonChanged{
                  .device = engine::EventPump::MOUSE, .button = button, .down = false, .position = point});
}

void MonkeyHands::PadAction(bool urge) {
    // Plugging in takes the whole action; buttons and axes wait for a later one. The fresh number
    // lets Send tell events queued for the old pad from those of the new one.
    if (!_pad) {
        // Plugged in again, as a new device, as the platform lists a pad that comes back.
        _pad = _nextPad++;
        constexpr std::array FAMILIES{engine::GamepadFamily::Xbox, engine::GamepadFamily::PlayStation,
                                      engine::GamepadFamily::Nintendo, engine::GamepadFamily::Generic};
        Send(engine::DeviceAdded{.device = *_pad,
                                 .deviceClass = engine::DeviceClass::Gamepad,
                                 .name = "Monkey pad",
                                 .family = FAMILIES[static_cast<std::size_t>(_dice.Below(4))]});
        return;
    }
    const double roll = _dice.Unit();
    if (roll < 0.03) {
        // Sent while _pad still holds the number. Releases still queued for this pad are dropped
        // by Send once it is cleared.
        Send(engine::DeviceRemoved{.device = *_pad});
        _pad.reset();
        return;
    }
    if (roll < 0.6) {
        // The face buttons and the d-pad most, as menus and fights use them; Back when urged.
        using engine::GamepadButton;
        GamepadButton button =
            static_cast<GamepadButton>(_dice.Below(static_cast<int>(GamepadButton::Count)));
        if (_dice.Chance(0.5)) {
            constexpr std::array COMMON{GamepadButton::South,    GamepadButton::East,
                                        GamepadButton::DpadUp,   GamepadButton::DpadDown,
                                        GamepadButton::DpadLeft, GamepadButton::DpadRight,
                                        GamepadButton::Start};
            button = COMMON[static_cast<std::size_t>(_dice.Below(static_cast<int>(COMMON.size())))];
        }
        if (urge && _dice.Chance(0.5)) button = GamepadButton::East;
        Send(engine::GamepadButtonChanged{.device = *_pad, .button = button, .down = true});
        SendLater(_dice.Chance(0.8) ? _dice.Between(0.03, 0.2) : _dice.Between(0.3, 2.0),
                  engine::GamepadButtonChanged{.device = *_pad, .button = button, .down = false});
        return;
    }
    // The rest of the rolls, 0.6 and up, move one axis: triggers from 0 to 1, sticks from -1 to 1.
    const auto axis =
        static_cast<engine::GamepadAxis>(_dice.Below(static_cast<int>(engine::GamepadAxis::Count)));
    const bool trigger =
        axis == engine::GamepadAxis::LeftTrigger || axis == engine::GamepadAxis::RightTrigger;
    const float value = static_cast<float>(trigger ? _dice.Unit() : _dice.Between(-1.0, 1.0));
    Send(engine::GamepadAxisMoved{.device = *_pad, .axis = axis, .value = value});
    // Sticks and triggers spring back, sooner or later.
    SendLater(_dice.Between(0.1, 2.5), engine::GamepadAxisMoved{.device = *_pad, .axis = axis, .value = 0.f});
}

void MonkeyHands::FingerAction() {
    const double roll = _dice.Unit();
    // A drag starts only with three fingers down or fewer, which leaves room for a tap under the
    // limit of five in TapAt.
    if (roll < 0.4 || _fingersDown >= 4) return TapAt(RandomPoint(), _dice.Between(0.03, 0.25));
    // A finger laid down and dragged about: a stick, a board, or nothing at all.
    const std::int64_t finger = _nextFinger++;
    engine::Vector2 at = RandomPoint();
    // Rolls from 0.4 to 0.75 lay the finger on the move stick if it is there and has a point on
    // screen; otherwise the random point stands.
    if (const engine::SceneObject* stick = _session.Find(autoplay::objects::MOVE_STICK);
        stick && roll < 0.75) {
        if (std::optional<engine::Vector2> point = _session.ScreenPointOf(*stick)) at = *point;
    }
    Send(engine::FingerDown{.device = TOUCHSCREEN, .finger = finger, .position = at});
    // Two to thirteen moves, each up to 120 from the last on both axes. The path is not held to
    // the window, so a finger may slide off the edge.
    const int moves = 2 + _dice.Below(12);
    double when = 0.0;
    for (int i = 0; i < moves; ++i) {
        when += _dice.Between(0.05, 0.3);
        at += engine::Vector2(static_cast<float>(_dice.Between(-120.0, 120.0)),
                              static_cast<float>(_dice.Between(-120.0, 120.0)));
        SendLater(when, engine::FingerMoved{.device = TOUCHSCREEN, .finger = finger, .position = at});
    }
    // Later than the last move by at least 0.02 seconds, so the finger lifts after its whole path
    // and where the path ended.
    SendLater(when + _dice.Between(0.02, 0.5),
              engine::FingerUp{.device = TOUCHSCREEN, .finger = finger, .position = at});
}

// On a desktop this is a left click. On a phone each tap has a finger number of its own, so
// overlapping taps do not end each other.
void MonkeyHands::TapAt(engine::Vector2 point, double seconds) {
    if (!_mobile) return ClickAt(point, engine::MouseButton::Left, seconds);
    if (_fingersDown >= 5) return;
    const std::int64_t finger = _nextFinger++;
    Send(engine::FingerDown{.device = TOUCHSCREEN, .finger = finger, .position = point});
    SendLater(seconds, engine::FingerUp{.device = TOUCHSCREEN, .finger = finger, .position = point});
}

// Only sets the target, a deadline 2 to 8 seconds off and the time to steer; the next Act starts
// the walking. Without a cook or a station in view it presses a bound key instead.
void MonkeyHands::WalkToStation(const autoplay::View& view) {
    std::vector<engine::Vector2> places;
    if (view.stairs) places.push_back(*view.stairs);
    for (const std::optional<autoplay::Zone>& zone :
         {view.kitchen.deposit, view.kitchen.takeOut, view.kitchen.shop, view.kitchen.skillStation,
          view.kitchen.book})
        if (zone) places.push_back(zone->position);
    if (places.empty() || !view.cook) return BoundKey();
    // The stairs most: a player goes down more often than to all the stations together.
    _walkTarget = view.stairs && _dice.Chance(0.6)
                      ? *view.stairs
                      : places[static_cast<std::size_t>(_dice.Below(static_cast<int>(places.size())))];
    _walkEnds = _now + _dice.Between(2.0, 8.0);
    _steerAt = _now;
}

// Holds the walk keys towards the target until the cook is near it, its prompt shows, time runs
// out, the cook is gone or the screen is no longer the kitchen. Each of these ends the walk, but
// only an arrival in the kitchen leads to a press.
void MonkeyHands::Steer(const autoplay::View& view) {
    const bool arrived =
        view.cook &&
        ((std::abs(view.cook->x - _walkTarget->x) < 0.5f && std::abs(view.cook->y - _walkTarget->y) < 0.8f) ||
         PromptShows(view, *_walkTarget));
    if (view.screen != Screen::Kitchen || !view.cook || _now >= _walkEnds || arrived) {
        // Without this the cook would walk on after the target is dropped, as no release is queued
        // for keys that Steer pressed.
        for (const Key key : WALK_KEYS)
            if (KeyHeld(key))
                Send(engine::KeyChanged{.device = engine::EventPump::KEYBOARD, .key = key, .down = false});
        // At the station, a press; held now and then, as the pot and the counter want. On a
        // phone, mostly the on-screen interact button.
        if (arrived && view.screen == Screen::Kitchen) {
            const double seconds = _dice.Chance(0.5) ? 0.1 : _dice.Between(0.5, 3.0);
            const engine::SceneObject* button = _session.Find(autoplay::objects::TOUCH_INTERACT);
            // Stays empty on a desktop, when the button is missing or hidden, or on three rolls in
            // ten; the E key is pressed then.
            std::optional<engine::Vector2> point;
            if (_mobile && button && button->ActiveInHierarchy() && _dice.Chance(0.7))
                point = _session.ScreenPointOf(*button);
            if (point) {
                TapAt(*point, seconds);
            } else {
                TapKey(Key::E, seconds);
            }
        }
        _walkTarget.reset();
        return;
    }
    if (_now < _steerAt) return;
    // The keys are set at most five times a second, but the checks for the end of the walk run on
    // each call.
    _steerAt = _now + 0.2;
    const engine::Vector2 way = *_walkTarget - *view.cook;
    const auto hold = [this](Key key, bool down) {
        if (down != KeyHeld(key))
            Send(engine::KeyChanged{.device = engine::EventPump::KEYBOARD, .key = key, .down = down});
    };
    // These margins are smaller than the 0.5 and 0.8 that count as arrival, so a cook for whom no
    // key is held has already arrived. For a way of 3 across and 0.2 up, only D is held.
    hold(Key::D, way.x > 0.3f);
    hold(Key::A, way.x < -0.3f);
    hold(Key::W, way.y > 0.5f);
    hold(Key::S, way.y < -0.5f);
}

void MonkeyHands::Fight(const autoplay::View& view) {
    const double roll = _dice.Unit();
    const engine::Camera* camera = engine::Camera::Main();
    // The check for enemies matters: Below gives 0 for an empty list, and there would be no entry
    // to read.
    if (roll < 0.5 && camera && !view.enemies.empty()) {
        // Aims at an enemy and swings.
        const autoplay::Foe& foe =
            view.enemies[static_cast<std::size_t>(_dice.Below(static_cast<int>(view.enemies.size())))];
        const engine::Vector2 point = camera->WorldToScreenPoint(foe.position);
        if (_mobile) return TapAt(point, 0.1);
        return ClickAt(point, _dice.Chance(0.8) ? engine::MouseButton::Left : engine::MouseButton::Right,
                       _dice.Between(0.05, 1.5));
    }
    // A dash about the room.
    const Key key = WALK_KEYS[static_cast<std::size_t>(_dice.Below(4))];
    TapKey(key, _dice.Between(0.2, 2.0));
}

void MonkeyHands::FollowMenuTrip(const autoplay::View& view) {
    // An empty time means no trip is under way. A trip ends at the main menu or once the count of
    // tries passes 12, so a screen that does not give way cannot hold the monkey to it for good.
    if (!_toMenuAt || _now < *_toMenuAt) return;
    if (view.screen == Screen::MainMenu || ++_toMenuTries > 12) {
        _toMenuAt.reset();
        return;
    }
    // Longer than the 0.08 seconds of a tap, so Escape is normally up again before the next try.
    _toMenuAt = _now + 0.6;
    // When paused, the button to the main menu is pressed; if it is not found or has no point on
    // screen, Escape is tapped as on other screens.
    if (view.screen == Screen::Paused) {
        if (const engine::SceneObject* button = _session.Find("Pause/Panel/Window/Buttons/MainMenu"))
            if (std::optional<engine::Vector2> point = _session.ScreenPointOf(*button))
                return TapAt(*point, 0.08);
    }
    // The pause input opens the pause menu, or first closes a lesson or a panel in the way.
    TapKey(Key::Escape, 0.08);
}

} // namespace playtest::monkey
