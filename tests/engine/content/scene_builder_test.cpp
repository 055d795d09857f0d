/*
 * Checks that a scene file turns into live objects when the world loads the scene. The library
 * hands out a builder by scene name, the world registers it under a number, and loading that
 * number fills the active scene. The tests then look at the roots, the order of callbacks and the
 * references between objects.
 */
#include "kitchen_fixture.h"
#include <support/log_capture.h>

namespace {

using content_test::Button;
using content_test::Counter;
using content_test::Journal;
using content_test::Light;
using content_test::Torch;
using engine::SceneObject;

class SceneBuilderTest : public content_test::KitchenTest {
protected:
    engine::Scene& LoadMain() {
        // Registering comes first because LoadScene refers to the scene by the number given here.
        // A frame then runs before the active scene is read.
        world.Scenes().Register(0, "main", library.SceneBuilderFor("main"));
        world.Scenes().LoadScene(0);
        Frame();
        return world.Scenes().ActiveScene();
    }
};

TEST_F(SceneBuilderTest, BuildsEveryRootAndActivatesThemTogetherInExecutionOrder) {
    const engine::Scene& scene = LoadMain();
    // Kitchen, Dungeon and the inactive Storage: an inactive root is built and counted too.
    ASSERT_EQ(scene.RootCount(), 3u);
    EXPECT_EQ(scene.Name(), "main");
    // Both early components run first, though their roots come after the kitchen.
    const std::vector<std::string> expected = {
        "dungeon.create", "dungeon.enable", "flame.create", "flame.enable", "flame.create", "flame.enable",
        "kitchen.create", "kitchen.enable", "torch.create", "torch.enable", "torch.create", "torch.enable"};
    // All roots are built before any callback runs; otherwise the entries would be grouped by
    // root.
    EXPECT_EQ(Journal(), expected);
    EXPECT_FALSE(scene.FindRoot("Storage")->ActiveSelf());
    EXPECT_EQ(scene.FindRoot("Dungeon")->Transform().Position(), engine::Vector3(10.f, 0.f, 0.f));
}

TEST_F(SceneBuilderTest, ReferencesReachAcrossRootsAndIntoNestedTemplates) {
    const engine::Scene& scene = LoadMain();
    // The button is on the Kitchen root and the counter on the Dungeon root, so the click has to
    // cross from one to the other.
    scene.FindRoot("Kitchen")->GetComponent<Button>()->Click();
    EXPECT_EQ(scene.FindRoot("Dungeon")->GetComponent<Counter>()->total, 2);
    // One template nested twice: each copy's references stay within that copy.
    for (const char* name : {"Torch", "Spare"}) {
        const SceneObject& torch = *scene.FindRoot("Dungeon")->FindChild(name);
        EXPECT_EQ(torch.GetComponent<Torch>()->light.TryGet(),
                  torch.FindChild("Flame")->GetComponent<Light>());
        EXPECT_EQ(torch.GetComponent<Torch>()->holder.TryGet(), &torch);
    }
}

TEST_F(SceneBuilderTest, AnUnknownSceneIsLoggedAndStaysEmpty) {
    testing_support::LogCapture log;
    world.Scenes().Register(1, "attic", library.SceneBuilderFor("attic"));
    // The error is logged by the time the scene is registered, before anything loads it. The
    // builder can still be registered and run, and it gives a scene without roots.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No scene file is named \"attic\""));
    world.Scenes().LoadScene(1);
    Frame();
    EXPECT_EQ(world.Scenes().ActiveScene().RootCount(), 0u);
}

} // namespace
