// The room's border: confinement with its normals, the slots of the registered
// objects, and rays against the rectangle.
#include <cmath>

#include "../../flow/flow_fixture.h"

#include <engine/scene/transform.h>
#include <game/dungeon/room/level_border.h>
#include <game/dungeon/room/level_border_confiner.h>
#include <game/dungeon/room/level_border_extensions.h>

namespace flow_test {
namespace {

using game::dungeon::LevelBorder;
using game::dungeon::LevelBorderConfiner;

// Spawns a fresh room for each test, with the confiner on the room itself and the border on its
// child, and makes the objects that are to be confined.
class BorderTest : public FlowTest {
protected:
    BorderTest()
        : room(Spawn("room"))
        , confiner(*room.GetComponent<LevelBorderConfiner>())
        , border(*room.FindChild("Border")->GetComponent<LevelBorder>()) {}

    // Puts the object where asked, even outside the room: nothing is clamped until it is added to
    // the confiner and a frame has run.
    engine::Component& Mover(engine::Vector3 position) {
        engine::SceneObject& object = Object("Mover");
        object.Transform().SetPosition(position);
        return object.AddComponent<Watcher>();
    }

    // Has to stay declared before the two references below, since members are initialised in the
    // order of declaration and both are looked up through the room.
    engine::SceneObject& room;
    LevelBorderConfiner& confiner;
    LevelBorder& border;
};

// The normal points from the wall back into the room. In a corner both axes are set and it is not
// scaled to length one, as in (1, 1).
struct ConfineCase {
    engine::Vector3 from;
    engine::Vector3 to;
    engine::Vector2 normal;
};

class ConfineTest : public BorderTest, public testing::WithParamInterface<ConfineCase> {};

// The mover is the only object added, so its normal is in slot 0. The frame has to come between
// adding and checking, because it does the clamping and fills in the normal.
TEST_P(ConfineTest, LevelBorderConfiner_ClampsIntoTheRoomAndTellsTheWall) {
    engine::Component& mover = Mover(GetParam().from);
    confiner.Add(&mover);
    Frame();
    EXPECT_EQ(mover.Transform().Position(), GetParam().to);
    EXPECT_EQ(confiner.CollisionNormals()[0], GetParam().normal);
}

// The room spans x -4..4 and y -2..2. From (5, 9) both axes are too large, so the object lands on
// (4, 2) with the normal (-1, -1). An object exactly on an edge is not moved and gets no normal.
// The z is set to 0 even inside.
INSTANTIATE_TEST_SUITE_P(
    Positions, ConfineTest,
    testing::Values(ConfineCase{{1.f, 1.f, 3.f}, {1.f, 1.f, 0.f}, {0.f, 0.f}},     // inside: only z changes
                    ConfineCase{{-6.f, -3.f, 0.f}, {-4.f, -2.f, 0.f}, {1.f, 1.f}}, // below left
                    ConfineCase{{5.f, 9.f, 0.f}, {4.f, 2.f, 0.f}, {-1.f, -1.f}},   // above right
                    ConfineCase{{4.f, -2.f, 0.f}, {4.f, -2.f, 0.f}, {0.f, 0.f}},   // on the edges
                    ConfineCase{{0.f, 2.5f, 0.f}, {0.f, 2.f, 0.f}, {0.f, -1.f}}));

// The confined objects and their normals are two lists that share an index, so each change to one
// has to be made in the other.
TEST_F(BorderTest, LevelBorderConfiner_KeepsItsSlotsAlignedAsObjectsComeAndGo) {
    EXPECT_EQ(LevelBorderConfiner::Instance(), &confiner);
    EXPECT_EQ(LevelBorder::Instance(), &border);
    engine::Component& a = Mover({-9.f, 0.f, 0.f});
    engine::Component& b = Mover({0.f, 0.f, 0.f});
    engine::Component& c = Mover({0.f, 9.f, 0.f});
    confiner.Add(&a);
    confiner.Add(&a);
    confiner.Add(&b);
    confiner.Add(&c);
    confiner.Add(nullptr);
    engine::Component& going = Mover({0.f, 0.f, 0.f});
    // The object is already marked for destruction when it is added but still exists, as no frame
    // has run since.
    engine::Destroy(going.Object());
    confiner.Add(&going);
    Frame();
    // Three are left: the second add of the same object, the null and the destroyed one take no
    // slot.
    ASSERT_EQ(confiner.Confined().size(), 3u);

    confiner.Remove(&a); // the last slot moves into the first, normals with it
    // Removing an object that is no longer there changes nothing; the size stays 2.
    confiner.Remove(&a);
    ASSERT_EQ(confiner.Confined().size(), 2u);
    ASSERT_EQ(confiner.CollisionNormals().size(), 2u);
    EXPECT_EQ(confiner.Confined()[0].TryGet(), &c);
    // No frame has run since the removal, so this normal can only have moved along with its
    // object. Had it stayed behind, slot 0 would still hold (1, 0) from the left wall.
    EXPECT_EQ(confiner.CollisionNormals()[0], (engine::Vector2{0.f, -1.f}));
    EXPECT_EQ(confiner.Confined()[1].TryGet(), &b);
}

// The distance is signed along the direction, and empty where the ray misses the room.
struct RayCase {
    engine::Vector3 origin;
    engine::Vector3 direction;
    std::optional<float> distance;
};

class RayTest : public BorderTest, public testing::WithParamInterface<RayCase> {};

TEST_P(RayTest, LevelBorderExtensions_FindsWhereARayCrossesTheRoom) {
    EXPECT_EQ(
        game::dungeon::LevelBorderExtensions::IntersectRay(border, GetParam().origin, GetParam().direction),
        GetParam().distance);
}

// The result is the distance to the edge where the line enters the room. From x -6 going right
// that is -4 - (-6) = 2; from inside, the entry lies behind and the distance is negative. A room
// wholly behind the origin is a miss, and so is a ray at y 3, above the top edge at 2.
INSTANTIATE_TEST_SUITE_P(
    Rays, RayTest,
    testing::Values(RayCase{{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, -4.f}, // back to the left edge
                    RayCase{{-6.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, 2.f},
                    RayCase{{-6.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}, std::nullopt},
                    RayCase{{-6.f, 3.f, 0.f}, {1.f, 0.f, 0.f}, std::nullopt},
                    RayCase{{0.f, 2.f, 0.f}, {1.f, 0.f, 0.f}, -4.f})); // along an edge

TEST_F(BorderTest, LevelBorderExtensions_TheBoxHasNoDepthLimitAndTransformsRayAlongTheirRight) {
    const engine::Bounds bounds = game::dungeon::LevelBorderExtensions::GetBounds(border);
    EXPECT_EQ(bounds.center, (engine::Vector3{0.f, 0.f, 0.f}));
    EXPECT_EQ(bounds.extents.x, 4.f);
    // With no limit in depth, an object's z can't make its ray miss the room.
    EXPECT_TRUE(std::isinf(bounds.extents.z));

    engine::SceneObject& launcher = Object("Launcher");
    launcher.Transform().SetPosition({0.f, -5.f, 0.f});
    // Turns the launcher so that its right points up. From y -5 the bottom edge at -2 is then 3
    // away, compared with a tolerance because the direction comes out of a rotation.
    launcher.Transform().SetRight({0.f, 1.f, 0.f});
    const std::optional<float> distance =
        game::dungeon::LevelBorderExtensions::IntersectRay(border, launcher.Transform());
    ASSERT_TRUE(distance.has_value());
    EXPECT_NEAR(*distance, 3.f, 1e-5f);
}

} // namespace
} // namespace flow_test
