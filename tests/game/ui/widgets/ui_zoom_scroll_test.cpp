// Zooming a scroll view's content with the wheel: the bounds, and the point
// under the anchor staying where it is.
#include "widgets_fixture.h"

#include <engine/ui/controls/scroll_rect.h>
#include <game/ui/widgets/ui_zoom_scroll.h>

namespace {

using engine::Vector2;
using engine::Vector3;

class UIZoomScrollTest : public widgets_test::WidgetsTest {
protected:
    UIZoomScrollTest() {
        scroll = &viewport.Object().AddComponent<engine::ScrollRect>();
        scroll->SetViewport(&viewport);
        scroll->SetContent(&content);
        scroll->SetMovementType(engine::ScrollMovement::Unrestricted);
        zoom = &viewport.Object().AddComponent<game::ui::UIZoomScroll>();
        Frame();
    }

    /// The zoom test of the whole component: by `delta` about the viewport point.
    void ScrollAt(float delta, Vector2 anchorViewport) {
        const Vector3 world = viewport.Transform().TransformPoint(Vector3(anchorViewport, 0.f));
        zoom->OnScroll(delta, anchorViewport, world);
    }
    float Scale() const { return content.Transform().LocalScale().x; }

    engine::RectTransform& viewport = AddPanel(canvasObject, {0.f, 0.f, 100.f, 100.f}, "Viewport");
    engine::RectTransform& content = AddPanel(viewport.Object(), {0.f, 0.f, 300.f, 300.f}, "Content");
    engine::ScrollRect* scroll = nullptr;
    game::ui::UIZoomScroll* zoom = nullptr;
};

TEST_F(UIZoomScrollTest, Scroll_KeepsThePointUnderTheAnchorInPlace) {
    // The content point under (30, 40) of the viewport before and after the zoom.
    const Vector3 anchorWorld = viewport.Transform().TransformPoint(Vector3(30.f, 40.f, 0.f));
    const Vector3 underAnchor = content.Transform().InverseTransformPoint(anchorWorld);
    ScrollAt(2.f, {30.f, 40.f});
    EXPECT_FLOAT_EQ(Scale(), 1.2f);
    EXPECT_FLOAT_EQ(content.Transform().LocalScale().y, 1.2f);
    const Vector3 now = content.Transform().TransformPoint(underAnchor);
    EXPECT_NEAR(now.x, anchorWorld.x, 1e-3f);
    EXPECT_NEAR(now.y, anchorWorld.y, 1e-3f);
}

TEST_F(UIZoomScrollTest, Scroll_StopsAtTheBounds) {
    for (int i = 0; i < 40; ++i)
        ScrollAt(3.f, {50.f, 50.f});
    EXPECT_FLOAT_EQ(Scale(), 2.f);
    const Vector2 before = content.AnchoredPosition();
    ScrollAt(3.f, {10.f, 10.f});
    EXPECT_EQ(content.AnchoredPosition(), before) << "a scroll at the bound changes nothing";
    for (int i = 0; i < 40; ++i)
        ScrollAt(-3.f, {50.f, 50.f});
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

TEST_F(UIZoomScrollTest, WheelEvent_WithoutTheInputHubZoomsAboutTheViewportsCentre) {
    engine::PointerEventData wheel;
    wheel.position = {5.f, 5.f};
    wheel.scrollDelta = {0.f, 1.f};
    Vector2 anchor;
    Vector3 world;
    zoom->GetZoomAnchor(&wheel, viewport, anchor, world);
    EXPECT_EQ(anchor, Vector2(50.f, 50.f)); // the viewport's pivot is its bottom left
    zoom->OnScroll(wheel);
    EXPECT_FLOAT_EQ(Scale(), 1.1f);
}

} // namespace
