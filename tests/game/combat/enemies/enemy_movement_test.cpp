/*
 * Drives a crawler step by step and checks its velocity, its heading, the way its picture faces
 * and the growth that precedes its first move. Growth keeps the movement component disabled after
 * each spawn, so the movement tests wait it out and then set heading and velocity by hand. From
 * there single physics steps give exact numbers. The mirroring off walls is checked as a plain
 * function, without a scene.
 */
#include <vector>

#include "enemy_fixture.h"

#include <engine/core/time.h>
#include <engine/physics/rigid_body.h>
#include <game/combat/enemies/enemy_movement.h>
#include <game/combat/enemies/enemy_sprite_flipper.h>

namespace {

using engine::Vector2;
using game::combat::BasicEnemy;
using game::combat::EnemyMovement;
using game::combat::EnemySpriteFlipper;
namespace Rules = game::combat::EnemyMovementRules;

// Prepares crawlers whose next step can be calculated, with heading, velocity and time all under
// the test's control.
class EnemyMovementTest : public enemies_test::EnemyTest {
protected:
    /// A crawler that has grown in, at rest and heading this way, well after the start of time.
    EnemyMovement& Crawler(Vector2 heading) {
        Frames(30);
        BasicEnemy& enemy = Spawn("enemies/crawler", 3.f);
        // Outlasts the growth, during which the movement is disabled.
        Frames(40);
        auto& movement = *enemy.Object().GetComponent<EnemyMovement>();
        movement.SetCurrentMoveDirection(heading);
        // The crawler has already moved by itself by now, so the velocity is zeroed to give the
        // next step a known start.
        enemy.Rigidbody()->SetVelocity(Vector2(0.f));
        return movement;
    }
    /// Exactly one physics step.
    void Step() { Frame(static_cast<double>(engine::Time::PHYSICS_STEP)); }
};

TEST_F(EnemyMovementTest, EnemyMovement_PullsTheVelocityTowardTheHeading) {
    // The heading is stored at length 1, so its given length of 2 does not double the speed.
    EnemyMovement& movement = Crawler({2.f, 0.f});
    EXPECT_EQ(movement.CurrentMoveDirection(), Vector2(1.f, 0.f));
    engine::RigidBody& body = *movement.Object().GetComponent<engine::RigidBody>();
    Step();
    // Each step closes nine tenths of the gap to the full speed of 3: 0 + 0.9 x 3 = 2.7, then 2.7
    // + 0.9 x 0.3 = 2.97.
    EXPECT_NEAR(body.Velocity().x, 2.7f, 1e-4f);
    Step();
    EXPECT_NEAR(body.Velocity().x, 2.97f, 1e-4f);
    EXPECT_EQ(body.Velocity().y, 0.f);
}

TEST_F(EnemyMovementTest, EnemyMovement_AHitSlowsTheCrawlForItsDuration) {
    EnemyMovement& movement = Crawler({0.f, 1.f});
    auto& enemy = *movement.Object().GetComponent<BasicEnemy>();
    engine::RigidBody& body = *enemy.Rigidbody();
    // The crawler has 3 health, so this hit slows it without killing it.
    enemy.TakeDamage(1.f, nullptr, false);
    Step();
    EXPECT_NEAR(body.Velocity().y, 0.27f, 1e-4f); // a target of 0.3

    Frames(20); // past 0.3 s
    // Starting from rest again makes the step comparable: 2.7 means that the target is back at 3.
    body.SetVelocity(Vector2(0.f));
    Step();
    EXPECT_NEAR(body.Velocity().y, 2.7f, 1e-4f);

    movement.SetEnabled(false);
    // No step lies between the two lines, so disabling stops the body itself rather than leaving
    // it to drift.
    EXPECT_EQ(body.Velocity(), Vector2(0.f));
}

TEST_F(EnemyMovementTest, EnemyMovement_AHeadingIntoAWallIsMirroredOffIt) {
    struct Case {
        Vector2 heading, normal, expected;
    };
    // A heading h becomes h - 2(h.n)n with n at length 1. For (0.6, -0.8) on (0, 1) the product is
    // -0.8, which gives (0.6, 0.8); the normal (1, 1) is shortened first and turns (-1, 0) into
    // (0, 1). Zero vectors leave the heading as it is.
    for (const Case c :
         {Case{{0.6f, -0.8f}, {0.f, 1.f}, {0.6f, 0.8f}}, Case{{-1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}},
          Case{{0.99998750f, -0.005f}, {0.f, 1.f}, {0.99998750f, -0.005f}}, // grazing
          Case{{0.6f, 0.8f}, {0.f, 1.f}, {0.6f, 0.8f}},                     // leaving
          Case{{0.f, 0.f}, {0.f, 1.f}, {0.f, 0.f}}, Case{{0.f, -1.f}, {0.f, 0.f}, {0.f, -1.f}}}) {
        const Vector2 reflected = Rules::Reflect(c.heading, c.normal);
        EXPECT_NEAR(reflected.x, c.expected.x, 1e-5f) << c.heading.x << "," << c.heading.y;
        EXPECT_NEAR(reflected.y, c.expected.y, 1e-5f) << c.heading.x << "," << c.heading.y;
    }
}

TEST_F(EnemyMovementTest, EnemySpriteFlipper_FacesTheHorizontalHeading) {
    EnemyMovement& movement = Crawler({0.f, -1.f});
    engine::Transform& picture = movement.Object().FindChild("Body")->Transform();
    Step();
    EXPECT_EQ(picture.LocalScale(), engine::Vector3(1.5f, 1.f, 1.f)); // x = 0 counts as right

    movement.SetCurrentMoveDirection({-1.f, 0.2f});
    Step();
    // Only the sign of x changes; the authored width of 1.5 is kept.
    EXPECT_EQ(picture.LocalScale(), engine::Vector3(-1.5f, 1.f, 1.f));
    // Without any heading the picture keeps the side it last faced, here the left.
    movement.SetCurrentMoveDirection({0.f, 0.f});
    Step();
    EXPECT_EQ(picture.LocalScale(), engine::Vector3(-1.5f, 1.f, 1.f));
    EXPECT_EQ(movement.Object().GetComponent<EnemySpriteFlipper>()->LastFacingSign(), -1);
}

TEST_F(EnemyMovementTest, EnemySpawnSequence_GrowsToOneAndThenLetsTheEnemyMove) {
    BasicEnemy& enemy = Spawn("enemies/crawler", 3.f);
    auto& movement = *enemy.Object().GetComponent<EnemyMovement>();
    EXPECT_EQ(enemy.Transform().LocalScale(), engine::Vector3(0.f));
    EXPECT_FALSE(movement.Enabled());
    // Partway through: 15 frames are too few for the growth, and 35 in all are enough.
    Frames(15);
    EXPECT_GT(enemy.Transform().LocalScale().x, 0.f);
    EXPECT_LT(enemy.Transform().LocalScale().x, 1.f);
    EXPECT_FALSE(movement.Enabled());
    Frames(20);
    EXPECT_EQ(enemy.Transform().LocalScale(), engine::Vector3(1.f)); // not the authored 2
    EXPECT_TRUE(movement.Enabled());

    // Every spawn grows again.
    enemy.ReleaseForDungeonCleanup();
    // The pool returns the same enemy, so the movement reference taken above still belongs to it.
    BasicEnemy& again = Spawn("enemies/crawler", 3.f);
    EXPECT_EQ(&again, &enemy);
    EXPECT_EQ(again.Transform().LocalScale(), engine::Vector3(0.f));
    EXPECT_FALSE(movement.Enabled());
}

TEST_F(EnemyMovementTest, EnemySpawnSequence_EnablesNothingForADeathOrAnEarlierLife) {
    BasicEnemy& enemy = Spawn("enemies/crawler", 3.f);
    auto& movement = *enemy.Object().GetComponent<EnemyMovement>();
    // Dies while it grows: the growth ends, and the crawl stays off.
    Frames(10);
    enemy.TakeDamage(10.f, nullptr, false);
    // Now 35 frames after the spawn, when an undisturbed growth would have enabled the movement.
    Frames(25);
    EXPECT_FALSE(movement.Enabled());

    // Back in the pool and out again before its old growth would have ended: only the new growth
    // counts, and it lets the enemy move only once it has run its whole time.
    enemy.ReleaseForDungeonCleanup();
    BasicEnemy& again = Spawn("enemies/crawler", 3.f);
    Frames(10);
    again.ReleaseForDungeonCleanup();
    BasicEnemy& third = Spawn("enemies/crawler", 3.f);
    ASSERT_EQ(&third, &enemy);
    // 10 + 25 frames have passed since the second spawn, enough for its growth, but only 25 since
    // the third. Movement enabled here would come from the abandoned growth.
    Frames(25);
    EXPECT_FALSE(movement.Enabled());
    Frames(10);
    EXPECT_TRUE(movement.Enabled());
}

} // namespace
