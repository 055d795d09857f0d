/*
 * Checks how script text becomes commands, without starting a game. The first two tests parse
 * valid scripts and look into the action each command holds; the last feeds in one bad line at a
 * time and compares the error word for word. A parse gives back commands and errors side by side,
 * so a bad line costs only its own command.
 */
#include <gtest/gtest.h>

#include <tools/playtest/script.h>

namespace {

using namespace playtest;

TEST(PlaytestScript, ReadsEveryFormOfTheLanguage) {
    Script script = ParseScript(R"(# a comment
wait 1.5
wait until active "Canvas/Menu Button" timeout 3   # names may hold spaces when quoted
wait while number run.time < 2
key press Space for 0.25
mouse click right at 10 20
pad connect 2 family playstation
pad axis 2 LeftX -0.5
finger move 3 5 6
press Play
expect text Label contains "Hi \"there\""
expect position Cook 1 2 within 0.5
picture out.png
relaunch
quit
)");
    // The message after the assertion is evaluated only when it fails, so front() is never called
    // on an empty list.
    ASSERT_TRUE(script.errors.empty()) << script.errors.front().line << ": " << script.errors.front().message;
    // The script has 15 lines, but the comment on the first yields no command.
    ASSERT_EQ(script.commands.size(), 14u);

    // std::get throws when the command holds another kind of action, so each of these lines also
    // checks the kind.
    const auto& until = std::get<Wait>(script.commands[1].action);
    // The quotes are gone, and the comment at the end of that line is not taken as part of the
    // command.
    EXPECT_EQ(until.until->subject, "Canvas/Menu Button");
    EXPECT_EQ(until.timeout, 3.0);
    EXPECT_FALSE(until.whileHolds);
    const auto& whileWait = std::get<Wait>(script.commands[2].action);
    EXPECT_TRUE(whileWait.whileHolds);
    EXPECT_EQ(whileWait.until->compare, Compare::Less);
    EXPECT_EQ(std::get<Key>(script.commands[3].action).holdSeconds, 0.25);
    const auto& mouse = std::get<Mouse>(script.commands[4].action);
    // The right button is number 3.
    EXPECT_EQ(mouse.button, 3);
    EXPECT_EQ(*mouse.x, 10.f);
    EXPECT_EQ(std::get<Pad>(script.commands[5].action).family, "playstation");
    EXPECT_EQ(std::get<Pad>(script.commands[6].action).value, -0.5f);
    EXPECT_EQ(std::get<Finger>(script.commands[7].action).id, 3);
    // The raw string passes the backslashes on to the parser, which turns each escaped quote into
    // a plain one.
    EXPECT_EQ(std::get<Expect>(script.commands[9].action).condition.text, "Hi \"there\"");
    EXPECT_EQ(std::get<Expect>(script.commands[10].action).within, 0.5f);
    EXPECT_EQ(script.commands[11].line, 13);
    EXPECT_EQ(script.commands[11].source, "picture out.png");
}

TEST(PlaytestScript, ReadsPlayRememberAndRememberedValues) {
    Script script = ParseScript(R"(play keyboard for 2.5
play gamepad until number enemies.dying > 0 timeout 30
play keyboard until active Door
remember run.killScore
expect number run.killScore > @run.killScore
wait until number run.gathered >= @run.gathered timeout 2
)");
    ASSERT_TRUE(script.errors.empty()) << script.errors.front().line << ": " << script.errors.front().message;
    ASSERT_EQ(script.commands.size(), 6u);

    const auto& timed = std::get<Play>(script.commands[0].action);
    EXPECT_EQ(timed.device, autoplay::Device::Keyboard);
    EXPECT_EQ(timed.seconds, 2.5);
    // A play with 'for' has seconds and no condition; one with 'until' has a condition and a
    // timeout.
    EXPECT_FALSE(timed.until);
    const auto& until = std::get<Play>(script.commands[1].action);
    EXPECT_EQ(until.device, autoplay::Device::Gamepad);
    EXPECT_EQ(until.until->subject, "enemies.dying");
    EXPECT_EQ(until.until->compare, Compare::Greater);
    EXPECT_EQ(until.timeout, 30.0);
    // This play names no timeout, so it gets the default of 10 seconds.
    EXPECT_EQ(std::get<Play>(script.commands[2].action).timeout, 10.0);
    EXPECT_EQ(std::get<Remember>(script.commands[3].action).number, "run.killScore");
    const Condition& grown = std::get<Expect>(script.commands[4].action).condition;
    // The name is kept without its '@', in the same form that the remember command stores, so the
    // two can be matched.
    EXPECT_EQ(grown.remembered, "run.killScore");
    EXPECT_EQ(std::get<Wait>(script.commands[5].action).until->remembered, "run.gathered");
}

TEST(PlaytestScript, ReportsEveryBadLineWithItsNumberAndKeepsTheGoodOnes) {
    struct Case {
        const char* line;
        // The whole message is compared, so a change of wording in the parser has to be made here
        // too.
        const char* message;
    };
    // An error names the word it tripped over if there is one: 'wait' alone ends after 'while',
    // but 'wait soon' adds what was found. The numbers lie just outside what is allowed, such as a
    // timeout of 0 or an axis value of 2.
    const Case cases[] = {
        {"jump", "'jump' is not a command"},
        {"wait", "expected seconds, 'until' or 'while'"},
        {"wait -1", "a wait cannot be negative"},
        {"wait soon", "expected seconds, 'until' or 'while', found 'soon'"},
        {"wait until active X timeout 0", "a timeout must be above 0"},
        {"expect number money ~ 3", "'~' is not a comparison here"},
        {"expect text Label < \"a\"", "'<' is not a comparison here"},
        {"pad axis LeftX 2", "an axis value lies between -1 and 1"},
        {"pad connect family gameboy", "the family is xbox, playstation, switch or generic"},
        {"finger down 1.5 0 0", "a finger number must be whole"},
        {"type \"open", "a quoted text is not closed"},
        {"quit now", "unexpected 'now'"},
        {"play touch for 1", "'touch' is not a device that plays: keyboard or gamepad"},
        {"play keyboard", "expected 'for' or 'until'"},
        {"play gamepad for -1", "a play cannot be negative"},
        {"play keyboard until number frames > 1 timeout 0", "a timeout must be above 0"},
        {"expect number frames == @", "'@' wants the name of a remembered number"},
        {"expect number frames ==", "expected a number or @NAME"},
        {"remember", "expected a number's name"},
    };
    for (const Case& c : cases) {
        Script script = ParseScript(std::string("wait 1\n") + c.line + "\nquit\n");
        // This has to stop the test on a mismatch, because the next lines read errors[0].
        ASSERT_EQ(script.errors.size(), 1u) << c.line;
        EXPECT_EQ(script.errors[0].line, 2) << c.line;
        EXPECT_EQ(script.errors[0].message, c.message) << c.line;
        EXPECT_EQ(script.commands.size(), 2u) << c.line;
    }
}

} // namespace
