// A running world with the kitchen fixture's content loaded.
#pragma once

#include "content_test_types.h"
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>

namespace content_test {

// Installs the library into the world that the base class has already built, then loads the
// content before the test body runs.
class KitchenTest : public testing_support::WorldTest {
protected:
    KitchenTest()
        : library(engine::ContentLibrary::Install(world, MakeRegistry())) {
        // The journal outlives each test, so it is emptied here and again in the destructor.
        Journal().clear();
        const engine::ContentErrors errors = library.Load(Fixture("kitchen"));
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
    }
    ~KitchenTest() override { Journal().clear(); }

    // Throws with the missing name, so callers can use the reference without a null check.
    const engine::Template& Named(const char* name) const {
        const engine::Template* found = library.FindTemplate(name);
        if (!found) throw std::runtime_error(std::string("no template ") + name);
        return *found;
    }
    Recipe& Soup() const { return *library.FindAsset<Recipe>("recipes/soup"); }

    engine::ContentLibrary& library;
};

} // namespace content_test
