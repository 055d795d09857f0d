/*
 * Loads a small content folder and checks that layers, bodies and colliders come out as authored.
 * The fixture does the loading while its members are built, so a test starts with the content in
 * place, the returned errors stored and the log captured. One test reads the current layer asset
 * and the collision matrix it brings, the other instantiates a template and inspects its
 * components.
 */
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <engine/physics/physics.h>
#include <engine/physics/physics_layers.h>
#include <engine/physics/rigid_body.h>
#include <engine/physics/shape_colliders.h>

namespace {

class PhysicsContent : public testing_support::WorldTest {
protected:
    static engine::ContentRegistry Registry() {
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        return registry;
    }

    // Members are built in this order, and it matters: the library must exist before Load, and the
    // capture must be running by then to catch what loading logs.
    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, Registry());
    testing_support::LogCapture log;
    const engine::ContentErrors errors =
        library.Load(testing_support::SourceFolder("tests/engine/physics/fixtures/pen"));
};

TEST_F(PhysicsContent, LayerNamesAndTheMatrixAreContent) {
    // Assets are enabled in the order of their names: this one last, so it is the current one.
    const engine::PhysicsLayers* layers = engine::PhysicsLayers::Current();
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->LayerOf("Enemy"), 2);
    // A name without a layer gives -1, and a layer without a name gives an empty string.
    EXPECT_EQ(layers->LayerOf("Ghost"), -1);
    EXPECT_EQ(layers->NameOf(3), "Wall");
    EXPECT_EQ(layers->NameOf(31), "");
    // Player is layer 1 and Wall layer 3, so the mask is 2 + 8 = 0b1010. The unknown name adds no
    // bit and does not spoil the rest.
    EXPECT_EQ(layers->MaskOf({"Player", "Wall", "Ghost"}), 0b1010u);
    EXPECT_FALSE(engine::Physics::LayersMeet(2, 2));
    EXPECT_FALSE(engine::Physics::LayersMeet(3, 1));
    EXPECT_TRUE(engine::Physics::LayersMeet(1, 2));
    EXPECT_TRUE(engine::Physics::LayersMeet(0, 0));

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown layer \"Ghost\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "names two layers"));
}

TEST_F(PhysicsContent, BodiesAndCollidersAreAuthored) {
    // The layer complaints checked in the other test are log entries and do not count as content
    // errors.
    EXPECT_TRUE(errors.IsEmpty());
    engine::SceneObject& crate = engine::Instantiate(*library.FindTemplate("crate"));
    const auto& body = *crate.GetComponent<engine::RigidBody>();
    EXPECT_EQ(body.Type(), engine::BodyType::Kinematic);
    EXPECT_FALSE(body.Simulated());
    // The crate carries three colliders of different types on one object, so each is fetched by
    // its own type.
    const auto& box = *crate.GetComponent<engine::BoxCollider>();
    EXPECT_EQ(box.Size(), engine::Vector2(2.f, 1.f));
    EXPECT_EQ(box.Offset(), engine::Vector2(0.f, 0.5f));
    EXPECT_TRUE(box.IsTrigger());
    const auto& capsule = *crate.GetComponent<engine::CapsuleCollider>();
    EXPECT_EQ(capsule.Direction(), engine::CapsuleDirection::Horizontal);
    EXPECT_EQ(capsule.Size(), engine::Vector2(3.f, 1.f));
    EXPECT_EQ(crate.GetComponent<engine::CircleCollider>()->Radius(), 0.25f);
    EXPECT_EQ(crate.Layer(), 2);
}

} // namespace
