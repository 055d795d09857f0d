// Zooming a scroll view through the game's own input: the mouse wheel through
// the event system, about the cursor or the centre by control scheme, and the
// pad's right stick each frame.
#include <cmath>

#include "../../flow/input/hub_fixture.h"

#include <engine/core/time.h>
#include <engine/input/input_action_asset.h>
#include <engine/render/render_system.h>
#include <engine/ui/canvas.h>
#include <engine/ui/controls/scroll_rect.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/events/ui_input_module.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/rect_transform.h>
#include <game/ui/widgets/ui_zoom_scroll.h>

namespace {

using engine::Vector2;
using engine::Vector3;
using flow_test::Scheme;

class UIZoomScrollInputTest : public flow_test::HubTest {
protected:
    UIZoomScrollInputTest() {
        engine::RenderSystem::Current().SetScreenSize({128, 128});
        canvasObject.AddComponent<engine::Canvas>();
        engine::SceneObject& events = Object("Events");
        events.AddComponent<engine::EventSystem>();
        events.AddComponent<engine::UiInputModule>().SetActionAsset(
            &Asset<engine::InputActionAsset>("input/game"));

        viewport = &Panel(canvasObject, {100.f, 100.f}, "Viewport");
        content = &Panel(viewport->Object(), {300.f, 300.f}, "Content");
        auto& scroll = viewport->Object().AddComponent<engine::ScrollRect>();
        scroll.SetViewport(viewport);
        scroll.SetContent(content);
        scroll.SetMovementType(engine::ScrollMovement::Unrestricted);
        scroll.SetScrollSensitivity(0.f); // the wheel zooms the tree; it does not scroll it
        zoom = &viewport->Object().AddComponent<game::ui::UIZoomScroll>();
        Frame();
    }

    /// An element with its pivot at its bottom left, at the parent's bottom left, that rays hit.
    engine::RectTransform& Panel(engine::SceneObject& parent, Vector2 size, const char* name) {
        engine::SceneObject& object = Object(name, &parent);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0.f, 0.f});
        rect.SetAnchorMax({0.f, 0.f});
        rect.SetPivot({0.f, 0.f});
        rect.SetSizeDelta(size);
        object.AddComponent<engine::Image>();
        return rect;
    }

    void Wheel(float notches) {
        input.Inject(engine::MouseWheelScrolled{MOUSE, {0.f, notches}});
        Frame();
    }
    void RightStickY(float value) {
        input.Inject(engine::GamepadAxisMoved{PAD, engine::GamepadAxis::RightY, value});
        Frame();
    }
    float Scale() const { return content->Transform().LocalScale().x; }
    Vector3 ContentPointAt(Vector2 screen) const {
        return content->Transform().InverseTransformPoint(Vector3(screen, 0.f));
    }

    engine::SceneObject& canvasObject = Object("Canvas");
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
    game::ui::UIZoomScroll* zoom = nullptr;
};

TEST_F(UIZoomScrollInputTest, MouseWheel_ZoomsAboutTheCursorOnlyUnderKeyboardAndMouse) {
    // The overlay canvas has one unit to the pixel at the origin: screen points are world points.
    const Vector2 cursor{30.f, 40.f}, centre{50.f, 50.f};
    struct Case {
        Scheme scheme;
        Vector2 fixed; // the screen point that stays over the same content
    };
    for (const Case& c : {Case{Scheme::KeyboardAndMouse, cursor}, Case{Scheme::MouseOnly, centre},
                          Case{Scheme::XboxController, centre}, Case{Scheme::Touchscreen, centre}}) {
        SCOPED_TRACE(static_cast<int>(c.scheme));
        content->Transform().SetLocalScale(Vector3(1.f));
        content->SetAnchoredPosition({0.f, 0.f});
        MouseTo(cursor);
        hub.SetControlScheme(c.scheme);
        const Vector3 under = ContentPointAt(c.fixed);
        Wheel(1.f);
        EXPECT_FLOAT_EQ(Scale(), 1.1f);
        const Vector3 now = content->Transform().TransformPoint(under);
        EXPECT_NEAR(now.x, c.fixed.x, 1e-3f);
        EXPECT_NEAR(now.y, c.fixed.y, 1e-3f);
    }
}

TEST_F(UIZoomScrollInputTest, RightStick_ZoomsEachFrameByScaledTimeAboutTheCentre) {
    AddPad();
    const Vector3 underCentre = ContentPointAt({50.f, 50.f});
    RightStickY(1.f); // full tilt, past the stick's dead zone; the frame that reports it zooms too
    const float step = 1.f + 0.1f * float(FRAME);
    EXPECT_NEAR(Scale(), step, 1e-6f);
    Frames(9);
    EXPECT_NEAR(Scale(), std::pow(step, 10.f), 1e-5f);
    const Vector3 centre = content->Transform().TransformPoint(underCentre);
    EXPECT_NEAR(centre.x, 50.f, 1e-3f);
    EXPECT_NEAR(centre.y, 50.f, 1e-3f);

    engine::Time::SetScale(0.f); // paused: the zoom rides the game's clock
    const float held = Scale();
    Frames(5);
    EXPECT_FLOAT_EQ(Scale(), held);
    engine::Time::SetScale(1.f);

    RightStickY(0.f);
    const float released = Scale();
    Frames(5);
    EXPECT_FLOAT_EQ(Scale(), released);
}

TEST_F(UIZoomScrollInputTest, MouseWheel_IsNoStickValue) {
    // The wheel also performs the action; only a pad's value may drive the per-frame zoom.
    MouseTo({30.f, 40.f});
    Wheel(1.f);
    const float wheeled = Scale();
    Frames(5);
    EXPECT_FLOAT_EQ(Scale(), wheeled);
}

TEST_F(UIZoomScrollInputTest, StickHeldWhileTheViewCloses_DoesNotZoomOnReopening) {
    AddPad();
    RightStickY(1.f);
    zoom->SetEnabled(false);
    input.Inject(engine::GamepadAxisMoved{PAD, engine::GamepadAxis::RightY, 0.f}); // released unheard
    Frame();
    const float closed = Scale();
    zoom->SetEnabled(true);
    Frames(10);
    EXPECT_FLOAT_EQ(Scale(), closed);
}

} // namespace
