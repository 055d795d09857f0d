// Control names as content writes them.
#include <set>

#include <gtest/gtest.h>

#include <engine/input/input_controls.h>

namespace {

using engine::InputControl;

TEST(InputControls, EveryKeyHasOneNameThatReadsBackToIt) {
    std::set<std::string> names;
    // Starts at 1, so the enum value 0 is never asked for a name; Count only marks the end.
    for (int key = 1; key < static_cast<int>(engine::Key::Count); ++key) {
        const InputControl control = InputControl::Of(static_cast<engine::Key>(key));
        const std::string text = control.Text();
        // insert().second is false for a name already in the set, so two keys that share a name
        // fail at the second one.
        EXPECT_TRUE(names.insert(text).second) << text;
        EXPECT_EQ(InputControl::Parse(text), control) << text;
    }
    // Two spellings are pinned by hand, since the loop would also pass if Text and Parse agreed on
    // wrong names.
    EXPECT_EQ(InputControl::Parse("Keyboard/Q"), InputControl::Of(engine::Key::Q));
    EXPECT_EQ(InputControl::Parse("Keyboard/ContextMenu"), InputControl::Of(engine::Key::ContextMenu));
}

TEST(InputControls, NamesOfEveryClassReadBackAndUnknownOnesDoNot) {
    const std::pair<const char*, InputControl> known[] = {
        {"Mouse/Left", InputControl::Of(engine::MouseButton::Left)},
        {"Mouse/Scroll", InputControl::Of(engine::MouseControl::Scroll)},
        {"Gamepad/DpadRight", InputControl::Of(engine::GamepadButton::DpadRight)},
        {"Gamepad/RightStick", InputControl::Of(engine::GamepadControl::RightStick)},
        {"Touchscreen/Press", InputControl::Of(engine::TouchscreenControl::Press)},
    };
    for (const auto& [text, control] : known) {
        EXPECT_EQ(InputControl::Parse(text), control) << text;
        EXPECT_EQ(control.Text(), text);
    }
    // Case matters ("w" is not "W"), a control belongs to its class ("Left" exists under Mouse,
    // not Gamepad), and a bare name without a class is refused.
    for (const char* unknown : {"Keyboard/", "Keyboard/w", "Gamepad/Left", "Joystick/South", "W", ""})
        EXPECT_FALSE(InputControl::Parse(unknown).has_value()) << unknown;
}

} // namespace
