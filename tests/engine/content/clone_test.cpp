/*
 * Checks how a live object, or one of its components, is copied together with its children. The
 * tests instantiate the kitchen's torch template, change the result and clone it, then look at
 * field values, references, active state and the callbacks noted in the shared journal. The last
 * test covers a component type that the registry does not know.
 */
#include "kitchen_fixture.h"

namespace {

using content_test::Journal;
using content_test::Light;
using content_test::Torch;
using engine::Clone;
using engine::Instantiate;
using engine::Placement;
using engine::SceneObject;
using engine::Vector3;

using CloneTest = content_test::KitchenTest;

// MakeRegistry leaves this type out, so cloning finds no description of its fields.
class Unregistered final : public engine::Component {};

TEST_F(CloneTest, CopiesDescribedFieldsAndPointsInnerReferencesAtTheCopy) {
    SceneObject& original = Instantiate(Named("props/torch"));
    Torch& torch = *original.GetComponent<Torch>();
    torch.recoverTime = 9.f; // changed since instantiation: the live value is copied
    torch.snuffed = 2;       // not described: the copy starts from its default
    torch.light->radius = 7.f;

    SceneObject& copy = Clone(original, Placement::InWorld({3.f, 0.f, 0.f}));
    const Torch& copied = *copy.GetComponent<Torch>();
    EXPECT_EQ(copied.recoverTime, 9.f);
    EXPECT_EQ(copied.snuffed, 0);
    EXPECT_EQ(copied.light.TryGet(), copy.FindChild("Flame")->GetComponent<Light>());
    EXPECT_EQ(copied.holder.TryGet(), &copy);
    EXPECT_EQ(copied.light->radius, 7.f);
    EXPECT_EQ(copy.Transform().Position(), Vector3(3.f, 0.f, 0.f));
    EXPECT_EQ(copy.FindChild("Flame")->Transform().LocalPosition(), Vector3(0.f, 0.5f, 0.f));
}

TEST_F(CloneTest, ReferencesOutsideTheOriginalStayAsTheyAre) {
    SceneObject& outside = Object("Outside");
    Light& lamp = outside.AddComponent<Light>();
    SceneObject& original = Instantiate(Named("props/torch"));
    // The lamp is not below the cloned object, so it has no counterpart in the copy for the
    // reference to move to.
    original.GetComponent<Torch>()->light = lamp;

    const SceneObject& copy = Clone(original);
    EXPECT_EQ(copy.GetComponent<Torch>()->light.TryGet(), &lamp);
}

TEST_F(CloneTest, AnInactiveOriginalGivesAnInactiveCopyThatWaitsForActivation) {
    SceneObject& view = Instantiate(Named("props/torch"));
    view.SetActive(false);
    // Instantiating the torch has already written entries; clearing them leaves only what the
    // clone causes.
    Journal().clear();

    SceneObject& parent = Object("List");
    SceneObject& copy = Clone(view, Placement::Under(parent.Transform()));
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_TRUE(Journal().empty());
    copy.SetActive(true);
    // Create is put off along with enable, so both appear only once the copy is activated.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"flame.create", "flame.enable", "torch.create", "torch.enable"}));
}

TEST_F(CloneTest, CloningAComponentCopiesItsObjectAndGivesTheCounterpart) {
    SceneObject& original = Instantiate(Named("props/torch"));
    Light& flame = *original.GetComponent<Torch>()->light;

    Light& copied = Clone(flame);
    EXPECT_NE(&copied, &flame);
    EXPECT_EQ(copied.Object().Name(), "Flame");
    EXPECT_EQ(copied.Object().Parent(), nullptr); // the component's own object, without the torch
    EXPECT_EQ(copied.color, flame.color);
}

TEST_F(CloneTest, AnUnregisteredComponentRaisesBeforeAnythingIsMade) {
    SceneObject& original = Object("Odd");
    // The unknown component sits on a child, so the check has to cover the whole tree, not just
    // the object passed in.
    Object("Child", &original).AddComponent<Unregistered>();
    const std::size_t roots = world.Scenes().ActiveScene().RootCount();
    EXPECT_THROW(Clone(original), engine::InvalidOperationError);
    // An unchanged root count shows that the failed clone left no half-made copy in the scene.
    EXPECT_EQ(world.Scenes().ActiveScene().RootCount(), roots);
}

} // namespace
