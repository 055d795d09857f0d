/*
 * Writes poses on single objects and on chains of parents, then reads them back in world and local
 * space. A child's world position is its local one scaled, turned and then shifted by its parent,
 * and the expected numbers follow from that order. Positions and axes are mostly compared with a
 * small tolerance, since rotations bring rounding. The last test also follows the version number
 * of a pose, which must grow with each change above the object, whether or not the pose was read
 * in between.
 */
#include <cmath>

#include <support/world_fixture.h>

#include <engine/scene/scene_object.h>

namespace {

using engine::Quaternion;
using engine::Vector3;

using TransformTest = testing_support::WorldTest;

// Compares each component within 1e-4. A failure is reported at these lines, not at the caller's.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, EulerZReadsInZeroTo360AndWrittenAnglesReadBack) {
    engine::Transform& t = Object().Transform();
    t.SetEulerAngles({0.f, 0.f, 270.f});
    EXPECT_EQ(t.EulerAngles().z, 270.f);
    t.SetLocalEulerAngles({0.f, 0.f, -90.f});
    // Written angles are brought into range and read back exactly: -90 + 360 = 270.
    EXPECT_EQ(t.LocalEulerAngles().z, 270.f);
    t.SetRotation(engine::Rotation::AboutZ(-90.f));
    // This angle was set as a rotation and has to be worked out from it, so it is compared with a
    // tolerance and not for equality.
    EXPECT_NEAR(t.EulerAngles().z, 270.f, 1e-3f);
    for (float degrees : {0.f, 45.f, 135.f, 180.f, 300.f, 359.f}) {
        t.SetRotation(engine::Rotation::AboutZ(degrees));
        EXPECT_NEAR(t.EulerAngles().z, degrees, 1e-3f) << degrees;
        EXPECT_LT(t.EulerAngles().z, 360.f);
    }
}

TEST_F(TransformTest, AHalfTurnAboutYMirrors) {
    engine::Transform& t = Object().Transform();
    t.SetEulerAngles({0.f, 180.f, 0.f});
    // A half turn about y negates x and z and leaves y alone, so (1, 2, 0) becomes (-1, 2, 0).
    ExpectNear(t.TransformPoint({1.f, 2.f, 0.f}), {-1.f, 2.f, 0.f});
}

TEST_F(TransformTest, ChildrenFollowTheirParent) {
    engine::SceneObject& parent = Object("Parent");
    engine::SceneObject& child = Object("Child", &parent);
    child.Transform().SetLocalPosition({1.f, 0.f, 0.f});
    parent.Transform().SetPosition({10.f, 0.f, 0.f});
    parent.Transform().SetRotation(engine::Rotation::AboutZ(90.f));
    parent.Transform().SetLocalScale({2.f, 2.f, 1.f});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and shifted by
    // the parent to (10, 2, 0).
    ExpectNear(child.Transform().Position(), {10.f, 2.f, 0.f});
    child.Transform().SetPosition({10.f, 4.f, 0.f});
    // The same steps undone: (10, 4, 0) less the parent's position is (0, 4, 0), turned back it is
    // (4, 0, 0), and halved it is (2, 0, 0).
    ExpectNear(child.Transform().LocalPosition(), {2.f, 0.f, 0.f});
}

