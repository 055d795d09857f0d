/*
 * Plays a parsed script against a game session, one command after another. Run passes each command
 * to Execute, which picks the handler by the command's type; input handlers inject device events
 * and then run at least one frame, so the next command meets a game that has had them. Conditions
 * go through Holds, which also writes down what it saw for the message Fail prints. A relaunch
 * replaces the session, so its frames and seconds are first added to running totals, to which
 * Tally adds those of the live one.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include <engine/input/input_controls.h>
#include <engine/platform/event_pump.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <tools/playtest/runner.h>

namespace playtest {

namespace {

// Device ids of the script's own devices; the event pump hands out ids below these.
constexpr engine::DeviceId TOUCHSCREEN = 900;
constexpr engine::DeviceId FIRST_PAD = 1000;

// Pad 0 becomes device 1000 and pad 1 device 1001, so several pads can be plugged in side by side.
engine::DeviceId PadDevice(int id) {
    return FIRST_PAD + static_cast<engine::DeviceId>(id);
}

// Leans on the engine's own parser, so the script's key names are those of the input bindings. The
// device class is checked before the cast because a code means a key only on a keyboard.
std::optional<engine::Key> KeyNamed(std::string_view name) {
    std::optional<engine::InputControl> control =
        engine::InputControl::Parse("Keyboard/" + std::string(name));
    if (!control || control->device != engine::DeviceClass::Keyboard) return std::nullopt;
    return static_cast<engine::Key>(control->code);
}

std::optional<engine::GamepadButton> ButtonNamed(std::string_view name) {
    std::optional<engine::InputControl> control = engine::InputControl::Parse("Gamepad/" + std::string(name));
    // Checking against Count turns away a gamepad control whose code lies past the buttons, which
    // the cast would make into a value the enum does not name.
    if (!control || control->device != engine::DeviceClass::Gamepad ||
        control->code >= static_cast<std::uint8_t>(engine::GamepadButton::Count))
        return std::nullopt;
    return static_cast<engine::GamepadButton>(control->code);
}

std::optional<engine::GamepadAxis> AxisNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, engine::GamepadAxis>, 6> AXES = {{
        {"LeftX", engine::GamepadAxis::LeftX},
        {"LeftY", engine::GamepadAxis::LeftY},
        {"RightX", engine::GamepadAxis::RightX},
        {"RightY", engine::GamepadAxis::RightY},
        {"LeftTrigger", engine::GamepadAxis::LeftTrigger},
        {"RightTrigger", engine::GamepadAxis::RightTrigger},
    }};
    for (const auto& [axisName, axis] : AXES) {
        if (axisName == name) return axis;
    }
    return std::nullopt;
}

// An unknown family falls back to Generic without failing the command, unlike an unknown key,
// button or axis.
engine::GamepadFamily FamilyNamed(std::string_view name) {
    if (name == "xbox") return engine::GamepadFamily::Xbox;
    if (name == "playstation") return engine::GamepadFamily::PlayStation;
    if (name == "switch") return engine::GamepadFamily::Nintendo;
    return engine::GamepadFamily::Generic;
}

// Equality is exact, without a tolerance: a number reached as 0.1 + 0.2 does not equal 0.3, so
// fractions are better tested with an upper and a lower bound. Contains has a meaning only for
// text, which Holds handles itself.
bool Compared(double seen, Compare compare, double wanted) {
    switch (compare) {
    case Compare::Equal:
        return seen == wanted;
    case Compare::NotEqual:
        return seen != wanted;
    case Compare::Less:
        return seen < wanted;
    case Compare::LessOrEqual:
        return seen <= wanted;
    case Compare::Greater:
        return seen > wanted;
    case Compare::GreaterOrEqual:
        return seen >= wanted;
    case Compare::Contains:
        return false;
    }
    return false;
}

// The script counts 1 left, 2 middle, 3 right; other numbers mean left too.
engine::MouseButton MouseButtonOf(int button) {
    return button == 3   ? engine::MouseButton::Right
           : button == 2 ? engine::MouseButton::Middle
                         : engine::MouseButton::Left;
}

} // namespace

// The options are kept as well as used, because RelaunchGame builds each later session from them.
Runner::Runner(SessionOptions options, std::FILE* out)
    : _options(options)
    , _out(out)
    , _session(std::make_unique<Session>(options)) {}

Runner::~Runner() = default;

void Runner::Run(const Script& script, Report& report) {
    const std::vector<Command>& commands = script.commands;
    for (auto at = commands.begin(); at != commands.end() && !_quit; ++at) {
        Execute(*at, report);
        // Checked after each command, since any command that runs frames may lead the game to
        // quit.
        if (_quit || !_session->QuitRequested()) continue;
        // The game quit by itself, as a player's quit button does: the script goes on at the
        // next relaunch, which starts the game again, or ends here without one.
        const auto relaunch = std::find_if(at + 1, commands.end(), [](const Command& command) {
            return std::holds_alternative<Relaunch>(command.action);
        });
        if (relaunch == commands.end()) {
            _quit = true;
        } else {
            // One short of the relaunch, because the loop's ++at then lands on it. If the game
            // quits during command 4 and the relaunch is command 9, at moves to 8 and commands 5
            // to 8 are skipped.
            at = relaunch - 1;
        }
    }
    Tally(report);
}

// Frames and seconds cover all launches: 600 frames before a relaunch and 300 after it give 900.
// The state hash is that of the last session alone.
void Runner::Tally(Report& report) const {
    report.frames = _finishedFrames + _session->Frames();
    report.gameSeconds = _finishedSeconds + _session->GameSeconds();
    report.stateHash = _session->StateHash();
}

// Marks the whole script as failed but does not stop it: the commands after this one still run, so
// one playtest can show several failures.
void Runner::Fail(const Command& command, const std::string& what, Report& report) {
    report.scriptOk = false;
    fmt::print(_out, "FAILED line {}: {}: {}\n", command.line, command.source, what);
}

void Runner::RunFor(double seconds) {
    // Rounds up to whole frames. The 1e-9 absorbs rounding in the division: a quotient of
    // 30.0000000001 stays at 30 frames instead of becoming 31. Zero seconds runs none.
    const auto frames = static_cast<std::uint64_t>(std::ceil(seconds / Session::FRAME_SECONDS - 1e-9));
    for (std::uint64_t i = 0; i < frames && !_session->QuitRequested(); ++i)
        _session->Frame();
}

// The branches are chosen at compile time and there is no final else, so a new action type without
// a branch here compiles and does nothing.
void Runner::Execute(const Command& command, Report& report) {
    std::visit(
        [&](const auto& action) {
            using A = std::decay_t<decltype(action)>;
            if constexpr (std::is_same_v<A, Wait>) {
                RunWait(command, action, report);
            } else if constexpr (std::is_same_v<A, Key>) {
                RunKey(command, action, report);
            } else if constexpr (std::is_same_v<A, TypeText>) {
                // The text goes in as one event, with no key presses around it; a script that
                // needs those sends them as key commands.
                _session->Inject(
                    engine::TextEntered{.device = engine::EventPump::KEYBOARD, .text = action.text});
                _session->Frame();
            } else if constexpr (std::is_same_v<A, Mouse>) {
                RunMouse(action);
            } else if constexpr (std::is_same_v<A, Pad>) {
                RunPad(command, action, report);
            } else if constexpr (std::is_same_v<A, Finger>) {
                RunFinger(action);
            } else if constexpr (std::is_same_v<A, PressControl>) {
                RunPress(command, action, report);
            } else if constexpr (std::is_same_v<A, Print>) {
                RunPrint(action);
            } else if constexpr (std::is_same_v<A, Expect>) {
                RunExpect(command, action, report);
            } else if constexpr (std::is_same_v<A, Play>) {
                RunPlay(command, action, report);
            } else if constexpr (std::is_same_v<A, Remember>) {
                RunRemember(command, action, report);
            } else if constexpr (std::is_same_v<A, Picture>) {
                std::string reason;
                if (_session->SavePicture(action.file, reason))
                    fmt::print(_out, "picture {}\n", action.file);
                else
                    Fail(command, "no picture: " + reason, report);
            } else if constexpr (std::is_same_v<A, SelectLocale>) {
                if (!_session->SelectLocale(action.code))
                    Fail(command, "the game offers no language '" + action.code + "'", report);
            } else if constexpr (std::is_same_v<A, Quit>) {
                // Only sets the flag; Run sees it before the next command and still tallies the
                // report.
                _quit = true;
            } else if constexpr (std::is_same_v<A, Relaunch>) {
                RelaunchGame(report);
            }
        },
        command.action);
}

void Runner::RunWait(const Command& command, const Wait& wait, Report& report) {
    if (!wait.until) {
        RunFor(wait.seconds);
        return;
    }
    // The deadline is in game seconds, so a slow machine does not make a wait time out sooner.
    const double deadline = _session->GameSeconds() + wait.timeout;
    std::string detail;
    // With whileHolds false this waits for the condition to come true, with true for it to stop.
    // It is tested before a frame runs, so a wait already fulfilled costs no time, and one
    // fulfilled by the last frame before the deadline still passes.
    while (Holds(*wait.until, detail) == wait.whileHolds) {
        // The small margin keeps rounding in the summed game time from granting an extra frame. A
        // quit fails the wait too, as no further frame could fulfil it.
        if (_session->GameSeconds() >= deadline - 1e-9 || _session->QuitRequested()) {
            Fail(command, fmt::format("timed out after {} s ({})", wait.timeout, detail), report);
            return;
        }
        _session->Frame();
    }
}

void Runner::RunKey(const Command& command, const Key& key, Report& report) {
    std::optional<engine::Key> code = KeyNamed(key.key);
    if (!code) {
        Fail(command, "'" + key.key + "' is not a key", report);
        return;
    }
    auto send = [&](bool down) {
        _session->Inject(
            engine::KeyChanged{.device = engine::EventPump::KEYBOARD, .key = *code, .down = down});
    };
    // Down sends only the first event and Up only the second, so a script can hold a key across
    // other commands; Press sends both.
    if (key.action != Key::Action::Up) send(true);
    if (key.action == Key::Action::Press) {
        // The key stays down for at least this frame even with a hold of zero. With frames of 1/60
        // s, a hold of 0.5 s keeps it down for 1 + 30 frames.
        _session->Frame();
        RunFor(key.holdSeconds);
    }
    if (key.action != Key::Action::Down) send(false);
    _session->Frame();
}

void Runner::RunMouse(const Mouse& mouse) {
    const engine::DeviceId device = engine::EventPump::MOUSE;
    // Both coordinates are needed for a move. Without them a button acts where the mouse was last
    // put.
    if (mouse.x && mouse.y) {
        const engine::Vector2 to(*mouse.x, *mouse.y);
        // The delta is taken from the old position, so _mouse may change only after this: from
        // (100, 50) to (130, 50) it is (30, 0). The button events below then carry the new
        // position.
        _session->Inject(engine::MouseMoved{.device = device, .position = to, .delta = to - _mouse});
        _mouse = to;
    }
    auto button = [&](bool down) {
        _session->Inject(engine::MouseButtonChanged{
            .device = device, .button = MouseButtonOf(mouse.button), .down = down, .position = _mouse});
    };
    switch (mouse.action) {
    case Mouse::Action::Move:
        break;
    case Mouse::Action::Down:
        button(true);
        break;
    case Mouse::Action::Up:
        button(false);
        break;
    case Mouse::Action::Click:
        button(true);
        // A frame between down and up, so the game runs once with the button held instead of
        // getting both changes together.
        _session->Frame();
        button(false);
        break;
    case Mouse::Action::Wheel:
        _session->Inject(engine::MouseWheelScrolled{.device = device, .delta = {mouse.wheelX, mouse.wheelY}});
        break;
    }
    _session->Frame();
}

void Runner::RunPad(const Command& command, const Pad& pad, Report& report) {
    const engine::DeviceId device = PadDevice(pad.id);
    switch (pad.action) {
    case Pad::Action::Connect:
        _session->Inject(engine::DeviceAdded{.device = device,
                                             .deviceClass = engine::DeviceClass::Gamepad,
                                             .name = fmt::format("Playtest pad {}", pad.id),
                                             .family = FamilyNamed(pad.family)});
        break;
    case Pad::Action::Disconnect:
        _session->Inject(engine::DeviceRemoved{.device = device});
        break;
    case Pad::Action::Axis: {
        std::optional<engine::GamepadAxis> axis = AxisNamed(pad.control);
        if (!axis) {
            Fail(command, "'" + pad.control + "' is not an axis", report);
            return;
        }
        // The value is passed on as given, and nothing here brings the axis back: a stick stays
        // tilted until the script sends another value.
        _session->Inject(engine::GamepadAxisMoved{.device = device, .axis = *axis, .value = pad.value});
        break;
    }
    case Pad::Action::Down:
    case Pad::Action::Up:
    case Pad::Action::Press: {
        std::optional<engine::GamepadButton> button = ButtonNamed(pad.control);
        if (!button) {
            Fail(command, "'" + pad.control + "' is not a gamepad button", report);
            return;
        }
        auto send = [&](bool down) {
            _session->Inject(engine::GamepadButtonChanged{.device = device, .button = *button, .down = down});
        };
        // The same pattern as in RunKey: Down and Up send one event each, while Press sends both
        // with at least one frame between them.
        if (pad.action != Pad::Action::Up) send(true);
        if (pad.action == Pad::Action::Press) {
            _session->Frame();
            RunFor(pad.holdSeconds);
        }
        if (pad.action != Pad::Action::Down) send(false);
        break;
    }
    }
    _session->Frame();
}

void Runner::RunFinger(const Finger& finger) {
    const engine::Vector2 at(finger.x, finger.y);
    switch (finger.action) {
    case Finger::Action::Down:
        _session->Inject(engine::FingerDown{.device = TOUCHSCREEN, .finger = finger.id, .position = at});
        break;
    case Finger::Action::Move:
        _session->Inject(engine::FingerMoved{.device = TOUCHSCREEN, .finger = finger.id, .position = at});
        break;
    case Finger::Action::Up:
        _session->Inject(engine::FingerUp{.device = TOUCHSCREEN, .finger = finger.id, .position = at});
        break;
    case Finger::Action::Tap:
        // A tap goes out as finger 0 whatever id the command carries, so fingers the script holds
        // under other ids stay down through it.
        _session->Inject(engine::FingerDown{.device = TOUCHSCREEN, .finger = 0, .position = at});
        _session->Frame();
        _session->Inject(engine::FingerUp{.device = TOUCHSCREEN, .finger = 0, .position = at});
        break;
    }
    _session->Frame();
}

// Presses by pointing at the object's place on screen, not by calling the object, so the press
// takes the same way through the input as a player's. An object that is missing, inactive or off
// screen fails the command before any event is sent.
void Runner::RunPress(const Command& command, const PressControl& press, Report& report) {
    engine::SceneObject* object = _session->Find(press.object);
    if (!object || !object->ActiveInHierarchy()) {
        Fail(command, object ? "the object is inactive" : "there is no such object", report);
        return;
    }
    std::optional<engine::Vector2> point = _session->ScreenPointOf(*object);
    if (!point) {
        Fail(command, "the object is not on screen", report);
        return;
    }
    if (_options.mobile) {
        RunFinger(Finger{.action = Finger::Action::Tap, .x = point->x, .y = point->y});
    } else {
        RunMouse(Mouse{.action = Mouse::Action::Click, .x = point->x, .y = point->y});
    }
}

// What cannot be found is printed as such and does not fail the script; failing is left to
// RunExpect and RunWait.
void Runner::RunPrint(const Print& print) {
    // Numbers are dealt with before the lookup below, since their subject, if they have one, names
    // no scene object.
    if (print.what == Print::What::Numbers) {
        for (const Number& number : _session->Numbers())
            fmt::print(_out, "{} = {}\n", number.name, number.value);
        return;
    }
    if (print.what == Print::What::Number) {
        std::optional<double> value = _session->NumberNamed(print.subject);
        if (value)
            fmt::print(_out, "{} = {}\n", print.subject, *value);
        else
            fmt::print(_out, "{}: no such number\n", print.subject);
        return;
    }
    engine::SceneObject* object = _session->Find(print.subject);
    if (!object) {
        fmt::print(_out, "{}: no such object\n", print.subject);
        return;
    }
    switch (print.what) {
    case Print::What::Active:
        fmt::print(_out, "{}: {}\n", print.subject, object->ActiveInHierarchy() ? "active" : "inactive");
        break;
    case Print::What::Text: {
        std::optional<std::string> text = _session->TextOf(*object);
        fmt::print(_out, "{}: {}\n", print.subject, text ? "\"" + *text + "\"" : std::string("(no text)"));
        break;
    }
    case Print::What::Position: {
        const engine::Vector3 p = object->Transform().Position();
        fmt::print(_out, "{}: ({:.3f}, {:.3f}, {:.3f})\n", print.subject, p.x, p.y, p.z);
        break;
    }
    default:
        break;
    }
}

// Answers for the present moment without running a frame. Each path sets detail, whether the
// condition holds or not, because RunWait may need it for a condition that held too long.
bool Runner::Holds(const Condition& condition, std::string& detail) const {
    if (condition.kind == Condition::Kind::Number) {
        std::optional<double> value = _session->NumberNamed(condition.subject);
        if (!value) {
            detail = "there is no number " + condition.subject;
            return false;
        }
        if (!condition.remembered) {
            detail = fmt::format("{} is {}", condition.subject, *value);
            return Compared(*value, condition.compare, condition.value);
        }
        // Compares with a value kept earlier under a name: with 120 kept and 150 now, Greater
        // holds. A name never kept makes the condition false, whatever the comparison.
        const auto kept = _remembered.find(*condition.remembered);
        if (kept == _remembered.end()) {
            detail = *condition.remembered + " was not remembered";
            return false;
        }
        detail = fmt::format("{} is {}, {} was {}", condition.subject, *value, *condition.remembered,
                             kept->second);
        return Compared(*value, condition.compare, kept->second);
    }
    engine::SceneObject* object = _session->Find(condition.subject);
    switch (condition.kind) {
    case Condition::Kind::Exists:
        detail = object ? "it exists" : "there is no such object";
        return object;
    case Condition::Kind::Missing:
        detail = object ? "it exists" : "there is no such object";
        return !object;
    case Condition::Kind::Active:
    case Condition::Kind::Inactive: {
        // A missing object is neither active nor inactive, so both conditions fail for it; Missing
        // is the one to ask for absence.
        const bool active = object && object->ActiveInHierarchy();
        detail = !object ? "there is no such object" : active ? "it is active" : "it is inactive";
        return object && active == (condition.kind == Condition::Kind::Active);
    }
    case Condition::Kind::Text: {
        std::optional<std::string> text = object ? _session->TextOf(*object) : std::nullopt;
        if (!text) {
            detail = object ? "it shows no text" : "there is no such object";
            return false;
        }
        detail = "it shows \"" + *text + "\"";
        if (condition.compare == Compare::Contains) return text->find(condition.text) != std::string::npos;
        // One line serves both comparisons: if the texts match, Equal gives true == true and
        // holds, while NotEqual gives true == false and does not.
        return (*text == condition.text) == (condition.compare == Compare::Equal);
    }
    case Condition::Kind::Number:
        break;
    }
    return false;
}

void Runner::RunExpect(const Command& command, const Expect& expect, Report& report) {
    if (expect.what == Expect::What::Position) {
        engine::SceneObject* object = _session->Find(expect.object);
        if (!object) {
            ++report.expectationsFailed;
            Fail(command, "there is no such object", report);
            return;
        }
        const engine::Vector3 p = object->Transform().Position();
        // Measured in the x-y plane, leaving z out. An object at (3, 4) is 5 away from (0, 0) and
        // passes with within at 5, as the bound itself counts.
        const float distance = std::hypot(p.x - expect.x, p.y - expect.y);
        if (distance <= expect.within) {
            ++report.expectationsMet;
        } else {
            ++report.expectationsFailed;
            Fail(command, fmt::format("it is at ({:.3f}, {:.3f})", p.x, p.y), report);
        }
        return;
    }
    std::string detail;
    // Tested once, right now; a script that has to give the game time puts a wait before it. A
    // miss both counts in the report and fails the script.
    if (Holds(expect.condition, detail)) {
        ++report.expectationsMet;
    } else {
        ++report.expectationsFailed;
        Fail(command, detail, report);
    }
}

void Runner::RelaunchGame(Report& report) {
    // Taken before the session goes, since its counters go with it. The remembered numbers are
    // left alone, so a script can compare values from before and after the relaunch, for instance
    // to test saving.
    _finishedSeconds += _session->GameSeconds();
    _finishedFrames += _session->Frames();
    // The hands send into the launch that ends.
    for (std::unique_ptr<autoplay::Hands>& hands : _hands)
        hands.reset();
    // Emptied first so that the old game is gone before the new one starts; assigning directly
    // would build the new session while the old one still lived.
    _session.reset();
    _session = std::make_unique<Session>(_options);
    ++report.launches;
    fmt::print(_out, "relaunched\n");
}

} // namespace playtest
