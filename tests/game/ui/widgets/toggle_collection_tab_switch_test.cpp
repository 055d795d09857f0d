// Stepping through tabs with the "UI/ChangeTab" action: the rounding of its value, the wrap
// round at both ends, and the action found through the interface's input module.
#include "widgets_content_fixture.h"

#include <engine/input/input_action_asset.h>
#include <engine/ui/controls/toggle.h>
#include <engine/ui/events/ui_input_module.h>
#include <game/ui/widgets/toggle_collection_tab_switch.h>

namespace {

using game::ui::ToggleCollectionTabSwitch;

class TabSwitchTest : public widgets_test::WidgetsContentTest {
protected:
    // Tabs are taken in child order. The child must exist and carry a Toggle, as the result is
    // dereferenced straight away.
    engine::Toggle& Tab(engine::SceneObject& row, int index) {
        return *row.Child(static_cast<std::size_t>(index)).GetComponent<engine::Toggle>();
    }
    /// The tab that is on (-1 for none); exactly one at most, as the group keeps it.
    int OnTab(engine::SceneObject& row) {
        // The count of three matches "widgets/tabs"; a row with fewer children can't be read this
        // way, so the single-tab test looks at its child directly.
        for (int i = 0; i < 3; ++i)
            if (Tab(row, i).IsOn()) return i;
        return -1;
    }
    static engine::InputActionContext Value(float value) {
        engine::InputActionContext context;
        context.value = {value, 0.f};
        return context;
    }
};

TEST_F(TabSwitchTest, ChangeTab_StepsByTheRoundedValueAndWrapsRoundBothWays) {
    engine::SceneObject& row = Make("widgets/tabs");
    auto& tabs = *row.GetComponent<ToggleCollectionTabSwitch>();
    struct Case {
        float value;
        int from; // -1: no tab on
        int to;
    };
    // Halves round to the even number: 2.5 steps by 2 and ends on tab 2, where a step of 3 would
    // wrap back to 0. The sum wraps by remainder however large the step: 1 + 7 = 8 gives 2, and 1
    // - 5 = -4 also gives 2. With no tab on, counting starts from -1, so +1 gives 0 and -2 gives
    // -3, which wraps to 0.
    for (const Case& c : {Case{0.4f, 0, 0}, Case{-0.4f, 0, 0}, Case{0.6f, 0, 1}, Case{2.5f, 0, 2},
                          Case{1.5f, 0, 2}, Case{1.f, 2, 0}, Case{-1.f, 0, 2}, Case{-0.6f, 1, 0},
                          Case{-5.f, 1, 2}, Case{7.f, 1, 2}, Case{1.f, -1, 0}, Case{-2.f, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.value << " from " << c.from);
        // Set quietly, so that preparing a case raises no change events; a `from` of -1 matches no
        // index and leaves the whole row off.
        for (int i = 0; i < 3; ++i)
            Tab(row, i).SetIsOnWithoutNotify(i == c.from);
        tabs.OnTabChange(Value(c.value));
        EXPECT_EQ(OnTab(row), c.to);
    }
}

TEST_F(TabSwitchTest, ChangeTab_DoesNothingWithASingleTab) {
    engine::SceneObject& row = Make("widgets/single_tab");
    auto& tabs = *row.GetComponent<ToggleCollectionTabSwitch>();
    EXPECT_EQ(tabs.GetToggle(1), nullptr);
    tabs.OnTabChange(Value(1.f));
    EXPECT_TRUE(row.Child(0).GetComponent<engine::Toggle>()->IsOn());
}

TEST_F(TabSwitchTest, ChangeTab_ComesFromTheInputModulesActions) {
    // The module has its actions before the row is instantiated, and the test never hands the
    // action to the row itself.
    events->Object().AddComponent<engine::UiInputModule>().SetActionAsset(
        library->FindAsset<engine::InputActionAsset>("input/game"));
    engine::SceneObject& row = Make("widgets/tabs");
    Tab(row, 1).SetIsOnWithoutNotify(true);
    constexpr engine::DeviceId KEYBOARD = 1;
    input.Inject(engine::KeyChanged{KEYBOARD, engine::Key::R, true}); // the next tab
    Frame();
    EXPECT_EQ(OnTab(row), 2);
    input.Inject(engine::KeyChanged{KEYBOARD, engine::Key::R, false});
    Frame();
    input.Inject(engine::KeyChanged{KEYBOARD, engine::Key::Q, true}); // the one before
    Frame();
    EXPECT_EQ(OnTab(row), 1);

    row.SetActive(false); // no longer listening
    // Q is still down from the step before, so it has to be released before it can count as a new
    // press. A row still listening would then step from 1 to 0.
    input.Inject(engine::KeyChanged{KEYBOARD, engine::Key::Q, false});
    Frame();
    input.Inject(engine::KeyChanged{KEYBOARD, engine::Key::Q, true});
    Frame();
    EXPECT_EQ(OnTab(row), 1);
}

} // namespace