TEST_F(TransformTest, ZeroAndNegativeScalesNeverGiveNotANumber) {
    engine::SceneObject& parent = Object("Parent");
    engine::SceneObject& child = Object("Child", &parent);
    // The zero cannot be divided out when a world position is turned into a local one, which is
    // where a NaN could arise.
    parent.Transform().SetLocalScale({0.f, -1.f, 1.f});
    child.Transform().SetPosition({3.f, 3.f, 0.f});
    const Vector3 local = child.Transform().LocalPosition();
    const Vector3 world = child.Transform().Position();
    for (float v : {local.x, local.y, local.z, world.x, world.y, world.z})
        EXPECT_FALSE(std::isnan(v));
    // Only y is compared by value. Its scale of -1 can be undone, with a local -3 giving 3, while
    // a zero scale puts any local x on the parent's own x.
    EXPECT_FLOAT_EQ(world.y, 3.f);
    child.SetParent(nullptr);
    for (float v : {child.Transform().LocalScale().x, child.Transform().LocalScale().y})
        EXPECT_FALSE(std::isnan(v));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    engine::SceneObject& parent = Object("Parent");
    parent.Transform().SetPosition({5.f, 0.f, 0.f});
    engine::SceneObject& a = Object("A");
    engine::SceneObject& b = Object("B");
    a.Transform().SetPosition({1.f, 1.f, 0.f});
    b.Transform().SetPosition({1.f, 1.f, 0.f});
    // Keeping the world pose leaves a at (1, 1, 0). For b the local (1, 1, 0) is kept instead, and
    // the parent's 5 is added to x.
    a.SetParent(&parent, true);
    b.SetParent(&parent, false);
    ExpectNear(a.Transform().Position(), {1.f, 1.f, 0.f});
    ExpectNear(b.Transform().Position(), {6.f, 1.f, 0.f});
}

TEST_F(TransformTest, SetRightTurnsTheRightAxisAlongTheDirection) {
    engine::Transform& t = Object().Transform();
    t.SetRight({0.f, 1.f, 0.f});
    ExpectNear(t.Right(), {0.f, 1.f, 0.f});
    // Half turns about z and about y both bring the right axis here. The up axis tells them apart,
    // as a turn about y would leave it at (0, 1, 0).
    t.SetRight({-1.f, 0.f, 0.f});
    ExpectNear(t.Right(), {-1.f, 0.f, 0.f});
    ExpectNear(t.Up(), {0.f, -1.f, 0.f}); // turned in the plane, not flipped about y
}

TEST_F(TransformTest, ARememberedPoseFollowsEveryChangeAboveIt) {
    engine::SceneObject& root = Object("Root");
    engine::SceneObject& middle = Object("Middle", &root);
    engine::SceneObject& leaf = Object("Leaf", &middle);
    engine::SceneObject& other = Object("Other");
    leaf.Transform().SetLocalPosition({1.f, 0.f, 0.f});
    engine::Transform& t = leaf.Transform();

    // Each change comes after the leaf's pose was read, so that it is remembered.
    ExpectNear(t.Position(), {1.f, 0.f, 0.f});
    std::uint64_t version = t.Version();
    EXPECT_EQ(t.Version(), version) << "an unchanged pose keeps its version";

    // Moves the baseline on after each check, so that every step has to raise the version by
    // itself and cannot pass on an earlier increase.
    auto changed = [&](const char* what) {
        EXPECT_GT(t.Version(), version) << what;
        version = t.Version();
    };
    root.Transform().SetPosition({10.f, 0.f, 0.f});
    ExpectNear(t.Position(), {11.f, 0.f, 0.f});
    changed("the root moved");

    // The middle is left unread, so the next change above finds it waiting to be computed.
    middle.Transform().SetLocalScale({2.f, 2.f, 1.f});
    root.Transform().SetRotation(engine::Rotation::AboutZ(90.f));
    // Middle's scale takes (1, 0, 0) to (2, 0, 0), the root's turn takes that to (0, 2, 0), and
    // the root's position adds 10 to x.
    ExpectNear(t.Position(), {10.f, 2.f, 0.f});
    ExpectNear(t.LossyScale(), {2.f, 2.f, 1.f});
    changed("scaled and turned above");

    other.Transform().SetPosition({0.f, -5.f, 0.f});
    // The local (1, 0, 0) is kept, and the scale and turn of the old chain no longer apply.
    leaf.SetParent(&other, false);
    ExpectNear(t.Position(), {1.f, -5.f, 0.f});
    changed("moved to another parent");

    other.Transform().SetPosition({0.f, 5.f, 0.f});
    // The version is asked for before the position on purpose: it must report the change even
    // though nothing has recomputed the pose yet.
    EXPECT_GT(t.Version(), version) << "versions are read without the pose";
    ExpectNear(t.Position(), {1.f, 5.f, 0.f});
}

} // namespace
