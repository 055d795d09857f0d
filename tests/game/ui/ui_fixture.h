// A world with the menu templates of fixtures/ (and an input hub over the
// game's own action asset), a fresh data folder with a save handler, and an
// event system.
#pragma once

#include <stdexcept>
#include <string>

#include <support/data_folder.h>
#include <support/fixtures.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <engine/input/input_system.h>
#include <engine/ui/events/event_system.h>
#include <game/effects/effects_types.h>
#include <game/flow/input/input_types.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/ui_types.h>

namespace ui_test {

/// The engine's types and the interface's, with what they build on.
inline engine::ContentRegistry UiRegistry() {
    engine::ContentRegistry registry;
    engine::RegisterEngineTypes(registry);
    game::effects::RegisterEffectsTypes(registry);
    game::ui::RegisterUiTypes(registry);
    game::flow::RegisterInputTypes(registry);
    return registry;
}

class MenuTest : public testing_support::WorldTest {
protected:
    MenuTest()
        : library(engine::ContentLibrary::Install(world, UiRegistry()))
        , handler(world.AddDataAsset<game::model::SaveDataHandler>()) {
        game::flow::RegisterInputComposites(engine::InputSystem::Current());
        const engine::ContentErrors errors =
            library.Load(testing_support::SourceFolder("tests/game/ui/fixtures"));
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
    }

    /// An instance of a fixture template, as a root of the active scene.
    engine::SceneObject& Make(const char* name) {
        const engine::Template* found = library.FindTemplate(name);
        if (!found) throw std::runtime_error(std::string("no template ") + name);
        return engine::Instantiate(*found);
    }

    engine::EventSystem& AddEventSystem() { return Object("Events").AddComponent<engine::EventSystem>(); }

    /// Writes a save, as a finished run would.
    void WriteSave() {
        handler.Init();
        handler.Save();
    }

    testing_support::TemporaryDataFolder folder;
    engine::ContentLibrary& library;
    game::model::SaveDataHandler& handler;
};

} // namespace ui_test
