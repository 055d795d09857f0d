// The input module's devices and the "UI" map reach the interface.
#include "ui_fixture.h"

#include <engine/input/input_action_asset.h>
#include <engine/input/input_composite.h>
#include <engine/input/input_system.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/events/ui_input_module.h>

namespace {

using namespace ui_testing;
using engine::InputBinding;
using engine::InputControl;
using engine::Key;

// Feeds device events into the input system instead of setting pointers directly, so the path
// through the module is what gets tested. Button A covers x 0 to 40 and B x 80 to 120; only A
// counts clicks.
class UiInputModuleTest : public UiTest {
protected:
    // Distinct ids keep the three devices apart. MOUSE_DEVICE is a device, whereas the inherited
    // MOUSE is a pointer id.
    static constexpr engine::DeviceId KEYBOARD = 1, MOUSE_DEVICE = 2, SCREEN = 3;

    UiInputModuleTest() {
        // The composite takes its parts in the order up, down, left, right; swapping them in the
        // binding below would turn the navigation.
        const engine::InputComposite* arrows = input.FindComposite(engine::KeysToVector2::NAME);
        const auto key = [](Key k) { return InputBinding::Of(InputControl::Of(k)); };
        // Enter is bound in both maps, to Fire and to Submit, so a test can switch one map off and
        // see the other still respond.
        std::vector<engine::InputMapDefinition> maps{
            {.name = "Player",
             .actions = {{.name = "Fire",
                          .type = engine::InputActionType::Button,
                          .bindings = {key(Key::Enter)}}}},
            {.name = "UI",
             .actions = {
                 {.name = "Navigate",
                  .type = engine::InputActionType::Value,
                  .bindings = {InputBinding::Composite(
                      *arrows, {InputControl::Of(Key::UpArrow), InputControl::Of(Key::DownArrow),
                                InputControl::Of(Key::LeftArrow), InputControl::Of(Key::RightArrow)})}},
                 {.name = "Submit", .type = engine::InputActionType::Button, .bindings = {key(Key::Enter)}},
                 {.name = "Cancel",
                  .type = engine::InputActionType::Button,
                  .bindings = {key(Key::Escape)}}}}};
        asset = &world.AddDataAsset<engine::InputActionAsset>(std::move(maps));
        module = &events->Object().AddComponent<engine::UiInputModule>();
        module->SetActionAsset(asset);
        a = &AddImage(*canvasObject, {0, 0, 40, 40}, WHITE, "A").Object().AddComponent<engine::Button>();
        b = &AddImage(*canvasObject, {80, 0, 40, 40}, WHITE, "B").Object().AddComponent<engine::Button>();
        a->OnClick.Add(*a, [clicks = &clicks] { ++*clicks; });
    }
    // Press and release get a frame each, and the key ends up released, so the next call is a new
    // press.
    void KeyPress(Key key) {
        input.Inject(engine::KeyChanged{KEYBOARD, key, true});
        Frame();
        input.Inject(engine::KeyChanged{KEYBOARD, key, false});
        Frame();
    }

    // Bound before the constructor's body runs, which already uses it to find the composite.
    engine::InputSystem& input = engine::InputSystem::Current();
    engine::InputActionAsset* asset = nullptr;
    engine::UiInputModule* module = nullptr;
    engine::Button* a = nullptr;
    engine::Button* b = nullptr;
};

// All three events arrive before a single frame. By then the button is up again, so comparing only
// the final state with the last frame's would miss the click.
TEST_F(UiInputModuleTest, UiInputModule_TheMouseClicksEvenWithinOneFrame) {
    input.Inject(engine::MouseMoved{MOUSE_DEVICE, {10, 10}, {0, 0}});
    input.Inject(engine::MouseButtonChanged{MOUSE_DEVICE, engine::MouseButton::Left, true, {10, 10}});
    input.Inject(engine::MouseButtonChanged{MOUSE_DEVICE, engine::MouseButton::Left, false, {10, 10}});
    Frame();
    EXPECT_EQ(clicks, 1);
    ASSERT_NE(events->PointerData(MOUSE), nullptr);
    EXPECT_EQ(events->PointerData(MOUSE)->pointerType, engine::PointerType::Mouse);
}

TEST_F(UiInputModuleTest, UiInputModule_FingersArePointersOfTheirOwn) {
    input.Inject(engine::FingerDown{SCREEN, 11, {10, 10}});
    Frame();
    ASSERT_EQ(input.Touches().size(), 1u);
    // The touch id is read back from the input system, not assumed to equal the finger number 11
    // that was injected.
    const std::int32_t id = input.Touches()[0].touchId;
    const engine::PointerEventData* data = events->PointerData(id);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->pointerType, engine::PointerType::Touch);
    EXPECT_EQ(data->touchId, id);
    EXPECT_EQ(events->PointerData(MOUSE), nullptr);
    input.Inject(engine::FingerUp{SCREEN, 11, {10, 10}});
    Frame();
    EXPECT_EQ(clicks, 1);
    // The click comes in the frame of the release, while the pointer's data is checked to be gone
    // one frame later.
    Frame();
    EXPECT_EQ(events->PointerData(id), nullptr);
}

TEST_F(UiInputModuleTest, UiInputModule_NavigatesAndSubmitsWhileThePlayersMapIsOff) {
    asset->FindMap("Player").Disable();
    a->Select();
    KeyPress(Key::RightArrow);
    EXPECT_EQ(events->SelectedObject(), &b->Object());
    // Back to A before Enter, since a submit on B would leave the count at 0.
    KeyPress(Key::LeftArrow);
    KeyPress(Key::Enter);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(asset->FindMap("UI").Enabled());
    // The module's enabled state carries over to the "UI" map, while disabling "Player" above left
    // that map on.
    module->SetEnabled(false);
    EXPECT_FALSE(asset->FindMap("UI").Enabled());
}

} // namespace
