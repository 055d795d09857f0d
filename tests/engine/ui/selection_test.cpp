// One selection: moved by pointer presses, navigation and code, told apart in
// the select events; automatic navigation over freely placed controls; submit.
#include "ui_fixture.h"
#include <support/log_capture.h>

#include <engine/core/time.h>
#include <engine/ui/controls/button.h>

namespace {

using namespace ui_testing;

/// Notes how it was selected and deselected.
class SelectWatcher final : public engine::Component,
                            public engine::ISelectHandler,
                            public engine::IDeselectHandler {
public:
    void OnSelect(engine::BaseEventData& data) override {
        // AsPointer gives null for event data that is not a pointer's, which is how a press is
        // told from navigation or code.
        log.push_back(data.AsPointer() ? "select:pointer" : "select:other");
    }
    void OnDeselect(engine::BaseEventData& data) override {
        log.push_back(data.AsPointer() ? "deselect:pointer" : "deselect:other");
    }
    // Entries stay in order of arrival and tests compare the whole list, so an extra or repeated
    // event fails them too.
    std::vector<std::string> log;
};

class SelectionTest : public UiTest {
protected:
    engine::Button& AddButton(engine::Rect at, const char* name) {
        auto& image = AddImage(*canvasObject, at, WHITE, name);
        return image.Object().AddComponent<engine::Button>();
    }
    engine::SceneObject* Selected() const { return events->SelectedObject(); }
    // Holds the direction for one frame, then runs a neutral frame. Without that second frame the
    // next call would look like a direction still held and would wait for the repeat delay.
    void Navigate(engine::Vector2 direction) {
        Input().SetNavigate(direction);
        Frame();
        Input().SetNavigate({0.f, 0.f});
        Frame();
    }
};

TEST_F(SelectionTest, Selection_APressSelectsAndTellsItCameFromAPointer) {
    auto& a = AddButton({0, 0, 40, 40}, "A");
    auto& watcher = a.Object().AddComponent<SelectWatcher>();
    Click({10, 10});
    EXPECT_EQ(Selected(), &a.Object());
    // A press on nothing clears the selection.
    Click({100, 100});
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_EQ(watcher.log, (std::vector<std::string>{"select:pointer", "deselect:pointer"}));
}

TEST_F(SelectionTest, Selection_NavigationAndCodeSelectWithoutPointerData) {
    auto& a = AddButton({0, 0, 40, 40}, "A");
    auto& b = AddButton({80, 0, 40, 40}, "B");
    // The watcher sits on B, so its log holds the arrival by navigation and not the a.Select()
    // before it.
    auto& watcher = b.Object().AddComponent<SelectWatcher>();
    a.Select();
    Navigate({1.f, 0.f});
    EXPECT_EQ(Selected(), &b.Object());
    EXPECT_EQ(watcher.log, (std::vector<std::string>{"select:other"}));
}

TEST_F(SelectionTest, Navigation_FindsTheNearestControlSquarelyAhead) {
    // Freely placed:      up
    //              left  centre  right
    //                   farDown        nearDownRight
    auto& centre = AddButton({54, 54, 20, 20}, "Centre");
    auto& up = AddButton({58, 100, 12, 12}, "Up");
    auto& left = AddButton({4, 50, 20, 20}, "Left");
    auto& right = AddButton({100, 60, 20, 20}, "Right");
    // Down is about 54 units from Centre, nearly straight below, while DownRight is about 57 away
    // and off to the side. From Right, DownRight is the one straight below.
    auto& down = AddButton({50, 0, 20, 20}, "Down");
    auto& downRight = AddButton({100, 20, 20, 20}, "DownRight");
    Frame();
    struct Step {
        engine::Vector2 direction;
        engine::Button* from;
        // Null when nothing lies ahead; the selection is then expected to stay on the button it
        // started from.
        engine::Button* to;
    };
    for (const Step& step :
         {Step{{0, 1}, &centre, &up}, Step{{-1, 0}, &centre, &left}, Step{{1, 0}, &centre, &right},
          Step{{0, -1}, &centre, &down}, Step{{0, -1}, &right, &downRight}, Step{{1, 0}, &right, nullptr}}) {
        // Each step selects its own start, so a wrong move in one step does not spoil the next.
        step.from->Select();
        Navigate(step.direction);
        EXPECT_EQ(Selected(), step.to ? &step.to->Object() : &step.from->Object())
            << "from " << step.from->Object().Name() << " towards (" << step.direction.x << ", "
            << step.direction.y << ")";
    }
}

TEST_F(SelectionTest, Navigation_SkipsWhatCannotBeSelectedAndHonoursExplicitNeighbours) {
    auto& a = AddButton({0, 54, 20, 20}, "A");
    auto& disabled = AddButton({40, 54, 20, 20}, "Disabled");
    auto& c = AddButton({80, 54, 20, 20}, "C");
    disabled.SetInteractable(false);
    a.Select();
    Navigate({1.f, 0.f});
    EXPECT_EQ(Selected(), &c.Object());
    // In explicit mode only the named neighbours count. A lies to the left of C, yet left leads
    // nowhere because no left neighbour is set; up reaches A although both stand at the same
    // height.
    engine::Navigation explicitNavigation;
    explicitNavigation.mode = engine::NavigationMode::Explicit;
    explicitNavigation.selectOnUp = &a;
    c.SetNavigation(explicitNavigation);
    Navigate({-1.f, 0.f});
    EXPECT_EQ(Selected(), &c.Object());
    Navigate({0.f, 1.f});
    EXPECT_EQ(Selected(), &a.Object());
}

TEST_F(SelectionTest, Navigation_AHeldDirectionRepeatsAfterADelay) {
    std::vector<engine::Button*> row;
    // Six buttons where the test expects to reach the fourth: a repeat that comes too early still
    // has somewhere to go and is noticed.
    for (int i = 0; i < 6; ++i)
        row.push_back(&AddButton({static_cast<float>(i * 20), 54, 16, 16}, "Row"));
    row[0]->Select();
    // Set once and never released, unlike Navigate, so all later moves come from repeats. At 60
    // frames a second the checks fall about 0.33, 0.53 and 0.63 seconds after the first move.
    Input().SetNavigate({1.f, 0.f});
    Frame();
    EXPECT_EQ(Selected(), &row[1]->Object());
    Frames(20); // a third of a second: no repeat yet
    EXPECT_EQ(Selected(), &row[1]->Object());
    Frames(12); // past half a second
    EXPECT_EQ(Selected(), &row[2]->Object());
    Frames(6); // a tenth of a second later
    EXPECT_EQ(Selected(), &row[3]->Object());
}

TEST_F(SelectionTest, Submit_ClicksTheSelectedButtonWithoutAPointer) {
    auto& a = AddButton({0, 0, 40, 40}, "A");
    int clicks = 0;
    a.OnClick.Add(a, [count = &clicks] { ++*count; });
    // Nothing is selected yet, so this submit has no button to click.
    Input().Submit();
    Frame();
    EXPECT_EQ(clicks, 0);
    a.Select();
    // Submitting must also work while game time stands still, as in a paused menu.
    engine::Time::SetScale(0.f);
    Input().Submit();
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events->PointerData(MOUSE), nullptr);
    a.SetInteractable(false);
    Input().Submit();
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SelectionTest, Selectable_TintsItsGraphicByState) {
    auto& a = AddButton({0, 0, 40, 40}, "A");
    engine::ColorBlock colors;
    colors.highlightedColor = {1.f, 1.f, 0.f, 1.f};
    colors.pressedColor = {1.f, 0.f, 0.f, 1.f};
    colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    // No fade, so each state's tint can be compared exactly as soon as the state changes.
    colors.fadeDuration = 0.f;
    a.SetColors(colors);
    const auto tint = [&] { return a.TargetGraphic()->Tint(); };
    Mouse({10, 10}, false);
    EXPECT_EQ(tint(), colors.highlightedColor);
    Mouse({10, 10}, true);
    EXPECT_EQ(tint(), colors.pressedColor);
    // The pointer is still held down here, so the disabled colour must win over the pressed one,
    // and without another frame.
    a.SetInteractable(false);
    EXPECT_EQ(tint(), colors.disabledColor);
    // The graphic's own colour is kept: the tint multiplies it when drawn.
    EXPECT_EQ(a.TargetGraphic()->GetColor(), engine::Color::White());
}

