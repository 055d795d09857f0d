/*
 * Switches whole lists of components and scene objects on or off in one call, where some entries
 * are null and others refer to something already destroyed. The live entries on either side of a
 * gap must still be switched.
 */
#include <vector>

#include <support/world_fixture.h>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/scene/scene_object.h>
#include <foundation/containers/collections_scene_extensions.h>

namespace {

using engine::Ref;
using engine::SceneObject;
namespace CE = foundation::CollectionsExtensions;

class Lamp final : public engine::Component {};

class SceneCollections : public testing_support::WorldTest {};

TEST_F(SceneCollections, SetEnabledAndSetActiveSkipMissingAndDestroyedEntries) {
    SceneObject& a = Object("A");
    SceneObject& b = Object("B");
    SceneObject& gone = Object("Gone");
    const std::vector<Ref<Lamp>> lamps{a.AddComponent<Lamp>(), nullptr, gone.AddComponent<Lamp>(),
                                       b.AddComponent<Lamp>()};
    const std::vector<Ref<SceneObject>> objects{a, nullptr, gone, b};
    // The references in both lists outlive their object. The frame that follows completes the
    // destruction before the lists are used.
    engine::Destroy(gone);
    Frame();

    CE::SetEnabled(lamps, false);
    EXPECT_FALSE(lamps[0]->Enabled());
    EXPECT_FALSE(lamps[3]->Enabled());

    CE::SetActive(objects, false);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());
    // The same call also takes a list of plain pointers.
    CE::SetActive(std::vector<SceneObject*>{&a}, true);
    EXPECT_TRUE(a.ActiveSelf());
}

} // namespace
