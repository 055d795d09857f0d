/*
 * Checks where hazards are placed and how they are turned, without waiting for any to appear. The
 * first tests call the static wall rules with plain values. The others load the content, build one
 * room and pass a pattern and a spawn source to GenerateSpawnPoses, then read the poses it
 * returns. No test runs a frame, so the player stays put between calls. The sewer spawner keeps
 * its last chosen opening from one call to the next, so bursts that are compared must come from
 * the same component.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/instantiate.h>
#include <engine/physics/rigid_body.h>
#include <engine/scene/transform.h>
#include <game/combat/enemies/rectangle_spawn_area.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/hazards/hazard_spawner_continuous.h>
#include <game/dungeon/hazards/hazard_spawner_oneshot.h>

namespace {

using game::dungeon::Hazard;
using game::dungeon::HazardSpawner;
using game::dungeon::HazardSpawnerContinuous;
using game::model::HazardConfig;
using game::model::SpawnMode;
using game::model::TargetingMode;
using Pose = HazardSpawner::Pose;
using Wall = HazardSpawner::Wall;

// Both ends of the count range are equal, so the number of hazards asked for is fixed and the
// tests can expect exact sizes.
HazardConfig Pattern(int count, SpawnMode mode = SpawnMode::SpawnPoints) {
    HazardConfig config;
    config.spawnCount = {count, count};
    config.spawnMode = mode;
    return config;
}

// A small error is tolerated: half a degree still names the left wall. The right wall is
// recognised by a half turn about y; the same half turn about z names no wall.
TEST(HazardWalls, ASpawnPointsRotationNamesTheWallItFacesFrom) {
    const struct {
        engine::Vector3 euler;
        std::optional<Wall> wall;
    } cases[] = {{{0, 0, 270}, Wall::Top},   {{0, 0, 0}, Wall::Left},     {{0, 0, 0.5f}, Wall::Left},
                 {{0, 180, 0}, Wall::Right}, {{0, 0, 180}, std::nullopt}, {{0, 0, 90}, std::nullopt},
                 {{0, 0, 45}, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(HazardSpawner::TryGetConfiguredWall(engine::Rotation::FromEuler(c.euler)), c.wall)
            << c.euler.x << " " << c.euler.y << " " << c.euler.z;
    }
}

TEST(HazardWalls, APointBelongsToTheNearestSideTheLeftWinningTies) {
    // The rectangle is corner and size, so it spans x from -10 to 10 and y from -5 to 5. For (-9,
    // 0) the left side is 1 away, the right 19, and the bottom and top 5 each.
    const engine::Rect room{-10.f, -5.f, 20.f, 10.f};
    EXPECT_EQ(HazardSpawner::GetWall({-9.f, 0.f}, room), Wall::Left);
    EXPECT_EQ(HazardSpawner::GetWall({9.5f, 1.f}, room), Wall::Right);
    EXPECT_EQ(HazardSpawner::GetWall({2.f, -4.5f}, room), Wall::Bottom);
    EXPECT_EQ(HazardSpawner::GetWall({2.f, 5.f}, room), Wall::Top);
    EXPECT_EQ(HazardSpawner::GetWall({-10.f, -5.f}, room), Wall::Left) << "a corner";
    // This corner is 0 away from both the right and the top, so a side wall also wins over the top
    // in a tie.
    EXPECT_EQ(HazardSpawner::GetWall({10.f, 5.f}, room), Wall::Right);
}

class HazardSpawnPosesTest : public testing_support::WorldTest {
protected:
    HazardSpawnPosesTest() {
        library = &game_testing::LoadGameContent(world, "tests/game/dungeon/hazards/spawner_fixtures");
        room = &engine::Instantiate(*library->FindTemplate("poses_room"));
        sewers = room->FindChild("Sewers")->GetComponent<HazardSpawnerContinuous>();
        floor = room->FindChild("Floor")->GetComponent<game::dungeon::HazardSpawnerOneshot>();
        // The order matters, because tests pick points by index: 0 is LeftUp, 1 is rightup, 4 is
        // Middle. The mixed case makes the sewer test cover rows whose names differ in case.
        for (const char* name : {"LeftUp", "rightup", "LeftDown", "RIGHTDOWN", "Middle"})
            points.emplace_back(room->FindChild((std::string("Sewers/") + name).c_str()));
    }

    engine::TemplateRef<Hazard> Template(const char* name) const {
        return engine::TemplateRef<Hazard>(*library->FindTemplate(name));
    }
    // The area always comes from the room, even when no spawn points are given, so area and player
    // modes can be tried with an empty list.
    HazardSpawner::HazardSpawnSource Source(HazardSpawner::SpawnPoints spawnPoints,
                                            const char* hazard = "hazards/blob", bool avoidPlayer = false,
                                            float radius = 0.f) const {
        engine::Ref<game::combat::RectangleSpawnArea> area(
            room->FindChild("Area")->GetComponent<game::combat::RectangleSpawnArea>());
        return HazardSpawner::CreateSpawnSource(Template(hazard), {}, std::move(spawnPoints), area,
                                                {0.f, 0.f}, avoidPlayer, radius);
    }
    /// The name of the spawn point at the pose.
    std::string NameAt(const Pose& pose) const {
        // The search covers all five points rather than those of the source, so a pose that
        // matches none of them reads as "none".
        engine::SceneObject* point = HazardSpawner::TryGetSpawnPointTransform(pose, points);
        return point ? point->Name() : "none";
    }
    static engine::Vector2 PlayerAt() {
        return engine::Vector2(game::combat::PlayerManager::Instance()->Transform().Position());
    }

    engine::ContentLibrary* library = nullptr;
    engine::SceneObject* room = nullptr;
    HazardSpawnerContinuous* sewers = nullptr;
    HazardSpawner* floor = nullptr;
    HazardSpawner::SpawnPoints points;
};

TEST_F(HazardSpawnPosesTest, SpawnPointsGiveAtMostOnePosePerPointTurnedAsThePoint) {
    const auto source = Source({points[1], points[4]});
    // Three are asked for but only two points exist, so the count is capped at two instead of a
    // point being used twice.
    const std::vector<Pose> poses = floor->GenerateSpawnPoses(Pattern(3), source, 0.f);
    ASSERT_EQ(poses.size(), 2u);
    EXPECT_NE(NameAt(poses[0]), NameAt(poses[1]));
    for (const Pose& pose : poses) {
        const float degrees = NameAt(pose) == "rightup" ? 180.f : 270.f;
        // Pose rotations are in radians; the factor is pi / 180, so 270 degrees becomes about
        // 4.712.
        EXPECT_NEAR(pose.Rotation(), degrees * 0.017453292f, 1e-4f);
    }
    EXPECT_TRUE(floor->GenerateSpawnPoses(Pattern(0), source, 0.f).empty());
    EXPECT_TRUE(floor->GenerateSpawnPoses(Pattern(2), Source({}), 0.f).empty());
}

TEST_F(HazardSpawnPosesTest, SewerStreamsNeverComeTwiceInARowFromOneOpeningOrOneSideRow) {
    const auto source = Source(points);
    // Middle belongs to no row, so any other opening may follow it. After LeftUp, rightup is
    // barred as well, which leaves LeftDown, RIGHTDOWN and Middle.
    const auto row = [](const std::string& name) {
        std::string lower(name);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (lower == "middle") return std::string("none");
        return lower.ends_with("up") ? std::string("up") : std::string("down");
    };
    // Starting from "none" skips the row check for the first burst, while the name check still
    // demands a pose that lies on a known point.
    std::string previous = "none";
    std::map<std::string, int> taken;
    for (int burst = 0; burst < 60; ++burst) {
        const std::vector<Pose> poses = sewers->GenerateSpawnPoses(Pattern(1), source, 0.f);
        ASSERT_EQ(poses.size(), 1u);
        const std::string name = NameAt(poses[0]);
        ++taken[name];
        EXPECT_NE(name, previous) << "burst " << burst;
        if (row(previous) != "none") EXPECT_NE(row(name), row(previous)) << previous << " then " << name;
        EXPECT_EQ(sewers->LastSelectedSpawnPoint()->Name(), name);
        previous = name;
    }
    EXPECT_EQ(taken.size(), 5u) << "every opening takes its turn";
}

TEST_F(HazardSpawnPosesTest, ASingleSewerOpeningIsTakenByEveryBurst) {
    // With one opening the ban on repeats has to give way, or the second burst would get no pose.
    const auto source = Source({points[0]});
    for (int burst = 0; burst < 3; ++burst) {
        const std::vector<Pose> poses = sewers->GenerateSpawnPoses(Pattern(1), source, 0.f);
        ASSERT_EQ(poses.size(), 1u);
        EXPECT_EQ(NameAt(poses[0]), "LeftUp");
    }
}

TEST_F(HazardSpawnPosesTest, ARandomAreaSpreadsUnturnedPosesKeepingThemApart) {
    HazardConfig config = Pattern(4, SpawnMode::RandomArea);
    // Four poses 2 apart have to fit in the area, which the bounds below put at 6 by 4 around the
    // origin.
    config.spawnAvoidanceRadius = 2.f;
    const std::vector<Pose> poses = floor->GenerateSpawnPoses(config, Source(points), 0.f);
    ASSERT_EQ(poses.size(), 4u);
    for (std::size_t i = 0; i < poses.size(); ++i) {
        // The source's points are turned, yet area poses do not take over their rotation.
        EXPECT_EQ(poses[i].Rotation(), 0.f);
        EXPECT_LE(std::abs(poses[i].Position().x), 3.f);
        EXPECT_LE(std::abs(poses[i].Position().y), 2.f);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(glm::distance(poses[i].Position(), poses[j].Position()), 2.f);
    }
}

TEST_F(HazardSpawnPosesTest, AHazardThatTakesWallRotationsNeedsASpawnPointWithAWall) {
    for (const SpawnMode mode : {SpawnMode::RandomArea, SpawnMode::PlayerTargeted}) {
        EXPECT_TRUE(floor->GenerateSpawnPoses(Pattern(2, mode), Source({}, "hazards/turning"), 0.f).empty());
        // The left openings face into the room from the left wall, the middle one from the top.
        const std::vector<Pose> poses =
            floor->GenerateSpawnPoses(Pattern(2, mode), Source(points, "hazards/turning"), 0.f);
        ASSERT_EQ(poses.size(), 2u);
        for (const Pose& pose : poses) {
            const float degrees = pose.Rotation() / 0.017453292f;
            // Only 0 and 270 degrees pass. An opening turned by 180, as rightup is, would fail
            // here even though it is among the points offered.
            EXPECT_TRUE(std::abs(degrees) < 0.01f || std::abs(degrees - 270.f) < 0.01f) << degrees;
        }
    }
}

TEST_F(HazardSpawnPosesTest, AlternateTargetingTakesTurnsBetweenThePlayerAndItsPredictionWithinItsLimit) {
    game::combat::PlayerManager::Instance()->Rigidbody()->SetVelocity({2.f, 0.f});
    HazardConfig config = Pattern(3, SpawnMode::PlayerTargeted);
    config.playerTargeting.targetingMode = TargetingMode::Alternate;
    config.playerTargeting.predictionLeadTime = 0.5f;
    const engine::Vector2 player = PlayerAt();
    // The last argument adds to the lead time: 0.5 s + 0.5 s at 2 units a second puts the
    // prediction 2 units ahead.
    std::vector<Pose> poses = floor->GenerateSpawnPoses(config, Source(points), 0.5f);
    ASSERT_EQ(poses.size(), 3u);
    EXPECT_EQ(poses[0].Position(), player);
    EXPECT_NEAR(poses[1].Position().x, player.x + 2.f, 1e-4f) << "a second of its velocity ahead";
    EXPECT_EQ(poses[2].Position(), player);

    // The 2 units are now cut to 0.5. The predicted pose is again the second one, so the turns
    // start afresh with each call; carried over from three poses, the player would be second.
    config.playerTargeting.maxPredictionDistance = 0.5f;
    poses = floor->GenerateSpawnPoses(config, Source(points), 0.5f);
    ASSERT_EQ(poses.size(), 3u);
    EXPECT_NEAR(poses[1].Position().x, player.x + 0.5f, 1e-4f);
}

TEST_F(HazardSpawnPosesTest, AHazardAimedRightAtThePlayerIsPushedOutToTheKeepAwayCircle) {
    const std::vector<Pose> poses = floor->GenerateSpawnPoses(Pattern(3, SpawnMode::PlayerTargeted),
                                                              Source(points, "hazards/blob", true, 2.f), 0.f);
    // Each aim starts at distance 0 from the player, where no direction leads away, and must still
    // end on the circle of radius 2.
    ASSERT_EQ(poses.size(), 3u);
    for (const Pose& pose : poses)
        EXPECT_NEAR(glm::distance(pose.Position(), PlayerAt()), 2.f, 1e-3f);
    // Without the circle every one lands on the player.
    for (const Pose& pose :
         floor->GenerateSpawnPoses(Pattern(2, SpawnMode::PlayerTargeted), Source(points), 0.f))
        EXPECT_EQ(pose.Position(), PlayerAt());
}

TEST_F(HazardSpawnPosesTest, WallMountedHazardsKeepApartOnTheirOwnWallOnly) {
    const engine::TemplateRef<Hazard> launcher = Template("hazards/launcher");
    // Facing right from inside the room, it mounts on the left wall at its own height.
    const std::optional<HazardSpawner::WallPlacement> left =
        HazardSpawner::TryGetWallPlacement(Pose({3.f, 2.f}, 0.f), launcher);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->wall, Wall::Left);
    // Only x moves, from 3 to the wall at -20; the height of 2 is kept.
    EXPECT_NEAR(left->position.x, -20.f, 1e-4f);
    EXPECT_NEAR(left->position.y, 2.f, 1e-4f);
    EXPECT_FALSE(HazardSpawner::TryGetWallPlacement(Pose({3.f, 2.f}, 0.f), Template("hazards/blob")));

    const auto source = Source({}, "hazards/launcher");
    const float wall = floor->GetWallAvoidanceRadius(Pattern(1));
    EXPECT_FLOAT_EQ(wall, 2.f) << "the spawner's default";
    // The room radius passed below is 0, so the wall radius alone decides whether a pose is
    // refused.
    const std::vector<Pose> accepted{Pose({3.f, 2.f}, 0.f)};
    // Far apart in the room, 1 apart on the left wall: too close.
    EXPECT_FALSE(HazardSpawner::CanUsePose(accepted, Pose({12.f, 3.f}, 0.f), 0.f, wall, launcher, source));
    // Heights 4.5 and 2 are 2.5 apart on the left wall, which is more than the radius of 2.
    EXPECT_TRUE(HazardSpawner::CanUsePose(accepted, Pose({12.f, 4.5f}, 0.f), 0.f, wall, launcher, source));
    // Right beside it, but facing down it mounts on the top wall.
    const Pose down({3.5f, 2.f}, 270.f * 0.017453292f);
    ASSERT_EQ(HazardSpawner::TryGetWallPlacement(down, launcher)->wall, Wall::Top);
    // The two poses are only 0.5 apart in the room, but they mount on different walls and so are
    // not compared.
    EXPECT_TRUE(HazardSpawner::CanUsePose(accepted, down, 0.f, wall, launcher, source));
}

} // namespace
