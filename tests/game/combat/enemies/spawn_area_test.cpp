/*
 * Checks where enemies may appear and which way they set off. The spoke tests compare computed
 * angles and radii within small tolerances, while the cache tests step frames to tell points that
 * are kept from points drawn anew. The direction test scripts the random source before each spawn,
 * so the order of those calls decides the result.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "enemy_fixture.h"

#include <engine/core/random.h>
#include <game/combat/enemies/enemy_movement.h>
#include <game/combat/enemies/rectangle_spawn_area.h>
#include <game/combat/enemies/spawn_area.h>

namespace {

using engine::Vector2;
using game::combat::SpawnArea;
constexpr float PI = std::numbers::pi_v<float>;

class SpawnAreaTest : public enemies_test::EnemyTest {};

// The result lies between -PI and PI, so directions past a half turn come out negative.
float Angle(Vector2 point) {
    return std::atan2(point.y, point.x);
}

TEST_F(SpawnAreaTest, SpawnAreaConfig_SpokesRunRoundTheFullTurnInOrder) {
    const SpawnArea::SpawnAreaConfig config{{2.f, 4.f}, 8};
    std::vector<SpawnArea::Spoke> walked(config.begin(), config.end());
    ASSERT_EQ(walked.size(), 8u);
    // Spoke 7 of 8 stands at 315 degrees, which atan2 reports as -45.
    EXPECT_NEAR(Angle(walked.back().first), -PI / 4.f, 1e-5f); // 7 pi / 4
    EXPECT_NEAR(walked.back().second.x, 4.f * std::cos(7.f * PI / 4.f), 1e-5f);
    // Spokes are 45 degrees apart, so index 2 points straight up, from radius 2 to radius 4.
    const SpawnArea::Spoke up = config[2];
    EXPECT_NEAR(up.first.x, 0.f, 1e-5f);
    EXPECT_NEAR(up.first.y, 2.f, 1e-5f);
    EXPECT_NEAR(up.second.y, 4.f, 1e-5f);
    EXPECT_EQ(walked[2], up);
    EXPECT_TRUE(config.Equals({{2.f, 4.0000001f}, 8}));
    EXPECT_FALSE(config.Equals({{2.f, 4.f}, 9}));
}

TEST_F(SpawnAreaTest, SpawnArea_PointsLastAFrameAndWrapRoundTheSpokes) {
    auto& area = *engine::Instantiate(*library->FindTemplate("areas/ring")).GetComponent<SpawnArea>();
    Frame();

    std::span<const Vector2> first;
    ASSERT_TRUE(area.TryGetUpdatedValidSpawnPositions(first));
    // Copied because a span owns nothing, and the old values are still needed after the next
    // frame.
    const std::vector<Vector2> thisFrame(first.begin(), first.end());
    ASSERT_EQ(thisFrame.size(), 4u);
    // Ten points from four spokes: index 4 takes point 0 again and index 9 takes point 1.
    const std::vector<Vector2> uniform = area.GetUniformSpawnPoints(10);
    ASSERT_EQ(uniform.size(), 10u);
    for (std::size_t i = 0; i < uniform.size(); ++i)
        EXPECT_EQ(uniform[i], thisFrame[i % 4]) << i; // the same frame: the same points
    for (std::size_t i = 0; i < 4; ++i) {
        const float distance = std::hypot(thisFrame[i].x, thisFrame[i].y);
        EXPECT_GE(distance, 1.f - 1e-5f);
        EXPECT_LE(distance, 3.f + 1e-5f);
    }

    Frame();
    std::span<const Vector2> next;
    ASSERT_TRUE(area.TryGetUpdatedValidSpawnPositions(next));
    for (std::size_t i = 0; i < 4; ++i) {
        // A new frame moves each point along its own spoke: the distance changes, the angle stays.
        EXPECT_NE(next[i], thisFrame[i]);
        EXPECT_NEAR(Angle(next[i]), Angle(thisFrame[i]), 1e-4f);
    }
}

TEST_F(SpawnAreaTest, SpawnArea_WithoutSpokesThereAreNoPointsAndBeforeTheFirstFrameThereAreSome) {
    SpawnArea::ValidSpawnPositionsCache cache;
    std::span<const Vector2> points;
    EXPECT_TRUE(cache.TryGetUpdatedValidSpawnPositions(points, {{1.f, 3.f}, 4}, Vector2(0.f)));
    EXPECT_EQ(points.size(), 4u);
    Frame();
    // The span still holds four points here, so a failed request has to empty it.
    EXPECT_FALSE(cache.TryGetUpdatedValidSpawnPositions(points, {{1.f, 3.f}, 0}, Vector2(0.f)));
    EXPECT_TRUE(points.empty());
}

TEST_F(SpawnAreaTest, RectangleSpawnArea_IsCentredOnTheOriginWhereverItStands) {
    engine::SceneObject& area = engine::Instantiate(*library->FindTemplate("areas/room"));
    area.Transform().SetPosition({30.f, -7.f, 0.f});
    const engine::Rect rect =
        game::combat::RectangleExtensions::SpawnRect(*area.GetComponent<game::combat::RectangleSpawnArea>());
    // Adding the position would give a corner of (22, -12) instead.
    EXPECT_EQ(rect, (engine::Rect{-8.f, -5.f, 16.f, 10.f}));
}

TEST_F(SpawnAreaTest, EnemySpawnDirection_EverySpawnSetsOffAnew) {
    using game::combat::EnemyMovement;
    engine::Random::Script({0.25f, 0.25f}); // a quarter turn, when made and when spawned
    auto& enemy = Spawn("enemies/crawler", 2.f);
    const auto& movement = *enemy.Object().GetComponent<EnemyMovement>();
    EXPECT_NEAR(movement.CurrentMoveDirection().y, 1.f, 1e-5f);

    enemy.ReleaseForDungeonCleanup();
    engine::Random::Script({0.5f}); // half a turn
    auto& again = Spawn("enemies/crawler", 2.f);
    // The same object came back from the pool, so `movement` still refers to the spawned enemy's
    // component.
    ASSERT_EQ(&again, &enemy);
    EXPECT_NEAR(movement.CurrentMoveDirection().x, -1.f, 1e-5f);
}

} // namespace
