// The mouse moves the selection: with a screen's default selected and the mouse over another row,
// only the row under the mouse reads as highlighted. Locked rows and fingers leave it alone.
#include "widgets_content_fixture.h"

#include <engine/ui/events/ui_input.h>
#include <engine/ui/ui_system.h>

namespace {

constexpr std::int32_t FINGER = 7;

class SelectOnPointerEnterTest : public widgets_test::WidgetsContentTest {
protected:
    SelectOnPointerEnterTest() {
        Frame();                            // laid out
        events->SetSelectedObject(&bottom); // the screen's default
        Frames(6);
    }

    static float Scale(const engine::SceneObject* row) { return row->Transform().LocalScale().x; }
    void MouseAt(engine::Vector2 at) {
        engine::UiSystem::Current().Input().SetPointer(engine::PointerEventData::MOUSE_POINTER_ID, at, false);
        Frames(6); // past the 0.05 s tweens
    }
    void FingerAt(engine::Vector2 at) {
        engine::UiSystem::Current().Input().SetPointer(FINGER, at, true, engine::PointerType::Touch, FINGER);
        Frames(6);
    }

    engine::SceneObject& screen = Make("widgets/menu_rows");
    engine::SceneObject& top = *screen.FindChild("Top");
    engine::SceneObject& bottom = *screen.FindChild("Bottom");
};

TEST_F(SelectOnPointerEnterTest, TheMouseOverARowTakesTheSelectionAndTheHighlightWithIt) {
    ASSERT_FLOAT_EQ(Scale(&bottom), 1.5f);
    MouseAt({64.f, 44.f}); // between the rows
    MouseAt({64.f, 100.f});
    EXPECT_EQ(events->SelectedObject(), &top);
    EXPECT_FLOAT_EQ(Scale(&top), 1.5f);
    EXPECT_FLOAT_EQ(Scale(&bottom), 1.f) << "the default let go of its highlight";

    MouseAt({64.f, 60.f}); // off the row, onto a locked one
    EXPECT_EQ(events->SelectedObject(), &top) << "a locked row takes nothing";
    EXPECT_FLOAT_EQ(Scale(&top), 1.f) << "the pointer left";
}

TEST_F(SelectOnPointerEnterTest, ARowThatTurnsUpUnderARestingMouseLeavesTheDefaultSelected) {
    MouseAt({64.f, 44.f});
    top.SetActive(false);
    MouseAt({64.f, 100.f});
    top.SetActive(true); // the screen opens under the mouse
    Frames(6);
    EXPECT_EQ(events->SelectedObject(), &bottom);
}

TEST_F(SelectOnPointerEnterTest, AFingerSlidingOntoARowSelectsNothing) {
    FingerAt({64.f, 60.f}); // lands on the locked row, which clears the selection
    ASSERT_EQ(events->SelectedObject(), nullptr);
    FingerAt({64.f, 100.f}); // slides onto the top row
    EXPECT_EQ(events->SelectedObject(), nullptr);
}

} // namespace
