// Every interface type can be authored: a menu template read, instantiated and used.
#include "ui_fixture.h"
#include <support/fixtures.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/controls/dropdown.h>
#include <engine/ui/controls/repositionable_touch_joystick.h>
#include <engine/ui/controls/scroll_rect.h>
#include <engine/ui/controls/slider.h>
#include <engine/ui/controls/toggle.h>
#include <engine/ui/graphics/text.h>
#include <engine/ui/layout/layout_group.h>

namespace {

using namespace ui_testing;

// Every test gets its own instance of the menu template and reaches its parts by path. The base is
// WorldTest rather than UiTest because the canvas and the event system are themselves authored in
// the template.
class UiContentTest : public testing_support::WorldTest {
protected:
    UiContentTest() {
        engine::RenderSystem::Current().SetScreenSize({128, 128});
        engine::ContentRegistry registry;
        // The registry is moved into the library on the next line, so the types have to be
        // registered before that.
        engine::RegisterEngineTypes(registry);
        auto& library = engine::ContentLibrary::Install(world, std::move(registry));
        const auto errors = library.Load(testing_support::SourceFolder("tests/fixtures/ui"));
        // The fatal ASSERT_ macros can't be used in a constructor, so a load error is recorded
        // with its text and construction goes on.
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
        menu = &engine::Instantiate(*library.FindTemplate("ui/menu"));
    }
    // Looks a component up by a path relative to the menu's root, such as "Quality/Caption". A
    // missing object or component ends the test with an exception that names the path; an ASSERT_
    // can't do that here, because it needs a function returning void.
    template <class T>
    T& Find(const char* path) {
        engine::SceneObject* object = menu->FindChild(path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) throw std::runtime_error(std::string("no component on ") + path);
        return *component;
    }
    engine::SceneObject* menu = nullptr;
};

TEST_F(UiContentTest, Content_AuthoredMenuWorks) {
    Frame();
    auto& canvas = *menu->GetComponent<engine::Canvas>();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_EQ(canvas.SortingOrder(), 3);
    auto& events = Find<engine::EventSystem>("Events");
    // Play is selected from the start, so the navigation step further down sets out from it.
    EXPECT_EQ(events.SelectedObject(), menu->FindChild("Play"));
    auto& music = Find<engine::Toggle>("Music");
    auto& volume = Find<engine::Slider>("Volume");
    // The starting value matters: only a change from 3 to 7 proves that the submit at the end
    // reached the slider.
    EXPECT_EQ(volume.Value(), 3.f);
    EXPECT_TRUE(music.IsOn());
    EXPECT_EQ(music.CheckGraphic(), menu->FindChild("Music/Check")->GetComponent<engine::Graphic>());

    // The button's wiring asks the toggle to go off: the only one of a group that keeps one on, it
    // stays on. Explicit navigation reaches the toggle, whose trigger sets the slider on submit.
    Find<engine::Button>("Play").Press();
    EXPECT_TRUE(music.IsOn());
    auto& input = engine::UiSystem::Current().Input();
    input.SetNavigate({1.f, 0.f});
    Frame();
    // The direction is a held state. Left at (1, 0), it would still be pushed during the submit
    // frame and could move the selection off the toggle.
    input.SetNavigate({0.f, 0.f});
    EXPECT_EQ(events.SelectedObject(), &music.Object());
    input.Submit();
    Frame();
    EXPECT_EQ(volume.Value(), 7.f);

    auto& grid = Find<engine::RectTransform>("Grid");
    EXPECT_EQ(grid.Size(), (engine::Vector2{32.f, 0.f}));
    EXPECT_EQ(Find<engine::ScrollRect>("Scroll").Content(), &grid);
    // A reference across the hierarchy: the knob is a component of Play, which isn't below Scroll.
    EXPECT_EQ(Find<engine::TouchJoystick>("Scroll").Knob(),
              menu->FindChild("Play")->GetComponent<engine::RectTransform>());
    EXPECT_FALSE(Find<engine::RepositionableTouchJoystick>("Stick").ResetPositionOnRelease());
}

TEST_F(UiContentTest, Dropdown_OpensAListOfItsOptionsAndChoosesOne) {
    auto& dropdown = Find<engine::Dropdown>("Quality");
    std::vector<std::int32_t> chosen;
    dropdown.OnValueChanged.Add(dropdown, [chosen = &chosen](std::int32_t v) { chosen->push_back(v); });
    Frame();
    EXPECT_EQ(Find<engine::Text>("Quality/Caption").ShownText(), "Medium");
    dropdown.Show();
    ASSERT_TRUE(dropdown.IsExpanded());
    engine::SceneObject* list = dropdown.List();
    ASSERT_NE(list, nullptr);
    // The list is parented to the canvas's object, not to the dropdown.
    EXPECT_EQ(list->Parent(), menu);
    // It hangs below the dropdown, as wide as it.
    const auto below = list->GetComponent<engine::RectTransform>()->WorldCorners();
    // Corners run from the bottom left clockwise: 0 is bottom left, 1 top left, 2 top right. So
    // the list's top edge meets the dropdown's bottom edge, and 2 minus 1 gives a width.
    const auto control = dropdown.GetComponent<engine::RectTransform>()->WorldCorners();
    EXPECT_NEAR(below[1].y, control[0].y, 1e-3f);
    EXPECT_NEAR(below[2].x - below[1].x, control[2].x - control[1].x, 1e-3f);
    std::vector<engine::Toggle*> items;
    list->GetComponentsInChildren(items);
    ASSERT_EQ(items.size(), 3u);
    // Items stand in option order: index 1 is "Medium", the current choice, and index 2 is "High".
    // The open list also selects the current item, so navigation begins there.
    EXPECT_TRUE(items[1]->IsOn());
    EXPECT_EQ(items[2]->Object().GetComponentInChildren<engine::Text>()->ShownText(), "High");
    EXPECT_EQ(Find<engine::EventSystem>("Events").SelectedObject(), &items[1]->Object());
    // Turning an item on is what chooses it. After the frame the list is closed, the value is 2
    // and the handler has run exactly once.
    items[2]->SetIsOn(true);
    Frame();
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(chosen, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(Find<engine::Text>("Quality/Caption").ShownText(), "High");
    // Cancel, or a press outside the list, closes it without choosing.
    dropdown.Show();
    auto& input = engine::UiSystem::Current().Input();
    input.Cancel();
    Frame();
    EXPECT_FALSE(dropdown.IsExpanded());
    dropdown.Show();
    Frame();
    // This point has to stay outside the list if the template's layout changes, or the press would
    // land on an item instead.
    input.SetPointer(engine::PointerEventData::MOUSE_POINTER_ID, {120.f, 120.f}, true);
    Frame();
    input.SetPointer(engine::PointerEventData::MOUSE_POINTER_ID, {120.f, 120.f}, false);
    Frame();
    EXPECT_FALSE(dropdown.IsExpanded());
    // Still the single entry from choosing "High": neither way of closing reported a value.
    EXPECT_EQ(chosen.size(), 1u);
}

} // namespace
