/*
 * Checks when a press should close a panel, given the panel's bounds, the canvas and an optional
 * root whose controls count as part of the panel. One group of calls judges a given point or the
 * current pointer's position, whether or not anything was pressed; the direct-input call answers
 * yes only in the frame a mouse button or finger goes down outside. Input is injected into the
 * shared input system and takes effect at the next Frame(), so each expectation follows one.
 */
#include "widgets_fixture.h"

#include <engine/input/input_system.h>
#include <engine/ui/controls/button.h>
#include <game/ui/widgets/ui_panel_outside_press_utility.h>

namespace {

namespace Outside = game::ui::UIPanelOutsidePressUtility;
using engine::Vector2;

class OutsidePressTest : public widgets_test::WidgetsTest {
protected:
    // The panel spans 0 to 64 on both axes and its children start at x = 70, so a point on a child
    // is outside the bounds and only the control under it can keep the panel open.
    OutsidePressTest() {
        // A panel whose opened list hangs out to the right of its bounds.
        AddPanel(panel.Object(), {70.f, 0.f, 20.f, 20.f}, "ListItem").Object().AddComponent<engine::Button>();
        auto& locked = AddPanel(panel.Object(), {70.f, 30.f, 20.f, 20.f}, "Locked")
                           .Object()
                           .AddComponent<engine::Button>();
        locked.SetInteractable(false);
        AddPanel(panel.Object(), {70.f, 60.f, 20.f, 20.f}, "Decoration");
        Frame(); // laid out
    }

    // The button is never released here, so later frames see it held. The move comes first to put
    // the mouse at the same point as the press.
    void PressMouse(Vector2 at) {
        engine::InputSystem& input = engine::InputSystem::Current();
        input.Inject(engine::MouseMoved{.device = 1, .position = at});
        input.Inject(engine::MouseButtonChanged{.device = 1, .down = true, .position = at});
    }

