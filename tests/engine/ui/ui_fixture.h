// Interface test fixtures: a world with an overlay canvas of the test
// surface's size (128x128 pixels, one canvas unit to the pixel), helpers that
// add elements, and the input seam to press and move pointers.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <support/gl_fixture.h>

#include <engine/render/render_system.h>
#include <engine/render/sprite.h>
#include <engine/render/texture.h>
#include <engine/ui/canvas.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/ui_system.h>

namespace ui_testing {

using testing_support::Pixel;

inline void PrintTo(const Pixel& p, std::ostream* out) {
    *out << "rgba(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}

inline constexpr Pixel RED{255, 0, 0, 255};
inline constexpr Pixel GREEN{0, 255, 0, 255};
inline constexpr Pixel BLUE{0, 0, 255, 255};
inline constexpr Pixel WHITE{255, 255, 255, 255};
inline constexpr Pixel BLACK{0, 0, 0, 255};

/// Adds an element with a RectTransform under `parent`, placed by its bottom-left corner in the
/// parent's rectangle (anchors and pivot at the bottom left).
inline engine::RectTransform& AddRect(engine::SceneObject& parent, engine::Rect at,
                                      const char* name = "Element") {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.f, 0.f});
    rect.SetAnchorMax({0.f, 0.f});
    rect.SetPivot({0.f, 0.f});
    rect.SetSizeDelta({at.width, at.height});
    rect.SetAnchoredPosition({at.x, at.y});
    return rect;
}

inline engine::Color ColorOf(Pixel p) {
    return {p.r / 255.f, p.g / 255.f, p.b / 255.f, p.a / 255.f};
}

inline engine::Image& AddImage(engine::SceneObject& parent, engine::Rect at, Pixel color,
                               const char* name = "Image") {
    engine::RectTransform& rect = AddRect(parent, at, name);
    auto& image = rect.Object().AddComponent<engine::Image>();
    image.SetColor(ColorOf(color));
    return image;
}

/// What handlers in tests write down; a base of the fixtures, so that it outlives their world
/// (whose end still sends events).
struct Notes {
    std::vector<std::string> log;
    std::vector<float> values;
    int clicks = 0;
};

/// Behaviour tests: a world without a display, an overlay canvas and an event system.
class UiTest : protected Notes, public testing_support::WorldTest {
protected:
    static constexpr int SIZE = 128;

    UiTest() {
        engine::RenderSystem::Current().SetScreenSize({SIZE, SIZE});
        canvasObject = &Object("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
        events = &Object("EventSystem").AddComponent<engine::EventSystem>();
    }

    engine::UiInput& Input() { return engine::UiSystem::Current().Input(); }
    static constexpr std::int32_t MOUSE = engine::PointerEventData::MOUSE_POINTER_ID;

    /// One frame with the mouse at a point, pressed or not.
    void Mouse(engine::Vector2 at, bool pressed) {
        Input().SetPointer(MOUSE, at, pressed);
        Frame();
    }
    /// Presses and releases the mouse at a point over two frames.
    void Click(engine::Vector2 at) {
        Mouse(at, true);
        Mouse(at, false);
    }

    engine::SceneObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;
};

/// Pixel tests: the same on the 128x128 offscreen surface, with a black camera behind.
class UiPixelTest : public testing_support::GlTest {
protected:
    UiPixelTest();

    /// A texture of one colour, or with a border of another colour `border` pixels wide.
    static std::shared_ptr<engine::Texture> Texture(Pixel color, engine::Vector2Int size = {16, 16},
                                                    Pixel borderColor = {}, int border = 0);
    /// A sprite of a whole texture at 100 pixels to the unit (so one pixel a canvas unit).
    static engine::Sprite SpriteOf(std::shared_ptr<engine::Texture> texture,
                                   engine::SpriteBorder border = {});

    engine::SceneObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

} // namespace ui_testing
