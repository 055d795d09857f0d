// A world with the widget templates of fixtures/, the game's types, the game's
// action asset, sound to the loopback device (so that one-shots can be
// counted), a 128x128 screen (one canvas unit to the pixel) and an event
// system.
#pragma once

#include <stdexcept>
#include <string>

#include <support/fixtures.h>
#include <support/game_content.h>

#include <engine/audio/loopback_fixture.h>
#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/input/device_event.h>
#include <engine/input/input_system.h>
#include <engine/render/render_system.h>
#include <engine/ui/events/event_data.h>
#include <engine/ui/events/event_system.h>
#include <game/flow/input/input_types.h>

namespace widgets_test {

class WidgetsContentTest : public audio_test::LoopbackTest {
protected:
    static constexpr engine::DeviceId MOUSE = 2;

    WidgetsContentTest()
        : input(engine::InputSystem::Current()) {
        game::flow::RegisterInputComposites(input);
        library = &engine::ContentLibrary::Install(world, game_testing::GameRegistry());
        const engine::ContentErrors errors =
            library->Load(testing_support::SourceFolder("tests/game/ui/widgets/fixtures"));
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
        engine::RenderSystem::Current().SetScreenSize({128, 128});
        events = &Object("Events").AddComponent<engine::EventSystem>();
    }

    engine::SceneObject& Make(const char* name) {
        const engine::Template* found = library->FindTemplate(name);
        if (!found) throw std::runtime_error(std::string("no template ") + name);
        return engine::Instantiate(*found);
    }

    /// Sounds started and not yet heard: the loopback mixes only when rendered.
    int Sounds() { return audio.PlayingOneShots(); }

    // Pointer and selection events as the event system sends them.
    static engine::PointerEventData Pointer() { return {}; }
    static engine::BaseEventData Navigation() { return {}; }

    void MouseClick(engine::Vector2 at) {
        input.Inject(engine::MouseMoved{MOUSE, at, {0.f, 0.f}});
        input.Inject(engine::MouseButtonChanged{MOUSE, engine::MouseButton::Left, true, at});
        Frame();
        input.Inject(engine::MouseButtonChanged{MOUSE, engine::MouseButton::Left, false, at});
        Frame();
    }

    engine::InputSystem& input;
    engine::ContentLibrary* library = nullptr;
    engine::EventSystem* events = nullptr;
};

} // namespace widgets_test
