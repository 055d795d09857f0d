// A running world with the model's test kitchen loaded: a few resources,
// recipes, an enemy and a skill tree, and the registry that lists them
// (fixtures/kitchen). Their icons come from the test atlases.
#pragma once

#include <string_view>

#include "support/baked_art.h"
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <game/model/content/content_lookup.h>
#include <game/model/items/recipe.h>
#include <game/model/model_types.h>
#include <game/model/progression/skill.h>

namespace model_test {

/// Enemies are defined above the model; the statistics only need their kind.
class TestEnemy final : public game::model::ContentDefinition {
public:
    // Adds no fields of its own to those shared by definitions.
    static void Describe(engine::Schema<TestEnemy>& schema) { DescribeDefinition(schema); }
    game::model::ContentKind Kind() const noexcept override { return game::model::ContentKind::Enemy; }
};

// The registry is handed over when the library is installed, so a type that a fixture folder uses
// has to be added here, before the load.
inline engine::ContentRegistry MakeRegistry() {
    engine::ContentRegistry registry;
    game::model::RegisterModelTypes(registry);
    registry.AddDataAsset<TestEnemy>("TestEnemy");
    return registry;
}

// Loads the folder in its constructor, so the definitions are ready before the members of a
// derived fixture are built. A derived fixture may name another folder under the model's fixtures.
class KitchenTest : public testing_support::WorldTest {
protected:
    explicit KitchenTest(std::string_view folder = "kitchen")
        : library(engine::ContentLibrary::Install(world, MakeRegistry())) {
        const engine::ContentErrors errors =
            library.Load(testing_support::SourceFolder("tests/game/model/fixtures") / folder);
        // A load error marks the test as failed, but its body still runs.
        EXPECT_EQ(errors.Count(), 0u);
    }

    template <class T>
    const T& Asset(std::string_view name) const {
        // Throws on a missing name, so the accessors below can return references and a typing
        // error fails the test with the name in its message.
        const T* asset = library.FindAsset<T>(name);
        if (!asset) throw std::runtime_error("The test kitchen has no " + std::string(name) + ".");
        return *asset;
    }
    const game::model::Resource& Goo() const { return Asset<game::model::Resource>("resources/goo"); }
    const game::model::Resource& Bone() const { return Asset<game::model::Resource>("resources/bone"); }
    const game::model::Resource& Gold() const { return Asset<game::model::Resource>("resources/gold"); }
    const game::model::Resource& Gems() const { return Asset<game::model::Resource>("resources/gems"); }
    const game::model::Resource& Pepper() const { return Asset<game::model::Resource>("resources/pepper"); }
    const game::model::Recipe& Stew() const { return Asset<game::model::Recipe>("recipes/stew"); }
    const game::model::Recipe& Tea() const { return Asset<game::model::Recipe>("recipes/tea"); }
    const TestEnemy& Slime() const { return Asset<TestEnemy>("enemies/slime"); }
    const game::model::SkillTree& Skills() const { return Asset<game::model::SkillTree>("skills"); }

    // As a member it exists before the constructor's body loads the definitions that look up its
    // icons.
    TestAtlases atlases;
    // Not owned here: it is installed in the world of the base class, which is built before this
    // member and destroyed after it.
    engine::ContentLibrary& library;
};

} // namespace model_test
