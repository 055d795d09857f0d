// Physics looks only at the colliders whose transforms changed: every way of moving one must
// reach the next query and the next step.
#include <functional>
#include <string>
#include <vector>

#include "physics_fixture.h"
#include <gtest/gtest.h>

namespace {

using engine::QueryShape;
using engine::SceneObject;
using engine::Vector3;
using Strings = std::vector<std::string>;

/// A leaf collider under a middle object under a root, all at the origin; `Other` waits at (10, 0).
struct Tree {
    // These refer to objects held by the world, so a Tree is good only while they exist.
    SceneObject& root;
    SceneObject& middle;
    SceneObject& leaf;
    SceneObject& other;
};

struct MoveCase {
    const char* name;
    /// Brings the leaf's collider to (10, 0) by some path.
    std::function<void(Tree&)> move;
};

class ColliderMoves : public testing_support::PhysicsTest, public ::testing::WithParamInterface<MoveCase> {
protected:
    // `At` sets world positions, and with all three at the origin the local positions are zero
    // too. The cases count on that when they move just one level.
    Tree Build() {
        SceneObject& root = At("Root", {0.f, 0.f});
        SceneObject& middle = At("Middle", {0.f, 0.f}, &root);
        SceneObject& leaf = At("Leaf", {0.f, 0.f}, &middle);
        leaf.AddComponent<engine::CircleCollider>().SetRadius(0.5f);
        return {root, middle, leaf, At("Other", {10.f, 0.f})};
    }
    Strings Overlap(engine::Vector2 point) {
        std::vector<engine::Ref<engine::Collider>> found;
        engine::Physics::Overlap(QueryShape::Point(point), {}, found);
        Strings names;
        for (const auto& collider : found)
            names.push_back(collider->Object().Name());
        return names;
    }
};

TEST_P(ColliderMoves, ReachTheNextQueryAtOnce) {
    Tree tree = Build();
    // Lets physics take in the old pose first; otherwise the move would be part of a collider it
    // had not seen yet.
    Steps(1);
    ASSERT_EQ(Overlap({0.f, 0.f}), Strings{"Leaf"});
    GetParam().move(tree);
    EXPECT_EQ(Overlap({10.f, 0.f}), Strings{"Leaf"});
    EXPECT_EQ(Overlap({0.f, 0.f}), Strings{});
    // And back again, after the pose was read.
    tree.root.Transform().SetPosition({-10.f, 0.f, 0.f});
    // Some cases hang the leaf or the middle under `other`, so both possible ancestors move. The
    // leaf then goes straight under the root with a zero local position, which gives (-10, 0)
    // whatever scale or turn the case left on the middle.
    tree.other.Transform().SetPosition({-10.f, 0.f, 0.f});
    tree.leaf.SetParent(&tree.root, false);
    tree.leaf.Transform().SetLocalPosition({});
    EXPECT_EQ(Overlap({-10.f, 0.f}), Strings{"Leaf"});
}

TEST_P(ColliderMoves, ReachTheNextStep) {
    Tree tree = Build();
    auto& sensor = Circle("Sensor", {10.f, 0.f}, 0.5f, true);
    Listen(sensor.Object());
    // The leaf is 10 away from the sensor, so the journal must be empty before the move; the enter
    // below can then come from the move alone.
    Steps(2);
    ASSERT_EQ(Take(), Strings{});
    GetParam().move(tree);
    Steps(1);
    EXPECT_EQ(Take(), Strings{"Sensor: enter Leaf"});
}

// Each path ends at (10, 0) but leaves the transforms above the leaf in a different state of being
// read and changed, so that a change which is not passed down the tree shows as a collider left
// behind.
INSTANTIATE_TEST_SUITE_P(
    EachPath, ColliderMoves,
    ::testing::Values(
        MoveCase{"ItsOwnTransform", [](Tree& t) { t.leaf.Transform().SetPosition({10.f, 0.f, 0.f}); }},
        MoveCase{"ItsParent", [](Tree& t) { t.middle.Transform().SetLocalPosition({10.f, 0.f, 0.f}); }},
        MoveCase{"AParentReadBetweenTwoMovesAbove",
                 [](Tree& t) {
                     t.root.Transform().SetLocalPosition({4.f, 0.f, 0.f});
                     (void)t.middle.Transform().Position(); // the middle is clean, the leaf is not
                     // The middle and the leaf have zero local positions, so the root's last
                     // position is the leaf's.
                     t.root.Transform().SetLocalPosition({10.f, 0.f, 0.f});
                 }},
        MoveCase{"ItsPoseReadBetweenTwoMovesAbove",
                 [](Tree& t) {
                     t.root.Transform().SetLocalPosition({4.f, 0.f, 0.f});
                     (void)t.leaf.Transform().Position();
                     // The root's 4 and the middle's 6 add up to 10. The read in between brought
                     // the leaf up to date at 4, so the second move has to mark it as changed
                     // anew.
                     t.middle.Transform().SetLocalPosition({6.f, 0.f, 0.f});
                 }},
        MoveCase{"AScaleAndTurnAbove",
                 [](Tree& t) {
                     // The leaf's (0, 5) is doubled to (0, 10) by the middle, and the root's turn
                     // by -90 degrees brings that to (10, 0).
                     t.leaf.Transform().SetLocalPosition({0.f, 5.f, 0.f});
                     (void)t.leaf.Transform().Position();
                     t.middle.Transform().SetLocalScale({2.f, 2.f, 1.f});
                     t.root.Transform().SetRotation(engine::Rotation::AboutZ(-90.f));
                 }},
        MoveCase{"ANewParent", [](Tree& t) { t.leaf.SetParent(&t.other, false); }},
        MoveCase{"AParentsNewParent", [](Tree& t) { t.middle.SetParent(&t.other, false); }},
        MoveCase{"AMoveWhileInactive",
                 [](Tree& t) {
                     // The leaf is out of physics while its root moves, so it must come back at
                     // the new place, not at the one it left.
                     t.middle.SetActive(false);
                     t.root.Transform().SetPosition({10.f, 0.f, 0.f});
                     t.middle.SetActive(true);
                 }},
        MoveCase{"AMoveOfItsBody",
                 [](Tree& t) {
                     // The leaf's collider now belongs to the middle's body and has to follow when
                     // that body's object is moved.
                     t.middle.AddComponent<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
                     (void)t.leaf.Transform().Position();
                     t.middle.Transform().SetPosition({10.f, 0.f, 0.f});
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderMoves, StayPutWhenNothingMovesThem) {
    Tree tree = Build();
    auto& sensor = Circle("Sensor", {0.f, 0.f}, 0.5f, true);
    Listen(sensor.Object());
    Steps(1);
    EXPECT_EQ(Take(), Strings{"Sensor: enter Leaf"});
    // Moves that end where they began, and a move of something beside it.
    tree.root.Transform().SetPosition({3.f, 0.f, 0.f});
    // The root is back before the step runs, so the pair must go on with a stay, without an exit
    // and a new enter.
    tree.root.Transform().SetPosition({0.f, 0.f, 0.f});
    tree.other.Transform().SetPosition({0.f, 3.f, 0.f});
    Steps(1);
    EXPECT_EQ(Take(), Strings{"Sensor: stay Leaf"});
    EXPECT_EQ(Overlap({0.f, 0.f}), Strings{"Leaf"});
}

} // namespace
