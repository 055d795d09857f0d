// A world with the effect templates of fixtures/, the scene's effect pool, and
// an input hub over the game's own action asset.
#pragma once

#include <stdexcept>
#include <string>

#include <support/fixtures.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <engine/input/input_system.h>
#include <game/effects/effects_types.h>
#include <game/effects/vfx_pool.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/input/input_types.h>

namespace effects_test {

class EffectsTest : public testing_support::WorldTest {
protected:
    // The base class is built first, so its world already exists when the library is installed
    // into it.
    EffectsTest()
        : library(engine::ContentLibrary::Install(world, Registry())) {
        game::flow::RegisterInputComposites(engine::InputSystem::Current());
        const engine::ContentErrors errors =
            library.Load(testing_support::SourceFolder("tests/game/effects/fixtures"));
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
    }

    // Throws when the name is unknown, which fails the test at once; an ASSERT can't be used in a
    // function that returns a value. T is taken on the caller's word, as nothing here checks that
    // the template carries that component.
    template <class T>
    engine::TemplateRef<T> Named(const char* name) const {
        const engine::Template* found = library.FindTemplate(name);
        if (!found) throw std::runtime_error(std::string("no template ") + name);
        return engine::TemplateRef<T>(*found);
    }

    /// An input hub, live at once.
    game::flow::InputListener& AddHub() {
        // Each call instantiates another hub, so a test can destroy one and add a replacement.
        const engine::Template* found = library.FindTemplate("hub");
        if (!found) throw std::runtime_error("no hub template");
        return *engine::Instantiate(*found).GetComponent<game::flow::InputListener>();
    }

    game::effects::VFXPool& AddPool() { return Object("Effects").AddComponent<game::effects::VFXPool>(); }

    // Needs no fixture member, because the initializer list calls it while the library reference
    // is still unbound. Component and record types must be known here before any fixture content
    // is loaded.
    static engine::ContentRegistry Registry() {
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        game::effects::RegisterEffectsTypes(registry);
        game::flow::RegisterInputTypes(registry);
        return registry;
    }

    engine::ContentLibrary& library;
};

} // namespace effects_test
