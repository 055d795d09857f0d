/*
 * Turns the text of a script into commands and line errors without running anything. ParseScript
 * cuts the text into lines; Words splits a line into words, a Cursor hands them out from left to
 * right, and ReadCommand picks the reader for the first word. The readers share nothing but the
 * cursor's position, so the order of their calls is the grammar of the line. A reader that meets a
 * wrong word throws a LineError, which ParseScript turns into an error for that line before it
 * goes on to the next.
 */
#include <charconv>
#include <stdexcept>

#include <tools/playtest/script.h>

namespace playtest {
namespace {

/// A malformed line; caught per line, so one bad line never hides the next.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Splits a line into words; "quoted text" is one word (with \" and \\ inside), and
/// # outside quotes starts a comment.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            // A # counts only where a word would begin: in `Slot#2` the branch for plain words
            // takes it along as part of the name.
            break;
        } else if (c == '"') {
            std::string word;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash gives the next character as it stands, so `"say \"hi\""` becomes say
                // "hi", and \n gives a plain n. The escaped character is added without the test
                // for a closing quote above. A backslash that ends the line stands for itself, and
                // the text then counts as not closed.
                if (d == '\\' && i < line.size()) d = line[i++];
                word += d;
            }
            if (!closed) throw LineError("a quoted text is not closed");
            // An empty pair of quotes still makes a word, an empty one, so a text condition can
            // compare with an empty text.
            words.push_back(std::move(word));
        } else {
            // A plain word runs to the next blank, so a quote in its middle is an ordinary
            // character and opens no quoted text.
            std::size_t end = line.find_first_of(" \t\r", i);
            if (end == std::string_view::npos) end = line.size();
            words.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

/// Reads the words of one line from left to right.
class Cursor {
public:
    explicit Cursor(std::vector<std::string> words)
        : _words(std::move(words)) {}

    bool AtEnd() const { return _next >= _words.size(); }
    // Takes the next word and moves on. `what` names the thing wanted and is used for the message
    // when the line has run out.
    std::string Word(std::string_view what) {
        if (AtEnd()) throw LineError("expected " + std::string(what));
        return _words[_next++];
    }
    // Moves on only when the next word matches; otherwise it stays there for the next reader. The
    // optional parts of a command rest on this, and at the end of the line it simply answers
    // false.
    bool Accept(std::string_view word) {
        if (AtEnd() || _words[_next] != word) return false;
        ++_next;
        return true;
    }
    double Number(std::string_view what) {
        std::string word = Word(what);
        double value = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word has to be used up: from_chars reads 1.5 from `1.5s` and stops at the s,
        // which is refused here. A leading plus sign or a value too large for a double is refused
        // as well.
        if (error != std::errc() || end != word.data() + word.size())
            throw LineError("expected " + std::string(what) + ", found '" + word + "'");
        return value;
    }
    float Float(std::string_view what) { return static_cast<float>(Number(what)); }
    // Reads a double and compares it with its whole part, so `2.0` passes as 2 and `2.5` is
    // refused.
    int Int(std::string_view what) {
        double value = Number(what);
        if (value != static_cast<double>(static_cast<int>(value)))
            throw LineError(std::string(what) + " must be whole");
        return static_cast<int>(value);
    }
    /// The next word, or nothing at the end.
    std::string_view Peek() const { return AtEnd() ? std::string_view() : std::string_view(_words[_next]); }
    // Looks ahead with the same test as Number but leaves the word in place, so that a number that
    // may be left out can be told from the word after it.
    bool IsNumber() const {
        if (AtEnd()) return false;
        double value = 0;
        const std::string& word = _words[_next];
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        return error == std::errc() && end == word.data() + word.size();
    }
    // Called once a command is read: words left over make the line an error instead of being
    // dropped silently.
    void End() const {
        if (!AtEnd()) throw LineError("unexpected '" + _words[_next] + "'");
    }

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

// Texts can be equal, different or contain something; the order comparisons belong to numbers
// alone. `text Score < 5` therefore fails here, while the script is read.
Compare ReadCompare(Cursor& cursor, bool forText) {
    std::string word = cursor.Word("a comparison");
    if (word == "==") return Compare::Equal;
    if (word == "!=") return Compare::NotEqual;
    if (forText && word == "contains") return Compare::Contains;
    if (!forText) {
        if (word == "<") return Compare::Less;
        if (word == "<=") return Compare::LessOrEqual;
        if (word == ">") return Compare::Greater;
        if (word == ">=") return Compare::GreaterOrEqual;
    }
    throw LineError("'" + word + "' is not a comparison here");
}

// Shared by wait, expect and play. It stops right after the condition, so the caller can still
// read a `timeout` behind it.
Condition ReadCondition(Cursor& cursor) {
    Condition condition;
    std::string kind = cursor.Word("a condition (active, inactive, exists, missing, text, number)");
    if (kind == "active") {
        condition.kind = Condition::Kind::Active;
    } else if (kind == "inactive") {
        condition.kind = Condition::Kind::Inactive;
    } else if (kind == "exists") {
        condition.kind = Condition::Kind::Exists;
    } else if (kind == "missing") {
        condition.kind = Condition::Kind::Missing;
    } else if (kind == "text") {
        condition.kind = Condition::Kind::Text;
    } else if (kind == "number") {
        condition.kind = Condition::Kind::Number;
    } else {
        throw LineError("'" + kind + "' is not a condition");
    }
    condition.subject =
        cursor.Word(condition.kind == Condition::Kind::Number ? "a number's name" : "an object");
    if (condition.kind == Condition::Kind::Text) {
        condition.compare = ReadCompare(cursor, true);
        condition.text = cursor.Word("a text");
    } else if (condition.kind == Condition::Kind::Number) {
        condition.compare = ReadCompare(cursor, false);
        // `number Gold > @Gold` compares with the value kept under Gold. Only the name without its
        // @ is stored, since the runner keeps remembered values by the plain name. Whether
        // anything was remembered under it can't be known while reading.
        if (cursor.Peek().starts_with('@')) {
            std::string name = cursor.Word("a number").substr(1);
            if (name.empty()) throw LineError("'@' wants the name of a remembered number");
            condition.remembered = std::move(name);
        } else {
            condition.value = cursor.Number("a number or @NAME");
        }
    }
    return condition;
}

// The hold of a press is optional; without `for` it is 0 seconds.
double ReadHold(Cursor& cursor) {
    return cursor.Accept("for") ? cursor.Number("seconds") : 0.0;
}

Action ReadWait(Cursor& cursor) {
    Wait wait;
    bool until = cursor.Accept("until");
    // `while` is tried only when `until` was absent, so in `wait until while` the second word
    // reaches ReadCondition and is refused there. Both forms store their condition in `until`;
    // whileHolds tells them apart.
    wait.whileHolds = !until && cursor.Accept("while");
    if (until || wait.whileHolds) {
        wait.until = ReadCondition(cursor);
        if (cursor.Accept("timeout")) wait.timeout = cursor.Number("seconds");
        // Also passes when no timeout was written, because the default of 10 seconds is above 0.
        if (wait.timeout <= 0) throw LineError("a timeout must be above 0");
    } else {
        wait.seconds = cursor.Number("seconds, 'until' or 'while'");
        if (wait.seconds < 0) throw LineError("a wait cannot be negative");
    }
    return wait;
}

Action ReadKey(Cursor& cursor) {
    Key key;
    std::string action = cursor.Word("down, up or press");
    if (action == "down")
        key.action = Key::Action::Down;
    else if (action == "up")
        key.action = Key::Action::Up;
    else if (action == "press")
        key.action = Key::Action::Press;
    else
        throw LineError("'" + action + "' is not down, up or press");
    key.key = cursor.Word("a key");
    // Only a press has a duration. In `key down A for 1` the `for` is left unread, and the check
    // for leftover words refuses the line.
    if (key.action == Key::Action::Press) key.holdSeconds = ReadHold(cursor);
    return key;
}

// Without a button's name the left one is meant and no word is taken: in `mouse click at 10 20`
// the `at` is still there for ReadAt.
int ReadButton(Cursor& cursor) {
    if (cursor.Accept("left")) return 1;
    if (cursor.Accept("middle")) return 2;
    if (cursor.Accept("right")) return 3;
    return 1;
}

// Without `at` both coordinates stay unset, which means the place where the mouse already is, not
// 0, 0.
void ReadAt(Cursor& cursor, Mouse& mouse) {
    if (!cursor.Accept("at")) return;
    mouse.x = cursor.Float("x");
    mouse.y = cursor.Float("y");
}

Action ReadMouse(Cursor& cursor) {
    Mouse mouse;
    std::string action = cursor.Word("move, down, up, click or wheel");
    if (action == "move") {
        mouse.action = Mouse::Action::Move;
        mouse.x = cursor.Float("x");
        mouse.y = cursor.Float("y");
    } else if (action == "down" || action == "up" || action == "click") {
        mouse.action = action == "down" ? Mouse::Action::Down
                       : action == "up" ? Mouse::Action::Up
                                        : Mouse::Action::Click;
        mouse.button = ReadButton(cursor);
        ReadAt(cursor, mouse);
    } else if (action == "wheel") {
        mouse.action = Mouse::Action::Wheel;
        mouse.wheelX = cursor.Float("x");
        mouse.wheelY = cursor.Float("y");
    } else {
        throw LineError("'" + action + "' is not a mouse action");
    }
    return mouse;
}

Action ReadPad(Cursor& cursor) {
    Pad pad;
    std::string action = cursor.Word("connect, disconnect, down, up, press or axis");
    // The pad's number comes right after the action and may be left out: `pad press 1 a` uses pad
    // 1, `pad press a` pad 0. A word that reads as a number is always taken as the pad here, never
    // as a control.
    if (cursor.IsNumber()) pad.id = cursor.Int("a pad number");
    if (action == "connect") {
        pad.action = Pad::Action::Connect;
        if (cursor.Accept("family")) pad.family = cursor.Word("a family");
        // The check also runs when no family was given; the default, xbox, passes it.
        if (pad.family != "xbox" && pad.family != "playstation" && pad.family != "switch" &&
            pad.family != "generic")
            throw LineError("the family is xbox, playstation, switch or generic");
    } else if (action == "disconnect") {
        pad.action = Pad::Action::Disconnect;
    } else if (action == "down" || action == "up" || action == "press") {
        pad.action = action == "down" ? Pad::Action::Down
                     : action == "up" ? Pad::Action::Up
                                      : Pad::Action::Press;
        pad.control = cursor.Word("a button");
        if (pad.action == Pad::Action::Press) pad.holdSeconds = ReadHold(cursor);
    } else if (action == "axis") {
        pad.action = Pad::Action::Axis;
        pad.control = cursor.Word("an axis");
        pad.value = cursor.Float("a value");
        if (pad.value < -1.f || pad.value > 1.f) throw LineError("an axis value lies between -1 and 1");
    } else {
        throw LineError("'" + action + "' is not a pad action");
    }
    return pad;
}

Action ReadFinger(Cursor& cursor, bool tap) {
    Finger finger;
    if (tap) {
        finger.action = Finger::Action::Tap;
    } else {
        std::string action = cursor.Word("down, move or up");
        if (action == "down")
            finger.action = Finger::Action::Down;
        else if (action == "move")
            finger.action = Finger::Action::Move;
        else if (action == "up")
            finger.action = Finger::Action::Up;
        else
            throw LineError("'" + action + "' is not a finger action");
        // A finger's number is required, unlike a pad's. `finger down 100 200` takes 100 as the
        // finger and 200 as x, then fails for want of y. A tap takes no number and keeps finger 0.
        finger.id = cursor.Int("a finger number");
    }
    finger.x = cursor.Float("x");
    finger.y = cursor.Float("y");
    return finger;
}

Action ReadPrint(Cursor& cursor) {
    Print print;
    std::string what = cursor.Word("active, text, position, number or numbers");
    // The list of all numbers has no subject, so it returns before one is asked for.
    if (what == "numbers") {
        print.what = Print::What::Numbers;
        return print;
    }
    if (what == "active")
        print.what = Print::What::Active;
    else if (what == "text")
        print.what = Print::What::Text;
    else if (what == "position")
        print.what = Print::What::Position;
    else if (what == "number")
        print.what = Print::What::Number;
    else
        throw LineError("'" + what + "' cannot be printed");
    print.subject = cursor.Word(print.what == Print::What::Number ? "a number's name" : "an object");
    return print;
}

Action ReadExpect(Cursor& cursor) {
    Expect expect;
    // Tried first because `position` is not among the conditions; any other word is left for
    // ReadCondition to accept or refuse.
    if (cursor.Accept("position")) {
        expect.what = Expect::What::Position;
        expect.object = cursor.Word("an object");
        expect.x = cursor.Float("x");
        expect.y = cursor.Float("y");
        if (cursor.Accept("within")) expect.within = cursor.Float("a distance");
        return expect;
    }
    expect.condition = ReadCondition(cursor);
    return expect;
}

Action ReadPlay(Cursor& cursor) {
    Play play;
    const std::string device = cursor.Word("keyboard or gamepad");
    const std::optional<autoplay::Device> named = autoplay::DeviceNamed(device);
    // Touch is a known device but is refused: the runner has hands for two devices only and would
    // take anything but the gamepad for the keyboard.
    if (!named || *named == autoplay::Device::Touch)
        throw LineError("'" + device + "' is not a device that plays: keyboard or gamepad");
    play.device = *named;
    if (cursor.Accept("until")) {
        play.until = ReadCondition(cursor);
        if (cursor.Accept("timeout")) play.timeout = cursor.Number("seconds");
        if (play.timeout <= 0) throw LineError("a timeout must be above 0");
    } else if (cursor.Accept("for")) {
        play.seconds = cursor.Number("seconds");
        if (play.seconds < 0) throw LineError("a play cannot be negative");
    } else {
        // Unlike wait, which takes a bare number, play needs one of the two words, so `play
        // keyboard 5` is an error.
        throw LineError("expected 'for' or 'until'");
    }
    return play;
}

// Each branch returns its own struct, which becomes the matching alternative of the Action
// variant; the runner can then tell commands apart by type. A new command needs a branch here as
// well as its struct in the variant.
Action ReadCommand(Cursor& cursor) {
    std::string verb = cursor.Word("a command");
    if (verb == "wait") return ReadWait(cursor);
    if (verb == "key") return ReadKey(cursor);
    if (verb == "type") return TypeText{cursor.Word("a text")};
    if (verb == "mouse") return ReadMouse(cursor);
    if (verb == "pad") return ReadPad(cursor);
    if (verb == "finger") return ReadFinger(cursor, false);
    if (verb == "tap") return ReadFinger(cursor, true);
    if (verb == "press") return PressControl{cursor.Word("an object")};
    if (verb == "print") return ReadPrint(cursor);
    if (verb == "expect") return ReadExpect(cursor);
    if (verb == "play") return ReadPlay(cursor);
    if (verb == "remember") return Remember{cursor.Word("a number's name")};
    if (verb == "picture") return Picture{cursor.Word("a file name")};
    if (verb == "locale") return SelectLocale{cursor.Word("a locale code")};
    if (verb == "quit") return Quit{};
    if (verb == "relaunch") return Relaunch{};
    throw LineError("'" + verb + "' is not a command");
}

} // namespace

Script ParseScript(std::string_view text) {
    Script script;
    int lineNumber = 0;
    std::size_t start = 0;
    // The bound includes the text's size, so a text ending in a line break gets one last empty
    // line, which yields no command. With no further break, `end` is the size and `start` passes
    // it, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        try {
            std::vector<std::string> words = Words(line);
            // Blank lines and lines with only a comment give no words; they are skipped but still
            // counted, so later line numbers match the script.
            if (!words.empty()) {
                Cursor cursor(std::move(words));
                Action action = ReadCommand(cursor);
                // Has to come before the command is stored, so that a line with words left over
                // becomes an error and not also a command.
                cursor.End();
                // Cuts the blanks around the line but keeps a comment behind the command. There is
                // at least one word here, so both searches find a character.
                std::size_t first = line.find_first_not_of(" \t");
                std::size_t last = line.find_last_not_of(" \t\r");
                script.commands.push_back(
                    {lineNumber, std::string(line.substr(first, last - first + 1)), action});
            }
        } catch (const LineError& error) {
            script.errors.push_back({lineNumber, error.what()});
        }
        start = end + 1;
    }
    return script;
}

} // namespace playtest
