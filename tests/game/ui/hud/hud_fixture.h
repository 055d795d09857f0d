// A running world with the popup spawners, health bars and run-buff column of fixtures/.
#pragma once

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <game/game_types.h>
#include <game/model/model_types.h>

namespace hud_test {

// The base world is up before the library is installed into it, and the constructor has loaded the
// fixtures before a derived fixture's initialisers run, so those may already call Make.
class HudTest : public testing_support::WorldTest {
protected:
    HudTest()
        : library(engine::ContentLibrary::Install(world, Registry())) {
        const engine::ContentErrors errors =
            library.Load(testing_support::SourceFolder("tests/game/ui/hud/fixtures"));
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
    }

    // Each call builds a new object. A missing template throws, since a function that returns a
    // reference can't use ASSERT; gtest reports the exception as a failure of that test.
    engine::SceneObject& Make(const char* name) {
        const engine::Template* found = library.FindTemplate(name);
        if (!found) throw std::runtime_error(std::string("no template ") + name);
        return engine::Instantiate(*found);
    }

    // Static because the constructor calls it while library is still unbound.
    static engine::ContentRegistry Registry() {
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        game::model::RegisterModelTypes(registry);
        game::RegisterGameTypes(registry);
        return registry;
    }

    engine::ContentLibrary& library;
};

} // namespace hud_test
