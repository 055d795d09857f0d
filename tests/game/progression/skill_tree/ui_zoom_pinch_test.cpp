// Pinching the skill tree's content: the scale follows the fingers within its
// bounds, only two fingers inside the view pinch, and the view does not scroll
// until every finger is lifted.
#include <support/world_fixture.h>

#include <engine/input/input_system.h>
#include <engine/render/render_system.h>
#include <engine/ui/canvas.h>
#include <engine/ui/controls/scroll_rect.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/rect_transform.h>
#include <game/progression/skill_tree/ui_zoom_pinch.h>

namespace {

using engine::Vector2;

// A 100 pixel viewport in the lower left corner of a 200 pixel screen, holding content of 300 so
// that there is something to scroll. The scroll view and the pinch sit on the same object.
class UIZoomPinchTest : public testing_support::WorldTest {
protected:
    UIZoomPinchTest() {
        engine::RenderSystem::Current().SetScreenSize({200, 200});
        canvasObject.AddComponent<engine::Canvas>();
        viewport = &Panel(canvasObject, 100.f);
        content = &Panel(viewport->Object(), 300.f);
        scroll = &viewport->Object().AddComponent<engine::ScrollRect>();
        scroll->SetViewport(viewport);
        scroll->SetContent(content);
        pinch = &viewport->Object().AddComponent<game::progression::UIZoomPinch>();
        Frame();
    }

    // Anchors and pivot at the lower left corner make a panel start at its parent's corner, so
    // finger positions can be compared with its size directly.
    engine::RectTransform& Panel(engine::SceneObject& parent, float size) {
        auto& rect = Object("Panel", &parent).AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0.f, 0.f});
        rect.SetAnchorMax({0.f, 0.f});
        rect.SetPivot({0.f, 0.f});
        rect.SetSizeDelta({size, size});
        rect.Object().AddComponent<engine::Image>();
        return rect;
    }
    // The tests inject a group of finger events and then run a frame, so two moves in a group
    // count as one change of distance.
    void Down(std::int64_t finger, Vector2 at) {
        Input().Inject(engine::FingerDown{.device = 9, .finger = finger, .position = at});
    }
    void Move(std::int64_t finger, Vector2 at) {
        Input().Inject(engine::FingerMoved{.device = 9, .finger = finger, .position = at});
    }
    void Up(std::int64_t finger, Vector2 at) {
        Input().Inject(engine::FingerUp{.device = 9, .finger = finger, .position = at});
    }
    static engine::InputSystem& Input() { return engine::InputSystem::Current(); }
    // One axis stands for the whole scale.
    float Scale() const { return content->Transform().LocalScale().x; }

    engine::SceneObject& canvasObject = Object("Canvas");
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    game::progression::UIZoomPinch* pinch = nullptr;
};

TEST_F(UIZoomPinchTest, Pinch_ScalesByTheFingersDistanceWithinTheBounds) {
    Down(1, {40.f, 50.f});
    Down(2, {60.f, 50.f});
    Frame();
    EXPECT_TRUE(pinch->IsPinching());
    EXPECT_FALSE(scroll->Horizontal()) << "the view does not scroll during a pinch";
    const engine::Vector3 middle(51.f, 50.f, 0.f); // between the fingers after the move
    // Taken before the move, in the content's own space, so that the same spot can be found again
    // after scaling.
    const engine::Vector3 underFingers = content->Transform().InverseTransformPoint(middle);

    // The scale is the ratio of the distances: 22 / 20 = 1.1. The middle moves to (40 + 62) / 2 =
    // 51.
    Move(2, {62.f, 50.f}); // 20 -> 22 pixels apart
    Frame();
    EXPECT_NEAR(Scale(), 1.1f, 1e-5f);
    const engine::Vector3 now = content->Transform().TransformPoint(underFingers);
    EXPECT_NEAR(now.x, middle.x, 1e-3f) << "the point between the fingers stays between them";
    EXPECT_NEAR(now.y, middle.y, 1e-3f);

    // 90 pixels apart would be 90 / 20 = 4.5, which is held at the upper bound of 2.
    Move(1, {5.f, 50.f});
    Move(2, {95.f, 50.f});
    Frame();
    EXPECT_FLOAT_EQ(Scale(), 2.f);
    // 2 pixels apart would be 2 / 20 = 0.1, which is held at the lower bound of 0.5.
    Move(1, {49.f, 50.f});
    Move(2, {51.f, 50.f});
    Frame();
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

TEST_F(UIZoomPinchTest, Pinch_NeedsExactlyTwoFingersInsideTheView) {
    Down(1, {20.f, 50.f});
    Down(2, {150.f, 50.f}); // outside the viewport
    Frame();
    EXPECT_FALSE(pinch->IsPinching());
    // The outside finger is swapped for two inside ones within a single frame, so the view goes
    // from one finger to three without a frame that has exactly two.
    Up(2, {150.f, 50.f});
    Down(3, {80.f, 50.f});
    Down(4, {50.f, 20.f});
    Frame();
    EXPECT_FALSE(pinch->IsPinching()) << "three fingers";
    Move(3, {90.f, 50.f});
    Frame();
    EXPECT_FLOAT_EQ(Scale(), 1.f);
}

TEST_F(UIZoomPinchTest, AfterAPinch_TheViewScrollsAgainOnlyOnceEveryFingerIsLifted) {
    Down(1, {20.f, 50.f});
    Down(2, {80.f, 50.f});
    Frame();
    // Lifting one finger ends the pinch, but scrolling stays off so that the finger still down
    // does not drag the content.
    Up(2, {80.f, 50.f});
    Frame();
    EXPECT_FALSE(pinch->IsPinching());
    EXPECT_FALSE(scroll->Horizontal());
    Up(1, {20.f, 50.f});
    Frames(2);
    EXPECT_TRUE(scroll->Horizontal());
    EXPECT_TRUE(scroll->Vertical());
}

} // namespace
