// A running world with the screens read from a folder of test templates.
#pragma once

#include <stdexcept>
#include <string>

#include <support/fixtures.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <game/game_types.h>
#include <game/model/model_types.h>

namespace screens_testing {

class ScreensTest : public testing_support::WorldTest {
protected:
    /// Registers the engine's and the game's types, then loads the fixture folder (below the
    /// source tree's root).
    void Load(const char* folder) { library = &game_testing::LoadGameContent(world, folder); }

    engine::SceneObject& Make(const char* name) { return engine::Instantiate(*library->FindTemplate(name)); }

    static engine::SceneObject& Child(engine::SceneObject& root, const char* path) {
        engine::SceneObject* child = root.FindChild(path);
        if (!child) throw std::runtime_error(std::string("no child ") + path);
        return *child;
    }

    engine::ContentLibrary* library = nullptr;
};

} // namespace screens_testing
