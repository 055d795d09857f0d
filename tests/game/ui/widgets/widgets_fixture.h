// A world without a display: a 128x128 overlay canvas (one unit to the pixel)
// and an event system.
#pragma once

#include <support/world_fixture.h>

#include <engine/render/render_system.h>
#include <engine/ui/canvas.h>
#include <engine/ui/events/event_system.h>
#include <engine/ui/graphics/image.h>
#include <engine/ui/rect_transform.h>

namespace widgets_test {

class WidgetsTest : public testing_support::WorldTest {
protected:
    WidgetsTest() {
        engine::RenderSystem::Current().SetScreenSize({128, 128});
        canvas = &canvasObject.AddComponent<engine::Canvas>();
        events = &Object("Events").AddComponent<engine::EventSystem>();
    }

    /// An element placed by its bottom-left corner in the parent's rectangle, with an image
    /// that rays hit.
    engine::RectTransform& AddPanel(engine::SceneObject& parent, engine::Rect at, const char* name) {
        engine::SceneObject& object = Object(name, &parent);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0.f, 0.f});
        rect.SetAnchorMax({0.f, 0.f});
        rect.SetPivot({0.f, 0.f});
        rect.SetSizeDelta({at.width, at.height});
        rect.SetAnchoredPosition({at.x, at.y});
        object.AddComponent<engine::Image>();
        return rect;
    }

    engine::SceneObject& canvasObject = Object("Canvas");
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;
};

} // namespace widgets_test
