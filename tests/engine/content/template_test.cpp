/*
 * Instantiates templates from the kitchen content and checks the tree that comes out: which value
 * wins when templates extend or nest, what references resolve to, when lifecycle callbacks run,
 * and how a placement sets parent and pose. Tests look templates up by name and read the instance
 * through FindChild and GetComponent. The lifecycle tests compare the Journal, whose labels stand
 * in the order the callbacks ran, so instantiating anything else before such a check would change
 * what it sees.
 */
#include "kitchen_fixture.h"

#include <engine/scene/transform.h>

namespace {

using content_test::Journal;
using content_test::Light;
using content_test::Torch;
using engine::Instantiate;
using engine::Placement;
using engine::SceneObject;
using engine::Vector3;

using TemplateTest = content_test::KitchenTest;

// Throws when the child or its Light is missing, so the running test fails with the path in the
// message instead of dereferencing null. The path may go down several levels, as in "Lamp/Flame".
Light& LightOn(const SceneObject& root, const char* path) {
    SceneObject* object = root.FindChild(path);
    if (!object || !object->GetComponent<Light>())
        throw std::runtime_error(std::string("no light at ") + path);
    return *object->GetComponent<Light>();
}

TEST_F(TemplateTest, ExtendingOverridesComponentFieldsAndChildrenByName) {
    SceneObject& root = Instantiate(Named("props/blue_torch"));
    EXPECT_EQ(root.Name(), "blue_torch");
    const Torch& torch = *root.GetComponent<Torch>();
    EXPECT_EQ(torch.recoverTime, 3.f); // from the former name, over the base's 1.5
    const Light& flame = LightOn(root, "Flame");
    // The comparison is exact, so the channels are spelled as fractions of 255; a rounded decimal
    // could differ in the last bit.
    EXPECT_EQ(flame.color, (engine::Color{127.f / 255.f, 212.f / 255.f, 1.f, 1.f}));
    EXPECT_EQ(flame.radius, 2.f); // the base's, as the override left it out
    EXPECT_EQ(root.FindChild("Flame")->Transform().LocalPosition(), Vector3(0.f, 0.5f, 0.f));
    EXPECT_EQ(LightOn(root, "Glow").radius, 6.f);
    EXPECT_EQ(root.FindChild("Glow")->Transform().LocalEulerAngles().z, 270.f);
    // The base's reference still finds the flame of the tree it ends up in.
    EXPECT_EQ(torch.light.TryGet(), &flame);
}

TEST_F(TemplateTest, ANestedTemplateIsPutTogetherInsideItsParent) {
    SceneObject& post = Instantiate(Named("props/lamp_post"));
    SceneObject* lamp = post.FindChild("Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->Transform().LocalPosition(), Vector3(0.f, 2.f, 0.f));
    const Torch& torch = *lamp->GetComponent<Torch>();
    EXPECT_EQ(torch.recoverTime, 4.f); // the post's override over blue_torch's 3 over torch's 1.5
    EXPECT_EQ(torch.light.TryGet(), &LightOn(post, "Lamp/Flame"));
    EXPECT_NE(post.FindChild("Lamp/Glow"), nullptr);
    EXPECT_NE(post.FindChild("Base"), nullptr);
    // Counted without the instance: the post, Lamp, Lamp/Flame, Lamp/Glow and Base make five.
    EXPECT_EQ(Named("props/lamp_post").ObjectCount(), 5u);
}

TEST_F(TemplateTest, EachInstancesReferencesPointAtItsOwnObjects) {
    SceneObject& first = Instantiate(Named("props/torch"));
    // Both instances are alive at once, so a reference left pointing into the other one would fail
    // the pointer checks.
    SceneObject& second = Instantiate(Named("props/torch"));
    EXPECT_EQ(first.GetComponent<Torch>()->light.TryGet(), &LightOn(first, "Flame"));
    EXPECT_EQ(second.GetComponent<Torch>()->light.TryGet(), &LightOn(second, "Flame"));
    EXPECT_EQ(first.GetComponent<Torch>()->holder.TryGet(), &first);
    EXPECT_EQ(second.GetComponent<Torch>()->holder.TryGet(), &second);
}

TEST_F(TemplateTest, CreateAndEnableRunForTheWholeInstanceInsideTheCallInExecutionOrder) {
    SceneObject& root = Instantiate(Named("props/torch"));
    // Labels come from content, so fields were set before any callback; the early type goes first.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"flame.create", "flame.enable", "torch.create", "torch.enable"}));
    EXPECT_TRUE(root.ActiveInHierarchy());
}

TEST_F(TemplateTest, InstantiatingFromInsideACallbackRunsTheNestedInstanceInsideThatCall) {
    const SceneObject& root = Instantiate(Named("props/spawner"));
    // "spawner.spawned" comes after the four labels of the torch, so the inner Instantiate had
    // finished its callbacks before the spawner went on.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"spawner.create", "spawner.enable", "flame.create", "flame.enable",
                                        "torch.create", "torch.enable", "spawner.spawned"}));
    const content_test::Spawner& spawner = *root.GetComponent<content_test::Spawner>();
    // Must stop the test on failure, as the next check dereferences the reference.
    ASSERT_TRUE(spawner.spawned);
    EXPECT_EQ(spawner.spawned->Object().Parent(), &root);
}

