// The recipe book's scrolling, tabs and close guards on a book of 16 buttons (fixtures/pot,
// book_kitchen): rows of 100 px, 10 px apart, 5 px above the first; offsets 0..680.
#include "pot_fixture.h"

#include <engine/scene/scene_object.h>
#include <engine/ui/controls/event_trigger.h>
#include <engine/ui/controls/toggle.h>
#include <engine/ui/events/event_data.h>
#include <game/flow/input/input_listener.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/recipes/recipe_selector.h>
#include <game/ui/menus/pause_menu.h>

namespace {

using game::kitchen::RecipeSelector;

class RecipeBookScrollTest : public pot_test::PotTest {
protected:
    // Builds book_kitchen itself instead of calling MakeKitchen, so stats and binder stay null
    // here and SetStat must not be used.
    RecipeBookScrollTest() {
        save->data.latestUnlockedRecipeIndex = 3;
        kitchen = &engine::Instantiate(*library.FindTemplate("book_kitchen"));
        pot = kitchen->FindChild("Pot")->GetComponent<game::kitchen::Cooker>();
        book = RecipeSelector::Instance();
        zone = kitchen->FindChild("BookZone")->GetComponent<game::kitchen::InteractionModule>();
        hub = game::flow::InputListener::Instance();
        Frames(3); // the pot adopts its first recipe, the cook pairs with the book's zone
    }

    /// The one tab switched on; -1 when none or several.
    int ActiveTab() const {
        // A second tab that is on ends the search with -1, so a test that expects tab 2 also fails
        // when another tab is lit beside it.
        int active = -1;
        for (int k = 0; k < RecipeSelector::GroupCount; ++k) {
            if (kitchen->FindChild("Book/Tabs/T" + std::to_string(k))
                    ->GetComponent<engine::Toggle>()
                    ->IsOn()) {
                if (active >= 0) return -1;
                active = k;
            }
        }
        return active;
    }
    void Press() { hub->InteractStarted.Raise(); }