    // Built by its initializer, before the constructor body runs, because the body hangs the
    // children on it.
    engine::RectTransform& panel = AddPanel(canvasObject, {0.f, 0.f, 64.f, 64.f}, "Panel");
};

TEST_F(OutsidePressTest, ShouldCloseForPointerPosition_ClosesOutsideUnlessOnAnInteractableControlOfThePanel) {
    struct Case {
        const char* where;
        Vector2 point;
        bool closes;
    };
    // The three points at x = 75 each hit a child of the panel, yet only the first keeps it open:
    // its Button is interactable, while the second's is locked and the third has no control at
    // all.
    for (const Case& c :
         {Case{"inside the bounds", {10.f, 10.f}, false}, Case{"on the list", {75.f, 5.f}, false},
          Case{"on a locked control", {75.f, 35.f}, true}, Case{"on a decoration", {75.f, 65.f}, true},
          Case{"on nothing", {120.f, 120.f}, true}}) {
        EXPECT_EQ(Outside::ShouldCloseForPointerPosition(&panel, canvas, c.point, &panel.Transform()),
                  c.closes)
            << c.where;
    }
    // The same point on the list kept the panel open above; with no root, the control under it
    // can't be tied to the panel.
    EXPECT_TRUE(Outside::ShouldCloseForPointerPosition(&panel, canvas, {75.f, 5.f}))
        << "without a panel root";
    // The point is inside the panel, but with null bounds nothing counts as inside, and no control
    // lies there to keep it open.
    EXPECT_TRUE(Outside::ShouldCloseForPointerPosition(nullptr, canvas, {10.f, 10.f}, &panel.Transform()))
        << "without bounds";
}

TEST_F(OutsidePressTest, ShouldCloseFromDirectInput_OnlyInTheFrameOfAPressOutside) {
    EXPECT_FALSE(Outside::ShouldCloseFromDirectInput(&panel, canvas, &panel.Transform()));
    PressMouse({120.f, 120.f});
    Frame();
    EXPECT_TRUE(Outside::ShouldCloseFromDirectInput(&panel, canvas, &panel.Transform()));
    Vector2 pointer;
    EXPECT_TRUE(Outside::TryGetCurrentPointerPosition(pointer));
    EXPECT_EQ(pointer, Vector2(120.f, 120.f));
    // This asks only where the pointer is, so unlike the direct-input call it doesn't depend on
    // the press being new.
    EXPECT_TRUE(Outside::ShouldCloseForCurrentPointer(&panel, canvas, &panel.Transform()));
    Frame(); // held, not pressed again
    EXPECT_FALSE(Outside::ShouldCloseFromDirectInput(&panel, canvas, &panel.Transform()));
}

TEST_F(OutsidePressTest, ShouldCloseFromDirectInput_ForEachFingerThatLandedThisFrame) {
    constexpr engine::DeviceId TOUCH = 2;
    engine::InputSystem& input = engine::InputSystem::Current();
    const auto closes = [&] {
        return Outside::ShouldCloseFromDirectInput(&panel, canvas, &panel.Transform());
    };

    // A quick tap outside: down and up within one frame, so the finger is listed as lifted.
    input.Inject(engine::FingerDown{TOUCH, 1, {120.f, 120.f}});
    // Both events arrive before the frame runs, so a check that looked only at fingers still down
    // would miss the tap.
    input.Inject(engine::FingerUp{TOUCH, 1, {120.f, 120.f}});
    Frame();
    EXPECT_TRUE(closes()) << "a tap within one frame";
    Frame();
    EXPECT_FALSE(closes()) << "the tap is over";

    // A finger held outside closes in the frame it lands, then not while held or as it lifts,
    // even when another finger taps inside the panel in that frame.
    input.Inject(engine::FingerDown{TOUCH, 2, {120.f, 120.f}});
    Frame();
    EXPECT_TRUE(closes()) << "a finger landing outside";
    Frame();
    EXPECT_FALSE(closes()) << "held";
    input.Inject(engine::FingerUp{TOUCH, 2, {120.f, 120.f}});
    // Two fingers end in this frame, but only finger 3 also landed in it, and it did so inside.
    // Finger 2 landed two frames earlier, so its lifting at an outside point must not count.
    input.Inject(engine::FingerDown{TOUCH, 3, {10.f, 10.f}});
    input.Inject(engine::FingerUp{TOUCH, 3, {10.f, 10.f}});
    Frame();
    EXPECT_FALSE(closes()) << "the held finger lifting outside while a tap lands inside";
}

TEST_F(OutsidePressTest, TryGetCurrentPointerPosition_FollowsThePointerUsedLast) {
    engine::InputSystem& input = engine::InputSystem::Current();
    Vector2 pointer;
    EXPECT_FALSE(Outside::TryGetCurrentPointerPosition(pointer)) << "no pointer at all";
    EXPECT_EQ(pointer, Vector2(0.f));

    // Mouse and finger events share one frame, so their order within it decides which pointer was
    // used last.
    PressMouse({10.f, 10.f});
    input.Inject(engine::FingerDown{.device = 2, .finger = 1, .position = {120.f, 120.f}});
    input.Inject(engine::FingerUp{.device = 2, .finger = 1, .position = {120.f, 120.f}});
    Frame();
    Frame(); // the finger has lifted; the mouse still rests inside the panel
    ASSERT_TRUE(Outside::TryGetCurrentPointerPosition(pointer));
    EXPECT_EQ(pointer, Vector2(120.f, 120.f)) << "the tap, not the resting mouse";
    EXPECT_TRUE(Outside::ShouldCloseForCurrentPointer(&panel, canvas, &panel.Transform()));

    // Moving is enough to make the mouse the current pointer again; no button press is needed.
    input.Inject(engine::MouseMoved{.device = 1, .position = {20.f, 20.f}});
    Frame();
    ASSERT_TRUE(Outside::TryGetCurrentPointerPosition(pointer));
    EXPECT_EQ(pointer, Vector2(20.f, 20.f)) << "the mouse moved after the finger";
}

} // namespace
