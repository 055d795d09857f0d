// The scroll view: drags, inertia in real time, the elastic edge, the wheel,
// and content that is scaled.
#include "ui_fixture.h"

#include <engine/core/time.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/controls/scroll_rect.h>

namespace {

using namespace ui_testing;
using engine::Vector2;

// Scrolls a 400-unit list inside a 100-unit view and reads the result back as the content's
// anchored y. The constructor pins the content's top-left corner to the view's, so y is 0 at the
// top, grows as the list scrolls down and ends at 400 - 100 = 300. The button inside feeds the
// click counter, which tells a drag from a click. Tests that expect an exact edge select the
// clamped movement first.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        // A 100x100 view at (14, 14) on a vertical list 400 high, its top at the view's top.
        auto& view = AddImage(*canvasObject, {14, 14, 100, 100}, WHITE, "View");
        scroll = &view.Object().AddComponent<engine::ScrollRect>();
        content = &AddRect(view.Object(), {0, 0, 100, 400}, "Content");
        content->SetAnchorMin({0.f, 1.f});
        content->SetAnchorMax({0.f, 1.f});
        content->SetPivot({0.f, 1.f});
        content->SetAnchoredPosition({0.f, 0.f});
        scroll->SetContent(content);
        scroll->SetAxes(false, true);
        // The content's bottom lies at 114 - 400 = -286, so the item covers y 44 to 104 on screen:
        // a press at y 80 hits it, one at y 30 does not.
        button = &AddImage(content->Object(), {10, 330, 80, 60}, RED, "Item")
                      .Object()
                      .AddComponent<engine::Button>();
        button->OnClick.Add(*button, [clicks = &clicks] { ++*clicks; });
    }
    float Y() const { return content->AnchoredPosition().y; }

    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(ScrollViewTest, ScrollView_DragMovesTheContentAndCancelsTheItemsClick) {
    Mouse({50, 80}, true);
    Mouse({50, 90}, true);
    Mouse({50, 100}, true);
    Mouse({50, 100}, false);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(Y(), 10.f);
    // Without a drag the item's click goes through.
    scroll->StopMovement();
    content->SetAnchoredPosition({0.f, 0.f});
    Frame();
    Click({50, 80});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ScrollView_GlidesOnWithInertiaInRealTimeAndSlowsDown) {
    // With game time stopped, a glide driven by scaled time would not move at all and the travel
    // check below would fail.
    engine::Time::SetScale(0.f);
    Mouse({50, 30}, true);
    for (int i = 1; i <= 5; ++i)
        Mouse({50, 30.f + 8.f * static_cast<float>(i)}, true);
    Mouse({50, 70}, false);
    const float released = Y();
    const float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 100.f);
    Frames(10);
    EXPECT_GT(Y(), released + 10.f);
    EXPECT_LT(scroll->Velocity().y, speed);
    Frames(600);
    // An exact zero: the glide has to end, not merely fade towards nothing.
    EXPECT_EQ(scroll->Velocity().y, 0.f);
}

TEST_F(ScrollViewTest, ScrollView_ElasticEdgeSpringsBack) {
    content->SetAnchoredPosition({0.f, -30.f}); // pulled past the top
    Frames(60);
    EXPECT_NEAR(Y(), 0.f, 0.5f);
    scroll->SetMovementType(engine::ScrollMovement::Clamped);
    content->SetAnchoredPosition({0.f, 500.f}); // past the bottom: held at the end
    Frame();
    EXPECT_NEAR(Y(), 300.f, 0.01f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.f, 1e-4f);
    scroll->SetNormalizedPosition({0.f, 1.f});
    EXPECT_NEAR(Y(), 0.f, 0.01f);
}

TEST_F(ScrollViewTest, ScrollView_WheelScrollsBySensitivity) {
    scroll->SetScrollSensitivity(20.f);
    scroll->SetMovementType(engine::ScrollMovement::Clamped);
    Mouse({50, 50}, false);
    Input().Scroll(MOUSE, {0.f, -2.f}); // towards the player: further down the list
    Frame();
    // -2 times the sensitivity of 20 moves 40 units down; the +5 below asks for 100 back and stops
    // at the top.
    EXPECT_NEAR(Y(), 40.f, 0.01f);
    Input().Scroll(MOUSE, {0.f, 5.f});
    Frame();
    EXPECT_NEAR(Y(), 0.f, 0.01f);
}

TEST_F(ScrollViewTest, ScrollView_ScaledContentScrollsOverItsScaledSize) {
    scroll->SetMovementType(engine::ScrollMovement::Clamped);
    content->Transform().SetLocalScale({0.5f, 0.5f, 1.f}); // 200 high on screen
    content->SetAnchoredPosition({0.f, 500.f});
    Frame();
    // 400 * 0.5 = 200, less the view's 100, leaves 100 to scroll; the unscaled height would give
    // 300.
    EXPECT_NEAR(Y(), 100.f, 0.01f);
}

} // namespace
