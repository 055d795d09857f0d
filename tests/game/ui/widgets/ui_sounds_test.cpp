// The interface's sounds: click and highlight cooldowns, the silent selection after a click or
// under the pointer, the slider that sounds only by whole steps, and the value sounds of toggles
// and lists and the highlight tick.
#include <functional>

#include "widgets_content_fixture.h"

#include <engine/ui/controls/button.h>
#include <engine/ui/controls/dropdown.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/controls/toggle.h>
#include <game/ui/widgets/ui_sounds.h>

namespace {

using game::ui::SoundOnHighlight;
using game::ui::SoundOnUIInteraction;

class UiSoundsTest : public widgets_test::WidgetsContentTest {
protected:
    UiSoundsTest() { Frames(12); } // the cooldowns count from the clock's start
};

TEST_F(UiSoundsTest, Click_PlaysAtMostOncePerCooldown) {
    engine::SceneObject& object = Make("widgets/sound_button");
    auto& button = *object.GetComponent<engine::Button>();
    button.Press();
    EXPECT_EQ(Sounds(), 1);
    Frame(0.05);
    button.Press(); // 0.05 s later, within the 0.1 s cooldown
    EXPECT_EQ(Sounds(), 1);
    Frame(0.06);
    button.Press();
    EXPECT_EQ(Sounds(), 2);

    button.SetInteractable(false);
    Frame(0.2);
    button.Press();
    EXPECT_EQ(Sounds(), 2);
}

TEST_F(UiSoundsTest, Highlight_TicksOnceForHoverAndSelectionAndNotAfterAClick) {
    engine::SceneObject& object = Make("widgets/sound_button");
    auto& sounds = *object.GetComponent<SoundOnUIInteraction>();
    engine::PointerEventData pointer = Pointer();
    engine::BaseEventData navigation = Navigation();

    sounds.OnPointerEnter(pointer);
    EXPECT_EQ(Sounds(), 1);
    Frame(0.2);
    sounds.OnSelect(pointer); // the hovered control pressed and so selected: no second tick
    EXPECT_EQ(Sounds(), 1);
    sounds.OnPointerExit(pointer);

    Frame(0.2);
    object.GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Sounds(), 2);
    Frame(0.05);
    sounds.OnSelect(navigation); // the selection the click made
    EXPECT_EQ(Sounds(), 2);
    Frame(0.1);
    sounds.OnSelect(navigation); // keys or a pad moving onto it
    EXPECT_EQ(Sounds(), 3);
}

TEST_F(UiSoundsTest, Slider_SoundsOnlyByWholeSteps) {
    engine::SceneObject& sliders = Make("widgets/sound_sliders");
    sliders.FindChild("Steps")->GetComponent<engine::Slider>()->SetValue(3.f);
    EXPECT_EQ(Sounds(), 1);
    Frame(0.1);
    sliders.FindChild("Smooth")->GetComponent<engine::Slider>()->SetValue(0.5f);
    EXPECT_EQ(Sounds(), 1);
}

// The value sounds and the highlight tick, each driven the way the interface drives it.
TEST_F(UiSoundsTest, ValueChangesAndHighlights_SoundOncePerChangeOrSelection) {
    engine::SceneObject& root = Make("widgets/sound_changes");
    auto& toggle = *root.FindChild("Toggle")->GetComponent<engine::Toggle>();
    auto& list = *root.FindChild("List")->GetComponent<engine::Dropdown>();
    auto& hovered = *root.FindChild("Hovered")->GetComponent<SoundOnHighlight>();
    auto& keysOnly = *root.FindChild("KeysOnly")->GetComponent<SoundOnHighlight>();
    toggle.SetIsOnWithoutNotify(false);
    list.SetValueWithoutNotify(0);
    engine::PointerEventData pointer = Pointer();
    engine::BaseEventData navigation = Navigation();

    struct Case {
        const char* what;
        std::function<void()> act;
        int sounds;
    };
    const Case cases[] = {
        {"the toggle switched on", [&] { toggle.SetIsOn(true); }, 1},
        {"the toggle set quietly", [&] { toggle.SetIsOnWithoutNotify(false); }, 0},
        {"a choice in the list", [&] { list.SetValue(2); }, 1},
        {"the list set quietly", [&] { list.SetValueWithoutNotify(1); }, 0},
        {"the pointer over a hover button", [&] { hovered.OnPointerEnter(pointer); }, 1},
        {"a hover button selected", [&] { hovered.OnSelect(navigation); }, 1},
        {"the pointer over a keys-only button", [&] { keysOnly.OnPointerEnter(pointer); }, 0},
        {"a keys-only button selected", [&] { keysOnly.OnSelect(navigation); }, 1},
    };
    for (const Case& c : cases) {
        const int before = Sounds();
        c.act();
        EXPECT_EQ(Sounds() - before, c.sounds) << c.what;
        Frame(0.2);
    }
}

} // namespace
