// Toggles and their groups, sliders: values, notices and silent setters.
#include "ui_fixture.h"

#include <engine/ui/canvas_group.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/controls/toggle.h>
#include <engine/ui/controls/toggle_group.h>

namespace {

using namespace ui_testing;

// Toggle tests that write each notice into a list as "name:on" or "name:off", so one comparison
// checks who was told, what and in which order.
class ControlsTest : public UiTest {
protected:
    // The state is set before the group and the listener are attached, so neither the starting
    // value nor what joining the group does to it lands in `notes`. A null `notes` means no
    // listener.
    engine::Toggle& AddToggle(engine::Rect at, engine::ToggleGroup* group, bool on,
                              std::vector<std::string>* notes, const char* name) {
        auto& image = AddImage(*canvasObject, at, WHITE, name);
        auto& toggle = image.Object().AddComponent<engine::Toggle>();
        toggle.SetIsOnWithoutNotify(on);
        toggle.SetGroup(group);
        if (notes) {
            // Captures the two pointers, not the text or the list, so both must outlive the
            // toggle; the tests pass string literals and the fixture's log.
            toggle.OnValueChanged.Add(toggle, [notes, name](bool value) {
                notes->push_back(std::string(name) + (value ? ":on" : ":off"));
            });
        }
        return toggle;
    }
};

// The first click turns it on and is told. Setting it on again changes nothing, and the silent
// setter turns it off unheard, so the second click turns it on once more: two "t:on" and no
// "t:off".
TEST_F(ControlsTest, Toggle_ClickFlipsAndNotifiesOnlyOnChange) {
    auto& toggle = AddToggle({0, 0, 40, 40}, nullptr, false, &log, "t");
    Click({10, 10});
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.IsOn());
    Click({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"t:on", "t:on"}));
    // A non-interactable toggle (here through its group) ignores clicks.
    toggle.Object().AddComponent<engine::CanvasGroup>().SetInteractable(false);
    Click({10, 10});
    // Had the click counted, it would have flipped the toggle off.
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(ControlsTest, Toggle_CheckGraphicShowsWhileOn) {
    auto& toggle = AddToggle({0, 0, 40, 40}, nullptr, true, nullptr, "t");
    auto& check = AddImage(toggle.Object(), {5, 5, 10, 10}, RED, "Check");
    // Attached to a toggle that is already on, the graphic must take the state at once. It is
    // shown and hidden through its tint's alpha, not by deactivating it.
    toggle.SetCheckGraphic(&check);
    EXPECT_EQ(check.Tint().a, 1.f);
    toggle.SetIsOn(false);
    EXPECT_EQ(check.Tint().a, 0.f);
}

TEST_F(ControlsTest, ToggleGroup_KeepsOneOnAndTellsOnlyTheChanges) {
    auto& group = canvasObject->AddComponent<engine::ToggleGroup>();
    auto& a = AddToggle({0, 0, 30, 30}, &group, true, &log, "a");
    auto& b = AddToggle({40, 0, 30, 30}, &group, false, &log, "b");
    auto& c = AddToggle({80, 0, 30, 30}, &group, false, &log, "c");
    Frame();
    b.SetIsOn(true);
    // The toggle that loses its place is told before the one that takes it.
    EXPECT_EQ(log, (std::vector<std::string>{"a:off", "b:on"}));
    // The last one on stays on and nothing is told.
    log.clear();
    b.SetIsOn(false);
    EXPECT_TRUE(b.IsOn());
    EXPECT_TRUE(log.empty());
    // Silence covers the whole group: b is switched off as a consequence, and it is not told
    // either.
    c.SetIsOnWithoutNotify(true);
    EXPECT_FALSE(b.IsOn());
    EXPECT_TRUE(log.empty());
    // From here on the last toggle may be switched off, which was refused for b above.
    group.SetAllowSwitchOff(true);
    c.SetIsOn(false);
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_EQ(log, (std::vector<std::string>{"c:off"}));
    EXPECT_EQ(group.Toggles().size(), 3u);
    // A disabled toggle leaves the group's list, though its object stays.
    a.SetEnabled(false);
    EXPECT_EQ(group.Toggles().size(), 2u);
}

