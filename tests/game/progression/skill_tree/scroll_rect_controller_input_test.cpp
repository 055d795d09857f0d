// Centring the skill tree on a node selected by navigation: which selections
// move the content, and what stops the glide.
#include "../../flow/input/hub_fixture.h"

#include <engine/ui/canvas.h>
#include <engine/ui/controls/scroll_rect.h>
#include <engine/ui/rect_transform.h>
#include <game/progression/skill_tree/scroll_rect_controller_input.h>

namespace {

using engine::Vector2;
using game::ui::DisplayTooltipOnHover;
using game::ui::SkillSelectionSource;

// Builds a 200 x 200 viewport over a 1000 x 1000 content that holds one skill. The tests send
// navigation straight to the component under test, raise the selection event, and compare where
// the content comes to rest.
class ScrollRectControllerInputTest : public flow_test::HubTest {
protected:
    ScrollRectControllerInputTest() {
        canvasObject.AddComponent<engine::Canvas>();
        view = &Rect(canvasObject, {200.f, 200.f});
        content = &Rect(view->Object(), {1000.f, 1000.f});
        skill = &Rect(content->Object(), {40.f, 40.f});
        // Centring the skill moves the content by the opposite amount, so the resting place the
        // tests expect is (-120, 80).
        skill->SetAnchoredPosition({120.f, -80.f});
        scroll = &view->Object().AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(view);
        scroll->SetMovementType(engine::ScrollMovement::Unrestricted);
        centring = &view->Object().AddComponent<game::progression::ScrollRectControllerInput>();
        Frame();
    }

    engine::RectTransform& Rect(engine::SceneObject& parent, Vector2 size) {
        auto& rect = Object("Rect", &parent).AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }
    // The device id is the same for every call, so only the device class and the value can make a
    // difference.
    void Navigate(engine::DeviceClass device, Vector2 value = {1.f, 0.f}) {
        engine::InputActionContext context;
        context.value = value;
        context.device = 7;
        context.deviceClass = device;
        centring->OnNavigatePerformed(context);
    }
    // The event is static and the component is not called directly: a selection reaches it only
    // through its own subscription.
    void Select(SkillSelectionSource source) { DisplayTooltipOnHover::OnSkillSelected.Raise(*skill, source); }
    /// Lets any glide finish.
    Vector2 Settled() {
        Frames(30);
        return content->AnchoredPosition();
    }

    // This initialiser runs before the constructor's body, which adds the canvas and fills in the
    // pointers below.
    engine::SceneObject& canvasObject = Object("Canvas");
    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::RectTransform* skill = nullptr;
    engine::ScrollRect* scroll = nullptr;
    game::progression::ScrollRectControllerInput* centring = nullptr;
};

TEST_F(ScrollRectControllerInputTest, KeyboardNavigation_CentresTheSelectionOfTheSameOrNextFrame) {
    Navigate(engine::DeviceClass::Keyboard);
    Frame();
    Select(SkillSelectionSource::Navigation);
    EXPECT_EQ(Settled(), Vector2(-120.f, 80.f));

    // Centring the moved skill would bring the content to (-60, -40). Staying at (-120, 80) shows
    // that the selection was ignored.
    skill->SetAnchoredPosition({60.f, 40.f});
    Navigate(engine::DeviceClass::Keyboard);
    Frames(2);
    Select(SkillSelectionSource::Navigation);
    EXPECT_EQ(Settled(), Vector2(-120.f, 80.f)) << "two frames later the mouse may have selected";
}

TEST_F(ScrollRectControllerInputTest, PointerSelections_NeverMoveTheContent) {
    // The navigation is from the same frame and would allow centring, so the source of the
    // selection alone must prevent it.
    Navigate(engine::DeviceClass::Keyboard);
    for (SkillSelectionSource source :
         {SkillSelectionSource::TouchPointer, SkillSelectionSource::MousePointer})
        Select(source);
    EXPECT_EQ(Settled(), Vector2(0.f));
}

TEST_F(ScrollRectControllerInputTest, NavigationMemory_IgnoresZeroAndClearsOnOtherDevices) {
    Navigate(engine::DeviceClass::Keyboard);
    Navigate(engine::DeviceClass::Keyboard, {0.f, 0.f}); // changes nothing
    EXPECT_TRUE(centring->ShouldCenterOnSelection());
    Navigate(engine::DeviceClass::Mouse);
    EXPECT_FALSE(centring->ShouldCenterOnSelection());
}

TEST_F(ScrollRectControllerInputTest, GamepadScheme_CentresWheneverTheLastNavigationWasAGamepad) {
    hub.SetCurrentControlScheme(flow_test::Scheme::XboxController);
    Navigate(engine::DeviceClass::Gamepad);
    // Ten frames would be too many after a keyboard navigation; under the gamepad scheme the age
    // of the navigation does not matter.
    Frames(10);
    Select(SkillSelectionSource::Navigation);
    EXPECT_EQ(Settled(), Vector2(-120.f, 80.f));
}

TEST_F(ScrollRectControllerInputTest, Dragging_StopsTheGlideAndBlocksCentring) {
    Navigate(engine::DeviceClass::Keyboard);
    Select(SkillSelectionSource::Navigation);
    // One frame is too short for the glide to arrive, so the drag begins while it is still under
    // way.
    Frame();
    engine::PointerEventData drag;
    centring->OnBeginDrag(drag);
    const Vector2 stopped = content->AnchoredPosition();
    EXPECT_NE(stopped, Vector2(-120.f, 80.f));
    EXPECT_EQ(Settled(), stopped);
    // The first navigation is more than 30 frames old by now. Without a fresh one the check below
    // would be false because of age, not because of the drag.
    Navigate(engine::DeviceClass::Keyboard);
    EXPECT_FALSE(centring->ShouldCenterOnSelection());
    centring->OnEndDrag(drag);
    // No frame has passed since that navigation, so it counts again as soon as the drag ends.
    EXPECT_TRUE(centring->ShouldCenterOnSelection());
}

} // namespace
