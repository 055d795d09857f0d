// A selected entry of a vertical list is scrolled wholly into view.
#include "widgets_fixture.h"

#include <engine/ui/controls/button.h>
#include <engine/ui/controls/scroll_rect.h>
#include <game/ui/widgets/scroll_to_on_select.h>

namespace {

class ScrollToOnSelectTest : public widgets_test::WidgetsTest {
protected:
    ScrollToOnSelectTest() {
        viewport = &AddPanel(canvasObject, {0.f, 0.f, 100.f, 100.f}, "Viewport");
        // The list hangs from the viewport's top edge by its own top edge.
        content = &AddPanel(viewport->Object(), {0.f, 0.f, 100.f, 400.f}, "Content");
        content->SetAnchorMin({0.5f, 1.f});
        content->SetAnchorMax({0.5f, 1.f});
        content->SetPivot({0.5f, 1.f});
        content->SetAnchoredPosition({0.f, 0.f});
        auto& scroll = viewport->Object().AddComponent<engine::ScrollRect>();
        scroll.SetViewport(viewport);
        scroll.SetContent(content);
        scroll.SetMovementType(engine::ScrollMovement::Unrestricted);
    }

    /// An entry centred `below` units under the list's top, `height` tall.
    engine::SceneObject& Entry(const char* name, float below, float height) {
        engine::RectTransform& rect = AddPanel(content->Object(), {0.f, 0.f, 80.f, height}, name);
        rect.SetAnchorMin({0.5f, 1.f});
        rect.SetAnchorMax({0.5f, 1.f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition({0.f, -below});
        rect.Object().AddComponent<engine::Button>();
        rect.Object().AddComponent<game::ui::ScrollToOnSelect>();
        return rect.Object();
    }

    float ScrolledBy() const { return content->AnchoredPosition().y; }

    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollToOnSelectTest, Select_BringsTheWholeEntryIntoViewByItsNearerEdge) {
    engine::SceneObject& first = Entry("First", 20.f, 40.f);
    engine::SceneObject& fourth = Entry("Fourth", 140.f, 40.f); // 120 to 160 under the top
    engine::SceneObject& tall = Entry("Tall", 300.f, 160.f);    // 220 to 380: taller than the view
    Frame();

    events->SetSelectedObject(&fourth); // below the view: its bottom meets the view's bottom
    EXPECT_FLOAT_EQ(ScrolledBy(), 60.f);
    events->SetSelectedObject(&first); // above: its top meets the view's top
    EXPECT_FLOAT_EQ(ScrolledBy(), 0.f);
    events->SetSelectedObject(&tall); // too tall: lined up with the bottom
    EXPECT_FLOAT_EQ(ScrolledBy(), 280.f);
    events->SetSelectedObject(&fourth); // above again: its top at the top
    EXPECT_FLOAT_EQ(ScrolledBy(), 120.f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0.f);
}

TEST_F(ScrollToOnSelectTest, Select_OfAnEntryInViewScrollsNothing) {
    Entry("First", 20.f, 40.f);
    engine::SceneObject& second = Entry("Second", 60.f, 40.f);
    Frame();
    content->SetAnchoredPosition({0.f, 10.f});
    events->SetSelectedObject(&second);
    EXPECT_FLOAT_EQ(ScrolledBy(), 10.f);
}

} // namespace