    RecipeSelector* book = nullptr;
    game::kitchen::InteractionModule* zone = nullptr;
    game::flow::InputListener* hub = nullptr;
};

TEST_F(RecipeBookScrollTest, RecipeBook_RowTopsAndOffsetsStayInsideTheContent) {
    EXPECT_FLOAT_EQ(book->GetRowTopPixels(0), 0.f);
    // Four rows of 110 px plus the 5 px above them. Row 0 reports 0 instead of 5, so going to the
    // first row does not scroll.
    EXPECT_FLOAT_EQ(book->GetRowTopPixels(4), 445.f);
    EXPECT_FLOAT_EQ(book->GetCenteredScrollOffsetYForRow(4), 395.f); // 445 + 50 - 100
    // 5 + 50 - 100 gives -45, which is clamped to 0.
    EXPECT_FLOAT_EQ(book->GetCenteredScrollOffsetYForRow(0), 0.f);
    EXPECT_FLOAT_EQ(book->ClampScrollOffsetY(-20.f), 0.f);
    EXPECT_FLOAT_EQ(book->ClampScrollOffsetY(5000.f), 680.f);
    book->SetScrollOffsetY(5000.f);
    EXPECT_FLOAT_EQ(book->GetCurrentScrollOffsetY(), 680.f);
}

TEST_F(RecipeBookScrollTest, RecipeBook_TheNearestGroupTakesTheLowerOneOnATie) {
    // Group tops: 0, 225, 445, 665.
    const struct {
        float pixels;
        int group;
    } cases[] = {{-5.f, 0},  {112.5f, 0}, {113.f, 1}, {335.f, 1},
                 {336.f, 2}, {555.f, 2},  {556.f, 3}, {900.f, 3}};
    // 112.5 lies halfway between 0 and 225, 335 between 225 and 445, and 555 between 445 and 665.
    // Each goes to the lower group, and the next value in the table already goes to the higher
    // one.
    for (const auto& c : cases)
        EXPECT_EQ(book->GetNearestGroupForScrolledPixels(c.pixels), c.group) << c.pixels;
}

TEST_F(RecipeBookScrollTest, RecipeBook_OpeningOnTheTenthRecipeScrollsToRowFourAndLightsTabTwo) {
    // Feast is number ten in a book of two columns: index 9 / 2 is row 4, the first row of group
    // 2.
    const game::model::Recipe& feast = *library.FindAsset<game::model::Recipe>("recipes/feast");
    pot->SetRecipe(&feast);
    Frames(2);
    ASSERT_EQ(pot->CurrentRecipe(), &feast);

    Press();
    ASSERT_TRUE(book->IsOpen());
    EXPECT_FLOAT_EQ(book->GetCurrentScrollOffsetY(), 0.f) << "the scroll waits for the layout";
    Frames(3);
    EXPECT_FLOAT_EQ(book->GetCurrentScrollOffsetY(), 445.f) << "its row at the top, not centred";
    EXPECT_EQ(ActiveTab(), 2);

    book->ScrollToGroup(1);
    EXPECT_FLOAT_EQ(book->GetCurrentScrollOffsetY(), 225.f);
    EXPECT_EQ(ActiveTab(), 1);
    // With true the row is centred. At 395 the nearest group top is 445 (50 away, against 170 to
    // 225), so tab 2 lights although the scroll stops short of it.
    book->ScrollToRecipe(&feast, true);
    EXPECT_FLOAT_EQ(book->GetCurrentScrollOffsetY(), 395.f);
    EXPECT_EQ(ActiveTab(), 2);
}

TEST_F(RecipeBookScrollTest, RecipeBook_TheInteractPressClosesOnlyAfterTheGraceAndOnTheNextFrame) {
    // The count is static and shared, so it is compared with its own starting value instead of
    // zero: the closed book must give its interaction back.
    const std::int32_t before = game::kitchen::InteractionModule::CurrentInteractions.Get();
    Press();
    ASSERT_TRUE(book->IsOpen()) << "the press that opens does not close";
    Frames(3); // 0.05 s
    Press();
    Frames(3);
    EXPECT_TRUE(book->IsOpen()) << "within 0.1 s of opening";

    Press(); // 0.1 s and a frame after opening
    EXPECT_TRUE(book->IsOpen()) << "the close waits for the next frame";
    Frame();
    EXPECT_FALSE(book->IsOpen());
    EXPECT_EQ(game::kitchen::InteractionModule::CurrentInteractions.Get(), before);
}

TEST_F(RecipeBookScrollTest, RecipeBook_TheOnScreenInteractButtonIsDeafWhileTheBookIsOpen) {
    engine::SceneObject& button = *kitchen->FindChild("TouchInteract");
    int presses = 0;
    // Counts each press the hub raises, whichever way it came: the first touch, the direct Press
    // and the last touch make 3, and the touch on the open book must add nothing.
    hub->InteractStarted.Add(*kitchen, [&] { ++presses; });
    const auto touch = [&] {
        // The handlers are called on the button directly, with no hit test, so it is the disabled
        // trigger, not a panel covering the button, that must stop the press.
        engine::PointerEventData data;
        engine::ExecuteEvents::Execute(&button, data, &engine::IPointerDownHandler::OnPointerDown);
        engine::ExecuteEvents::Execute(&button, data, &engine::IPointerUpHandler::OnPointerUp);
    };
    touch();
    ASSERT_EQ(presses, 1);
    ASSERT_TRUE(book->IsOpen()) << "the button opens the book like any interact press";

    Frames(8); // past the close's grace: a press heard now would close the book
    touch();
    Frames(2);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(book->IsOpen());
    EXPECT_FALSE(button.GetComponent<engine::EventTrigger>()->Enabled());

    Press();
    Frame();
    ASSERT_FALSE(book->IsOpen());
    EXPECT_TRUE(button.GetComponent<engine::EventTrigger>()->Enabled());
    touch();
    EXPECT_EQ(presses, 3) << "heard again once the book is closed";
}

TEST_F(RecipeBookScrollTest, RecipeBook_ThePauseInputClosesTheOpenBookInsteadOfPausing) {
    auto* pause = kitchen->FindChild("Pause")->GetComponent<game::ui::PauseMenu>();
    Press();
    ASSERT_TRUE(book->IsOpen());
    Frames(6);
    pause->TogglePause();
    // No frame passes before this check: the pause input closes the book at once, unlike the
    // interact press.
    EXPECT_FALSE(book->IsOpen());
    EXPECT_FALSE(pause->IsOpen());
    pause->TogglePause();
    EXPECT_TRUE(pause->IsOpen()) << "with nothing to close the press pauses";
    pause->TogglePause();
}

} // namespace
