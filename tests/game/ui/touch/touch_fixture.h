// The game's input hub and a 800x600 overlay canvas,
// one unit to the pixel, without an event system: tests hand the sticks their
// pointer events themselves, and fingers reach them only through polling.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <support/fixtures.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <engine/input/device_event.h>
#include <engine/input/input_system.h>
#include <engine/render/render_system.h>
#include <engine/ui/canvas.h>
#include <engine/ui/rect_transform.h>
#include <game/effects/effects_types.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/input/input_types.h>
#include <game/ui/ui_types.h>

namespace touch_test {

/// What the hub said, kept outside the fixture: the hub still speaks as the world ends.
inline std::vector<engine::Vector2> heardMoves;
inline std::vector<engine::Vector2> heardAims;

class TouchTest : public testing_support::WorldTest {
protected:
    static constexpr engine::DeviceId SCREEN = 950;

    TouchTest()
        : library(Load(world))
        , hub(*Make("hub").GetComponent<game::flow::InputListener>()) {
        engine::RenderSystem::Current().SetScreenSize({800, 600});
        canvasObject.AddComponent<engine::Canvas>();
        heardMoves.clear();
        heardAims.clear();
        hub.MoveRequested.Add(recorder, [](engine::Vector2 value) { heardMoves.push_back(value); });
        hub.AimScreen.Add(recorder, [](engine::Vector2 value) { heardAims.push_back(value); });
    }

    static engine::ContentLibrary& Load(engine::World& world) {
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        game::effects::RegisterEffectsTypes(registry);
        game::ui::RegisterUiTypes(registry);
        game::flow::RegisterInputTypes(registry);
        engine::ContentLibrary& library = engine::ContentLibrary::Install(world, std::move(registry));
        game::flow::RegisterInputComposites(engine::InputSystem::Current());
        const engine::ContentErrors errors =
            library.Load(testing_support::SourceFolder("tests/game/ui/touch/fixtures"));
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
        return library;
    }

    /// An instance of a fixture template, under `parent` or as a root.
    engine::SceneObject& Make(const char* name, engine::SceneObject* parent = nullptr) {
        const engine::Template* found = library.FindTemplate(name);
        if (!found) throw std::runtime_error(std::string("no template ") + name);
        return parent ? engine::Instantiate(*found, engine::Placement::Under(parent->Transform()))
                      : engine::Instantiate(*found);
    }

    /// A rectangle placed by its middle, in canvas units from the bottom left.
    engine::RectTransform& AddRect(engine::SceneObject& parent, const char* name, engine::Vector2 middle,
                                   engine::Vector2 size) {
        auto& rect = Object(name, &parent).AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0.f, 0.f});
        rect.SetAnchorMax({0.f, 0.f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(middle);
        return rect;
    }
    /// A child centred in its parent.
    engine::RectTransform& AddChild(engine::SceneObject& parent, const char* name, engine::Vector2 size) {
        auto& rect = Object(name, &parent).AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }

    /// A finger's pointer event over a touch the screen knows.
    static engine::PointerEventData FingerEvent(std::int32_t pointerId, std::int32_t touchId,
                                                engine::Vector2 at) {
        engine::PointerEventData data;
        data.pointerId = pointerId;
        data.pointerType = engine::PointerType::Touch;
        data.touchId = touchId;
        data.position = at;
        return data;
    }
    static engine::PointerEventData MouseEvent(engine::Vector2 at) {
        engine::PointerEventData data;
        data.position = at;
        return data;
    }

    /// Puts a finger down and runs a frame; the touch's id.
    std::int32_t FingerDown(std::int64_t finger, engine::Vector2 at) {
        input.Inject(engine::FingerDown{SCREEN, finger, at});
        Frame();
        for (const engine::Touch& touch : input.Touches())
            if (touch.finger == finger && touch.InProgress()) return touch.touchId;
        ADD_FAILURE() << "the finger did not land";
        return 0;
    }
    void FingerMove(std::int64_t finger, engine::Vector2 at) {
        input.Inject(engine::FingerMoved{SCREEN, finger, at});
    }
    void FingerUp(std::int64_t finger, engine::Vector2 at) {
        input.Inject(engine::FingerUp{SCREEN, finger, at});
    }

    engine::InputSystem& input = engine::InputSystem::Current();
    engine::ContentLibrary& library;
    game::flow::InputListener& hub;
    engine::SceneObject& canvasObject = Object("Canvas");
    engine::SceneObject& recorder = Object("Recorder");
    std::vector<engine::Vector2>& moves = heardMoves;
    std::vector<engine::Vector2>& aims = heardAims;
};

} // namespace touch_test
