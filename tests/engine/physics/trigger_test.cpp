/*
 * Checks when trigger callbacks come, to whom and in what order, by comparing the journal that
 * listening components write with an exact list of entries. A test places colliders, runs steps
 * and takes the journal, which also empties it, so a list covers just what happened since the last
 * take. Contacts are found in a step, while some ways of ending one raise the exit at once, within
 * the call that ends it. The tests also change layers, sizes, scales and bodies between steps, and
 * one changes the scene from inside a callback.
 */
#include <string>
#include <vector>

#include "physics_fixture.h"
#include <gtest/gtest.h>

#include <engine/physics/physics_world.h>

namespace {

using engine::Vector2;
using testing_support::ContactJournal;
using Strings = std::vector<std::string>;

class Triggers : public testing_support::PhysicsTest {};

struct Pairing {
    const char* name;
    engine::BodyType* triggerBody; ///< nullptr: no body
    engine::BodyType* otherBody;
    bool otherIsTrigger;
};

// Pairing holds pointers so that null can mean no body, and these give it something to point at.
// The cases share them, so their values must stay as they are.
engine::BodyType KINEMATIC = engine::BodyType::Kinematic;
engine::BodyType DYNAMIC = engine::BodyType::Dynamic;

class TriggerPairings : public testing_support::PhysicsTest, public ::testing::WithParamInterface<Pairing> {};

// The order of the entries is part of the check: T was created first and its listener is told
// first, in each phase.
TEST_P(TriggerPairings, EnterAfterTheFirstStepStayAfterEachFurtherExitAfterParting) {
    const Pairing& pairing = GetParam();
    engine::CircleCollider& trigger = Circle("T", {0.f, 0.f}, 0.5f, true);
    engine::CircleCollider& other = Circle("O", {5.f, 0.f}, 0.5f, pairing.otherIsTrigger);
    if (pairing.triggerBody) trigger.Object().AddComponent<engine::RigidBody>().SetType(*pairing.triggerBody);
    if (pairing.otherBody) other.Object().AddComponent<engine::RigidBody>().SetType(*pairing.otherBody);
    Listen(trigger.Object());
    Listen(other.Object());
    Steps(1);
    EXPECT_EQ(Take(), Strings{});

    // The centres are now 0.8 apart and the radii add up to 1, so the shapes overlap. `IsTouching`
    // still says no, as it answers from the last step and not from the present positions.
    other.Transform().SetPosition({0.8f, 0.f, 0.f});
    EXPECT_FALSE(trigger.IsTouching(other));
    Steps(1);
    EXPECT_EQ(Take(), (Strings{"T: enter O", "O: enter T"}));
    EXPECT_TRUE(trigger.IsTouching(other));
    EXPECT_TRUE(other.IsTouching(trigger));
    // Two steps give two rounds of stays, and no second enter.
    Steps(2);
    EXPECT_EQ(Take(), (Strings{"T: stay O", "O: stay T", "T: stay O", "O: stay T"}));

    // Parting is noticed by the step too: one exit for each side, then silence.
    other.Transform().SetPosition({5.f, 0.f, 0.f});
    Steps(1);
    EXPECT_EQ(Take(), (Strings{"T: exit O", "O: exit T"}));
    EXPECT_FALSE(trigger.IsTouching(other));
    Steps(1);
    EXPECT_EQ(Take(), Strings{});
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutBodies, TriggerPairings,
                         ::testing::Values(Pairing{"NoBodies", nullptr, nullptr, false},
                                           Pairing{"TwoTriggersNoBodies", nullptr, nullptr, true},
                                           Pairing{"KinematicTrigger", &KINEMATIC, nullptr, false},
                                           Pairing{"DynamicOther", nullptr, &DYNAMIC, false},
                                           Pairing{"BothMoving", &KINEMATIC, &DYNAMIC, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, AColliderAmongACrowdMeetsEachOfItOnce) {
    // The field already touches three others, so its list of contacts is the longer one.
    Circle("Field", {0.f, 0.f}, 3.f, true);
    Circle("A", {-2.f, 0.f});
    Circle("B", {0.f, 2.f});
    Circle("C", {2.f, 0.f});
    // K starts 6 from the field's centre, beyond the 3 + 0.5 at which they touch.
    engine::CircleCollider& knife = Circle("K", {6.f, 0.f}, 0.5f, true);
    Listen(knife.Object());
    Steps(1);
    EXPECT_EQ(Take(), Strings{});

    // At (2.6, 0) K is 2.6 from Field's centre and 0.6 from C, but about 3.3 from B, so it meets
    // two of the four.
    knife.Transform().SetPosition({2.6f, 0.f, 0.f});
    Steps(1);
    EXPECT_EQ(Take(), (Strings{"K: enter Field", "K: enter C"}));
    knife.Transform().SetPosition({2.5f, 0.f, 0.f});
    Steps(1);
    EXPECT_EQ(Take(), (Strings{"K: stay Field", "K: stay C"}));
    // By symmetry B is now 0.6 away and C about 3.3, while Field still overlaps. One step thus
    // yields an exit, an enter and a stay, expected in that order.
    knife.Transform().SetPosition({0.f, 2.6f, 0.f});
    Steps(1);
    EXPECT_EQ(Take(), (Strings{"K: exit C", "K: enter B", "K: stay Field"}));
}

TEST_F(Triggers, TheLayerMatrixDecidesWhichLayersMeet) {
    engine::CircleCollider& trigger = Circle("T", {0.f, 0.f}, 0.5f, true);
    engine::CircleCollider& other = Circle("O", {0.5f, 0.f});
    trigger.Object().SetLayer(3);
    other.Object().SetLayer(5);
    // One row of 32 bits for each layer, a set bit meaning that the two layers meet. The pair 3
    // and 5 is cleared in both rows so that the matrix stays symmetric.
    std::array<std::uint32_t, 32> matrix;
    matrix.fill(~0u);
    matrix[3] &= ~(1u << 5);
    matrix[5] &= ~(1u << 3);
    engine::detail::PhysicsWorld::Current().SetLayerMatrix(matrix);
    Listen(trigger.Object());
    Steps(2);
    EXPECT_EQ(Take(), Strings{});
    EXPECT_FALSE(engine::Physics::LayersMeet(3, 5));

    // Nothing moves from here on: the layer change alone has to make the resting pair be looked at
    // again.
    other.Object().SetLayer(4);
    Steps(1);
    EXPECT_EQ(Take(), Strings{"T: enter O"});
    // Back under a layer that T does not meet, and again under one that it does, while still.
    other.Object().SetLayer(5);
    Steps(1);
    EXPECT_EQ(Take(), Strings{"T: exit O"});
    // This time the trigger changes sides. Rows 5 and 6 still allow each other, so the contact
    // begins anew.
    trigger.Object().SetLayer(6);
    Steps(1);
    EXPECT_EQ(Take(), Strings{"T: enter O"});
}

TEST_F(Triggers, EnablingOverAnOverlapEntersAtTheNextStep) {
    engine::CircleCollider& trigger = Circle("T", {0.f, 0.f}, 0.5f, true);
    engine::CircleCollider& other = Circle("O", {0.2f, 0.f});
    other.SetEnabled(false);
    Listen(trigger.Object());
    Steps(2);
    other.SetEnabled(true);
    // Enabling raises nothing by itself; the overlap is found by the step that follows.
    EXPECT_EQ(Take(), Strings{});
    Steps(1);
    EXPECT_EQ(Take(), Strings{"T: enter O"});
}

/// Takes exits only.
class ExitCounter final : public engine::Component {
public:
    int exits = 0;

protected:
    void OnTriggerExit(engine::Collider&) override { ++exits; }
};

// The counter has no enter callback, yet the pair must be tracked for it. The exit is counted with
// no step after the disabling, so it is raised inside `SetEnabled`.
TEST_F(Triggers, AnExitComesAlsoToThoseWhoTookNoEnter) {
    engine::CircleCollider& trigger = Circle("T", {0.f, 0.f}, 0.5f, true);
    const ExitCounter& counter = trigger.Object().AddComponent<ExitCounter>();
    engine::CircleCollider& other = Circle("O", {0.2f, 0.f});
    Steps(3);
    EXPECT_TRUE(trigger.IsTouching(other));
    other.SetEnabled(false);
    EXPECT_EQ(counter.exits, 1);
}

// Plain function pointers are enough because the endings capture nothing. `atOnce` says whether
// the exits come within the call to `end` or at the end of the next frame.
struct Ending {
    const char* name;
    void (*end)(engine::Collider& trigger, engine::Collider& other);
    bool atOnce;
};

class TriggerEndings : public testing_support::PhysicsTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(TriggerEndings, DisablingOrDestroyingEitherSideExits) {
    engine::CircleCollider& trigger = Circle("T", {0.f, 0.f}, 0.5f, true);
    engine::CircleCollider& other = Circle("O", {0.2f, 0.f});
    Listen(trigger.Object());
    Listen(other.Object());
    Steps(2);
    // Drops the enters and stays of the start, so that what follows is due to the ending.
    Take();

    GetParam().end(trigger, other);
    if (GetParam().atOnce) {
        EXPECT_EQ(Take(), (Strings{"T: exit O", "O: exit T"}));
        EXPECT_FALSE(trigger.IsTouching(other));
    }
    // After an ending at once this step must stay silent, which the last check covers. That
    // includes TriggerBecomesSolid: the two are solid now but have no bodies, and no "hit" is
    // expected.
    Steps(1);
    // Destruction waits for the end of the frame, after the step's stays.
    if (!GetParam().atOnce) {
        // Both sides still hear the exit, even where the object that holds the listener is the one
        // being destroyed.
        EXPECT_EQ(Take(), (Strings{"T: stay O", "O: stay T", "T: exit O", "O: exit T"}));
    }
    Steps(1);
    EXPECT_EQ(Take(), Strings{});
}

INSTANTIATE_TEST_SUITE_P(
    EitherSide, TriggerEndings,
    ::testing::Values(
        Ending{"DisableTrigger", [](engine::Collider& t, engine::Collider&) { t.SetEnabled(false); }, true},
        Ending{"DisableOther", [](engine::Collider&, engine::Collider& o) { o.SetEnabled(false); }, true},
        Ending{"DeactivateOther", [](engine::Collider&, engine::Collider& o) { o.Object().SetActive(false); },
               true},
        Ending{"TriggerBecomesSolid", [](engine::Collider& t, engine::Collider&) { t.SetIsTrigger(false); },
               true},
        Ending{"DestroyOtherObject",
               [](engine::Collider&, engine::Collider& o) { engine::Destroy(o.Object()); }, false},
        Ending{"DestroyTriggerAlone", [](engine::Collider& t, engine::Collider&) { engine::Destroy(t); },
               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, ResizingKeepsThePairUntilTheShapesPart) {
    engine::CircleCollider& trigger = Circle("T", {0.f, 0.f}, 0.5f, true);
    engine::BoxCollider& other = Box("O", {0.6f, 0.f}, {0.4f, 0.4f});
    Listen(trigger.Object());
    Steps(1);
    EXPECT_EQ(Take(), Strings{"T: enter O"});
    trigger.SetRadius(2.f);
    other.SetSize({1.f, 1.f});
    Steps(1);
    EXPECT_EQ(Take(), Strings{"T: stay O"});
    trigger.SetRadius(0.05f);
    Steps(1);
    EXPECT_EQ(Take(), Strings{"T: exit O"});
}

// The hitbox has no body of its own, so the contact is told to its own object first and then to
// the object of the body. Player's listener hears it although it is disabled.
TEST_F(Triggers, ReachDisabledComponentsAndTheObjectOfTheBody) {
    engine::SceneObject& player = At("Player", {0.f, 0.f});
    player.AddComponent<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
    ContactJournal& sleeping = Listen(player);
    sleeping.SetEnabled(false);
    engine::SceneObject& hitbox = At("Hitbox", {0.f, 0.f}, &player);
    hitbox.AddComponent<engine::CircleCollider>().SetIsTrigger(true);
    Listen(hitbox);
    Circle("Coin", {0.5f, 0.f});
    Steps(1);
    EXPECT_EQ(Take(), (Strings{"Hitbox: enter Coin", "Player: enter Coin"}));
}

// A and B overlap within one body, and Wall carries two overlapping colliders without any. Body
// and Wall are 5 apart, so an entry could come just from a pair that belongs together.
TEST_F(Triggers, CollidersOfOneBodyOrOneObjectNeverMeet) {
    engine::SceneObject& body = At("Body", {0.f, 0.f});
    body.AddComponent<engine::RigidBody>();
    At("A", {0.f, 0.f}, &body).AddComponent<engine::CircleCollider>().SetIsTrigger(true);
    At("B", {0.1f, 0.f}, &body).AddComponent<engine::CircleCollider>();
    engine::SceneObject& wall = At("Wall", {5.f, 0.f});
    wall.AddComponent<engine::CircleCollider>().SetIsTrigger(true);
    wall.AddComponent<engine::BoxCollider>();
    Listen(body);
    Listen(wall);
    Steps(2);
    EXPECT_EQ(Take(), Strings{});
}

// The contacts of a step are collected before the callbacks run, so a callback that changes the
// scene must neither upset the ones still due nor have its changes lost.
TEST_F(Triggers, CallbacksMayDisableSpawnAndTeleport) {
    engine::CircleCollider& trigger = Circle("T", {0.f, 0.f}, 0.5f, true);
    engine::CircleCollider& first = Circle("First", {0.3f, 0.f});
    engine::CircleCollider& second = Circle("Second", {-0.3f, 0.f});
    engine::CircleCollider& runner = Circle("Runner", {0.f, 0.3f});
    runner.Object().AddComponent<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
    ContactJournal& listener = Listen(trigger.Object());
    float now = -1.f;
    listener.onEnter = [&](engine::Collider& other) {
        // Keeps the changes to a single run; without it, the enter of Spawned would spawn another.
        if (&other != &first) return;
        now = engine::Time::GameTime();
        second.SetEnabled(false);                         // its enter, due next, is dropped
        runner.Transform().SetPosition({50.f, 0.f, 0.f}); // its enter still comes: it touched in the step
        Circle("Spawned", {0.f, -0.2f});                  // meets at the next step
        std::vector<engine::Ref<engine::Collider>> found; // a query syncs what the callback moved
        engine::Physics::Overlap(engine::QueryShape::Point({0.f, 0.f}), {}, found);
    };
    // A frame of 0.03 holds one step of 0.02, and the callback sees the step's time, not the
    // frame's. The 0.01 left over and the next frame's 0.01 make up the second step.
    Frame(0.03);
    EXPECT_FLOAT_EQ(now, 0.02f);
    EXPECT_EQ(Take(), (Strings{"T: enter First", "T: enter Runner"}));
    Frames(1, 0.01);
    // Runner's enter was delivered, so its exit follows. Second's was dropped, and no exit for it
    // is expected either.
    EXPECT_EQ(Take(), (Strings{"T: exit Runner", "T: enter Spawned", "T: stay First"}));
}

/// Moves its object onto the origin in its first physics step.
class Mover final : public engine::Component {
public:
    // Used without a null check, so it has to be set before the first step.
    std::vector<std::string>* journal = nullptr;

protected:
    void OnPhysicsStep() override {
        journal->push_back("step");
        Transform().SetPosition({0.f, 0.f, 0.f});
    }
};

TEST_F(Triggers, StepCallbacksComeBeforeTheSolverAndItsContacts) {
    Listen(Circle("T", {0.f, 0.f}, 0.5f, true).Object());
    Circle("Mover", {9.f, 0.f}).Object().AddComponent<Mover>().journal = &journal;
    Steps(1);
    // Mover starts 9 away and is moved during the step, yet its enter comes in that same step: the
    // solver works with the position the callback set.
    EXPECT_EQ(Take(), (Strings{"step", "T: enter Mover"}));
}

// `make` adds one kind of trigger to the object and returns it as the base type, so one test
// serves all shapes.
struct Shrinking {
    const char* name;
    engine::Collider& (*make)(engine::SceneObject&);
};

class ScaleToZero : public testing_support::PhysicsTest, public ::testing::WithParamInterface<Shrinking> {};

TEST_P(ScaleToZero, ShapesFollowTheirScaleDownToNothing) {
    engine::SceneObject& shrinking = At("S", {0.f, 0.f});
    shrinking.AddComponent<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
    engine::Collider& collider = GetParam().make(shrinking);
    // Near's edge is at 0.7 - 0.25 = 0.45. A shape reaching 0.5 touches it, and at half scale it
    // reaches 0.25 and does not. Centre covers the origin, where even a shape without size
    // remains.
    Circle("Near", {0.7f, 0.f}, 0.25f);
    Circle("Centre", {0.f, 0.f}, 0.1f);
    Listen(shrinking);
    Steps(1);
    EXPECT_EQ(Take(), (Strings{"S: enter Near", "S: enter Centre"}));
    for (const float scale : {0.5f, 0.1f, 0.f}) {
        shrinking.Transform().SetLocalScale({scale, scale, 1.f});
        Steps(1);
    }
    // The exit belongs to scale 0.5. Centre's three stays include the step at scale 0, where the
    // collider must live on as a point.
    EXPECT_EQ(Take(), (Strings{"S: exit Near", "S: stay Centre", "S: stay Centre", "S: stay Centre"}));
    const engine::Bounds bounds = collider.GetBounds();
    EXPECT_EQ(bounds.extents, engine::Vector3(0.f));
    // Mirrored is as good as not.
    shrinking.Transform().SetLocalScale({-1.f, 1.f, 1.f});
    Steps(1);
    EXPECT_EQ(Take(), (Strings{"S: enter Near", "S: stay Centre"}));
}

// The lambdas name their return type because it would otherwise be deduced as a copy of the
// concrete collider, and they would not convert to the function pointer in Shrinking.
INSTANTIATE_TEST_SUITE_P(EachShape, ScaleToZero,
                         ::testing::Values(Shrinking{"Circle",
                                                     [](engine::SceneObject& o) -> engine::Collider& {
                                                         auto& c = o.AddComponent<engine::CircleCollider>();
                                                         c.SetIsTrigger(true);
                                                         return c;
                                                     }},
                                           Shrinking{"Box",
                                                     [](engine::SceneObject& o) -> engine::Collider& {
                                                         auto& c = o.AddComponent<engine::BoxCollider>();
                                                         c.SetIsTrigger(true);
                                                         return c;
                                                     }},
                                           Shrinking{"Capsule",
                                                     [](engine::SceneObject& o) -> engine::Collider& {
                                                         auto& c = o.AddComponent<engine::CapsuleCollider>();
                                                         // At 1 by 1 the capsule has no straight part and is
                                                         // a circle of radius 0.5, so the distances worked
                                                         // out for the test hold for it too.
                                                         c.SetSize({1.f, 1.f});
                                                         c.SetIsTrigger(true);
                                                         return c;
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