// The canvases are brought up to date more than once a frame; a fade still takes its whole time.
TEST_F(SelectionTest, Selectable_FadesItsTintOverTheColorsFadeDuration) {
    auto& a = AddButton({0, 0, 40, 40}, "A");
    engine::ColorBlock colors;
    colors.highlightedColor = {0.f, 0.f, 0.f, 1.f};
    colors.fadeDuration = 1.f;
    a.SetColors(colors);
    Mouse({10, 10}, false);
    // Four steps of 0.1 s bring an even one-second fade from 1 to 0 to about 0.6. If it advanced
    // twice in each frame, it would be near 0.2 and fall below the lower bound.
    Frames(4, 0.1);
    const engine::Color halfway = a.TargetGraphic()->Tint();
    EXPECT_GT(halfway.r, 0.4f);
    EXPECT_LT(halfway.r, 0.65f);
    // Ten steps make up the full second, after which the tint is exactly the target and no longer
    // a blend.
    Frames(6, 0.1);
    EXPECT_EQ(a.TargetGraphic()->Tint(), colors.highlightedColor);
}

TEST_F(SelectionTest, Selection_SelectingInsideASelectHandlerIsRefused) {
    auto& a = AddButton({0, 0, 40, 40}, "A");
    auto& b = AddButton({80, 0, 40, 40}, "B");
    // Tries to move the selection through the other button's own Select. The pointer is used
    // unchecked, so it has to be set before A is first selected.
    struct Greedy final : engine::Component, engine::ISelectHandler {
        engine::Button* other = nullptr;
        void OnSelect(engine::BaseEventData&) override { other->Select(); }
    };
    a.Object().AddComponent<Greedy>().other = &b;
    // Created before the first selection so that errors from either handler are caught.
    testing_support::LogCapture capture;
    events->SetSelectedObject(&a.Object());
    // Clears the selection so that choosing A again below is a real change and calls the handlers
    // once more.
    events->SetSelectedObject(nullptr);
    // Tries the same through the event system directly. Greedy is still attached, so both handlers
    // run in the last selection, and A must remain selected all the same.
    struct Rude final : engine::Component, engine::ISelectHandler {
        engine::EventSystem* events = nullptr;
        engine::SceneObject* other = nullptr;
        void OnSelect(engine::BaseEventData&) override { events->SetSelectedObject(other); }
    };
    auto& rude = a.Object().AddComponent<Rude>();
    rude.events = events;
    rude.other = &b.Object();
    events->SetSelectedObject(&a.Object());
    EXPECT_EQ(Selected(), &a.Object());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "selected while another selection"));
}

} // namespace