// Both toggles are added off, and the first frame makes the group turn on the first of them.
TEST_F(ControlsTest, ToggleGroup_StartsWithOneOnUnlessSwitchingOffIsAllowed) {
    auto& group = canvasObject->AddComponent<engine::ToggleGroup>();
    auto& a = AddToggle({0, 0, 30, 30}, &group, false, &log, "a");
    AddToggle({40, 0, 30, 30}, &group, false, &log, "b");
    Frame();
    EXPECT_TRUE(a.IsOn());
    EXPECT_EQ(group.FirstActiveToggle(), &a);
}

// Builds a slider whose values are easy to work out from the mouse: value = (x - 14) / 100 over
// the default range.
class SliderTest : public ControlsTest {
protected:
    SliderTest() {
        // A 100-unit track from x 14 to 114, its fill and its handle inside it.
        auto& track = AddImage(*canvasObject, {14, 54, 100, 20}, WHITE, "Slider");
        slider = &track.Object().AddComponent<engine::Slider>();
        auto& fillArea = AddRect(track.Object(), {0, 0, 100, 20}, "Fill area");
        // Zero-sized, so its extent comes from its anchors alone, which the slider moves.
        fill = &AddRect(fillArea.Object(), {0, 0, 0, 0}, "Fill");
        auto& handleArea = AddRect(track.Object(), {0, 0, 100, 20}, "Handle area");
        handle = &AddRect(handleArea.Object(), {0, 0, 10, 20}, "Handle");
        // Centres the handle on its anchor horizontally, so it sits around the value's position.
        handle->SetPivot({0.5f, 0.f});
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        // Attached last, so `values` holds what a test causes and nothing from the set-up.
        slider->OnValueChanged.Add(*slider, [values = &values](float v) { values->push_back(v); });
    }
    engine::Slider* slider = nullptr;
    engine::RectTransform* fill = nullptr;
    engine::RectTransform* handle = nullptr;
};

// x 39 gives (39 - 14) / 100 = 0.25 and x 89 gives 0.75. x 200 is off the track, but the held drag
// still counts and clamps to 1. The release adds no value.
TEST_F(SliderTest, Slider_PressAndDragSetTheValueAlongTheTrack) {
    Mouse({39, 60}, true);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(handle->AnchorMin().x, 0.25f);
    Mouse({89, 60}, true);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    Mouse({200, 60}, true);
    EXPECT_FLOAT_EQ(slider->Value(), 1.f);
    Mouse({200, 60}, false);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.f}));
}

TEST_F(SliderTest, Slider_WholeNumbersStepWithNavigation) {
    slider->SetMaxValue(10.f);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->Value(), 3.f);
    slider->Select();
    for (int i = 0; i < 2; ++i) {
        Input().SetNavigate({1.f, 0.f});
        Frame();
        // Back to neutral for a frame, so that the next pass is a new press: two presses, 3 to 4
        // to 5.
        Input().SetNavigate({0.f, 0.f});
        Frame();
    }
    EXPECT_EQ(slider->Value(), 5.f);
    // Movement along the slider changes its value and does not carry the selection away.
    EXPECT_EQ(events->SelectedObject(), &slider->Object());
    slider->SetValueWithoutNotify(9.f);
    // Already 9 through the silent setter, so this is no change and 9 never appears in `values`.
    slider->SetValue(9.f);
    EXPECT_EQ(values, (std::vector<float>{3.f, 4.f, 5.f}));
}

TEST_F(SliderTest, Slider_ContinuousValuesStepByATenthAndClamp) {
    slider->SetMinValue(-1.f);
    slider->SetMaxValue(1.f);
    // One step to the right from 0.95 would pass the maximum, so the value has to stop at 1.
    slider->SetValueWithoutNotify(0.95f);
    slider->Select();
    Input().SetNavigate({1.f, 0.f});
    Frame();
    EXPECT_FLOAT_EQ(slider->Value(), 1.f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.f);
}

} // namespace
