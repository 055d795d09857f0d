/*
 * Puts one question box through its life: shown, confirmed, cancelled, and switched off from
 * outside. After each step the tests look at visibility, at the parent object or at how often the
 * passed action ran.
 */
#include "ui_fixture.h"

#include <game/ui/menus/text_box.h>

namespace {

using game::ui::TextBox;

class TextBoxTest : public ui_test::MenuTest {
protected:
    TextBoxTest()
        : events(AddEventSystem())
        , menu(Make("ui/menu"))
        , box(*TextBox::Instance()) {}

    void Ask() {
        box.Show(
            {"Menu", "Title"}, {"Menu", "Body"}, [this] { ++confirmed; },
            &menu.FindChild("Elsewhere")->Transform());
    }

    // Members initialise in this order, so box stays below menu: Instance() is dereferenced only
    // after the menu has been made.
    engine::EventSystem& events;
    engine::SceneObject& menu;
    TextBox& box;
    int confirmed = 0;
};

TEST_F(TextBoxTest, TextBox_HidesWhenMadeAndAsksUnderTheGivenParent) {
    EXPECT_FALSE(box.IsShown());
    Ask();
    EXPECT_TRUE(box.IsShown());
    EXPECT_EQ(box.Object().Parent(), menu.FindChild("Elsewhere"));
    EXPECT_EQ(events.SelectedObject(), box.Object().FindChild("Confirm"));
}

TEST_F(TextBoxTest, TextBox_ConfirmRunsTheActionOnceAndPutsTheBoxBack) {
    Ask();
    box.InvokeConfirm();
    box.InvokeConfirm();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(box.IsShown());
    EXPECT_EQ(box.Object().Parent(), &menu);
}

TEST_F(TextBoxTest, TextBox_ADismissedQuestionNeverRunsItsAction) {
    Ask();
    box.Cancel();
    EXPECT_FALSE(box.IsShown());
    EXPECT_EQ(box.Object().Parent(), &menu);
    box.InvokeConfirm();

    Ask();
    box.Object().SetActive(false); // closed by its screen
    box.InvokeConfirm();
    // The counter spans both questions, so 0 covers the cancelled one and the deactivated one.
    EXPECT_EQ(confirmed, 0);
}

} // namespace
