// A playtest script: one command a line, read whole before anything runs, so a
// typo is reported with its line before the game starts. The language is
// described in docs/playtest.md and by `playtest --help`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <tools/playtest/autoplay/autoplay_options.h>

namespace playtest {

/// A parse error: the line and what is wrong with it.
struct ScriptError {
    int line = 0;
    std::string message;
};

enum class Compare { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Contains };

/// What a wait or an expectation looks at.
struct Condition {
    enum class Kind { Active, Inactive, Exists, Missing, Text, Number };
    Kind kind = Kind::Active;
    std::string subject; ///< An object's name or path, or a number's name.
    Compare compare = Compare::Equal;
    std::string text;   ///< Text conditions.
    double value = 0.0; ///< Number conditions.
    /// Number conditions written `@NAME`: compared with the value `remember` kept of that number
    /// instead of `value`.
    std::optional<std::string> remembered;
};

struct Wait {
    double seconds = 0.0; ///< Game seconds to run when there is no condition.
    std::optional<Condition> until;
    bool whileHolds = false; ///< `wait while`: runs until the condition stops holding.
    double timeout = 10.0;   ///< Game seconds before a conditional wait fails.
};

struct Key {
    enum class Action { Down, Up, Press };
    Action action = Action::Press;
    std::string key;        ///< A key name: a letter, a digit, Space, Escape, Enter, Left, ...
    double holdSeconds = 0; ///< How long a press holds the key down.
};

struct TypeText {
    std::string text;
};

struct Mouse {
    enum class Action { Move, Down, Up, Click, Wheel };
    Action action = Action::Move;
    int button = 1;            ///< 1 left, 2 middle, 3 right.
    std::optional<float> x, y; ///< Screen pixels, origin bottom left; none: where the mouse is.
    float wheelX = 0.f, wheelY = 0.f;
};

struct Pad {
    enum class Action { Connect, Disconnect, Down, Up, Press, Axis };
    Action action = Action::Press;
    int id = 0; ///< The script's own number for the pad, 0 when not given.
    std::string family = "xbox";
    std::string control; ///< A button (a, b, x, y, start, back, dpad_up, ...) or an axis (leftx, ...).
    float value = 0.f;   ///< An axis value, -1 to 1 (triggers 0 to 1).
    double holdSeconds = 0;
};

struct Finger {
    enum class Action { Down, Move, Up, Tap };
    Action action = Action::Tap;
    int id = 0;
    float x = 0.f, y = 0.f; ///< Screen pixels, origin bottom left.
};

/// Clicks (or with --mobile taps) the middle of an object's rectangle on screen.
struct PressControl {
    std::string object;
};

struct Print {
    enum class What { Active, Text, Position, Number, Numbers };
    What what = What::Active;
    std::string subject;
};

struct Expect {
    enum class What { Condition, Position };
    What what = What::Condition;
    Condition condition;
    std::string object;     ///< Position expectations.
    float x = 0.f, y = 0.f; ///< World position expected.
    float within = 0.01f;
};

/// Lets the autoplay bot's fight rules play through a device, in a run only, for a time or until a
/// condition holds; outside a run the device rests. The device lets go when it ends.
struct Play {
    autoplay::Device device = autoplay::Device::Keyboard;
    double seconds = 0.0; ///< Game seconds to play when there is no condition.
    std::optional<Condition> until;
    double timeout = 10.0; ///< Game seconds before `play ... until` fails.
};

/// Keeps a number's value of this moment, for later conditions on `@NAME`.
struct Remember {
    std::string number;
};

struct Picture {
    std::string file;
};

/// Selects the language the game shows, as the language menu does.
struct SelectLocale {
    std::string code;
};

struct Quit {};
struct Relaunch {};

using Action = std::variant<Wait, Key, TypeText, Mouse, Pad, Finger, PressControl, Print, Expect, Play,
                            Remember, Picture, SelectLocale, Quit, Relaunch>;

struct Command {
    int line = 0;
    std::string source; ///< The line as written, for reports.
    Action action;
};

struct Script {
    std::vector<Command> commands;
    std::vector<ScriptError> errors;
};

/// Reads a whole script. Every malformed line is reported; the good ones are kept.
Script ParseScript(std::string_view text);

/// The text of `playtest --help` on the script language.
std::string_view ScriptLanguageHelp();

} // namespace playtest
