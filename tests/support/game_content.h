// The game's content in a test: a registry of every type content may name, and
// a fixture folder of the source tree loaded into a running world.
#pragma once

#include <filesystem>

#include <gtest/gtest.h>
#include <support/fixtures.h>

#include <engine/content/content_library.h>
#include <engine/content/content_registry.h>
#include <engine/engine_types.h>
#include <engine/scene/world.h>
#include <game/game_types.h>
#include <game/model/model_types.h>

namespace game_testing {

/// The engine's, the model's and the game's types.
inline engine::ContentRegistry GameRegistry() {
    engine::ContentRegistry registry;
    engine::RegisterEngineTypes(registry);
    game::model::RegisterModelTypes(registry);
    game::RegisterGameTypes(registry);
    return registry;
}

/// Installs the game's types in the world and loads the folder (below the source tree's root);
/// every content error fails the test.
inline engine::ContentLibrary& LoadGameContent(engine::World& world, const std::filesystem::path& folder) {
    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, GameRegistry());
    const engine::ContentErrors errors = library.Load(testing_support::SourceFolder(folder));
    EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
    return library;
}

} // namespace game_testing