TEST_F(TemplateTest, AnInactiveTemplateRootMakesAnInactiveInstance) {
    SceneObject& crate = Instantiate(Named("props/crate"));
    EXPECT_FALSE(crate.ActiveSelf());
    EXPECT_TRUE(Journal().empty());
    // Activation runs the callbacks that were held back, create before enable.
    crate.SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"crate.create", "crate.enable"}));
}

TEST_F(TemplateTest, PlacementSetsParentThenWorldOrLocalPose) {
    SceneObject& parent = Object("Parent");
    parent.Transform().SetPosition({5.f, 0.f, 0.f});

    const engine::Quaternion turn = engine::Rotation::AboutZ(90.f);
    // A world pose is kept whatever the parent's position: with the parent at x = 5, the torch
    // still ends at x = 1.
    SceneObject& world =
        Instantiate(Named("props/torch"), Placement::InWorld({1.f, 1.f, 0.f}, turn, &parent.Transform()));
    EXPECT_EQ(world.Parent(), &parent);
    EXPECT_EQ(world.Transform().Position(), Vector3(1.f, 1.f, 0.f));
    EXPECT_EQ(world.Transform().Rotation(), turn);

    SceneObject& local =
        Instantiate(Named("props/torch"), Placement::InParent(parent.Transform(), {1.f, 1.f, 0.f}));
    // The local pose is added to the parent's: 5 + 1 = 6 on x.
    EXPECT_EQ(local.Transform().Position(), Vector3(6.f, 1.f, 0.f));

    SceneObject& kept = Instantiate(Named("props/lamp_post"), Placement::Under(parent.Transform()));
    // With no pose given, the template's own layout is kept below the parent: the lamp's local (0,
    // 2, 0) becomes (5, 2, 0) in the world.
    EXPECT_EQ(kept.FindChild("Lamp")->Transform().Position(), Vector3(5.f, 2.f, 0.f));
}

TEST_F(TemplateTest, UnderAnInactiveParentCreationWaitsForActivation) {
    SceneObject& parent = Object("Parent");
    parent.SetActive(false);
    SceneObject& root = Instantiate(Named("props/torch"), Placement::Under(parent.Transform()));
    // The root's own flag stays on; it is the parent that holds the callbacks back.
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_TRUE(Journal().empty());
    EXPECT_NE(root.GetComponent<Torch>()->light.TryGet(), nullptr); // found and wired all the same
    parent.SetActive(true);
    // Create and enable for both the flame and the torch.
    EXPECT_EQ(Journal().size(), 4u);
}

TEST_F(TemplateTest, ATemplateRefInstantiatesToTheComponentOnItsRoot) {
    Torch& torch = Instantiate(Soup().torch);
    EXPECT_EQ(torch.recoverTime, 3.f);
    EXPECT_EQ(torch.Object().Name(), "blue_torch");
    // An unset reference throws; it does not yield an empty result.
    EXPECT_THROW(Instantiate(engine::TemplateRef<Torch>()), engine::DeadReferenceError);
}

} // namespace
