#include "feedback_fixture.h"

#include <engine/core/time.h>
#include <engine/physics/rigid_body.h>
#include <game/combat/feedback/boss_death_room_clear_explosion.h>
#include <game/combat/feedback/outline_on_target.h>
#include <game/effects/outline/jump_flood_outline_target.h>

namespace {

using game::combat::BasicEnemy;

class TargetFeedbackTest : public feedback_test::FeedbackTest {
protected:
    /// One frame of exactly one physics step; returns the step's time after `since`.
    float Step(float since) {
        Frame(static_cast<double>(engine::Time::PHYSICS_STEP));
        return engine::Time::PhysicsTime() - since;
    }
};

TEST_F(TargetFeedbackTest, OutlineOnTarget_ShowsWhileLockedOnAndGoesInTheFirstStepPastTheWindow) {
    Frames(10); // a refresh time of 0 counts as a lock-on in the world's first steps
    BasicEnemy& enemy = Spawn("slime", 10.f);
    auto& outline =
        *enemy.Object().FindChild("Visuals")->GetComponent<game::effects::JumpFloodOutlineTarget>();
    Step(0.f);
    EXPECT_FALSE(outline.Enabled());

    for (int i = 0; i < 3; ++i) {
        enemy.SetLastLockOnTime(engine::Time::PhysicsTime());
        ASSERT_NEAR(Step(enemy.LastLockOnTime()), 0.02f, 1e-4f);
        EXPECT_TRUE(outline.Enabled());
    }
    ASSERT_NEAR(Step(enemy.LastLockOnTime()), 0.04f, 1e-4f);
    EXPECT_FALSE(outline.Enabled()) << "0.04 s is past the 0.03 s window";

    outline.SetEnabled(true); // switched on elsewhere: set right at the next step
    Step(0.f);
    EXPECT_FALSE(outline.Enabled());

    enemy.SetLastLockOnTime(engine::Time::PhysicsTime());
    enemy.TakeDamage(20.f, nullptr, false); // a dying enemy is no target
    Step(0.f);
    EXPECT_FALSE(outline.Enabled());
}

TEST_F(TargetFeedbackTest, OutlineOnTarget_DisabledTakesTheOutlineOff) {
    BasicEnemy& enemy = Spawn("slime", 10.f);
    auto& outline =
        *enemy.Object().FindChild("Visuals")->GetComponent<game::effects::JumpFloodOutlineTarget>();
    enemy.SetLastLockOnTime(engine::Time::PhysicsTime());
    Step(0.f);
    ASSERT_TRUE(outline.Enabled());
    enemy.GetComponent<game::combat::OutlineOnTarget>()->SetEnabled(false);
    EXPECT_FALSE(outline.Enabled());
}

TEST_F(TargetFeedbackTest, BossDeath_PushesEveryReachableEnemyWithFalloffAndKillsIt) {
    BasicEnemy& boss = Spawn("boss", 100.f);
    BasicEnemy& centre = Spawn("pawn", 5.f, {0.f, 0.f});
    BasicEnemy& halfway = Spawn("pawn", 5.f, {25.4f, 0.f}); // its edge 25 units from the boss
    BasicEnemy& beyond = Spawn("pawn", 5.f, {-50.5f, 0.f});
    BasicEnemy& ghost = Spawn("ghost", 5.f, {0.f, 3.f}); // on a layer the explosion does not reach

    boss.TakeDamage(1000.f, nullptr, false);

    EXPECT_EQ(centre.Rigidbody()->Velocity(), (engine::Vector2{0.f, 20.f})) << "full force, straight up";
    EXPECT_NEAR(halfway.Rigidbody()->Velocity().x, 12.5f, 1e-4f) << "20 x (1 - 0.75 x 0.5)";
    EXPECT_EQ(centre.CurrentHP(), 0.f);
    EXPECT_EQ(halfway.CurrentHP(), 0.f);
    for (const BasicEnemy* untouched : {&beyond, &ghost}) {
        EXPECT_EQ(untouched->CurrentHP(), 5.f);
        EXPECT_TRUE(untouched->Enabled());
        EXPECT_EQ(untouched->Rigidbody()->Velocity(), engine::Vector2(0.f));
    }
}

TEST_F(TargetFeedbackTest, BossDeath_ExplodesOncePerLife) {
    BasicEnemy& boss = Spawn("boss", 100.f);
    boss.TakeDamage(1000.f, nullptr, false);
    BasicEnemy& late = Spawn("pawn", 5.f, {2.f, 0.f});
    boss.AboutToDie().Raise();
    EXPECT_EQ(late.CurrentHP(), 5.f) << "the same life explodes once";

    Frames(20); // the boss's death ends and it goes back to its pool
    ASSERT_EQ(&Spawn("boss", 100.f), &boss);
    boss.TakeDamage(1000.f, nullptr, false);
    EXPECT_EQ(late.CurrentHP(), 0.f) << "a new life explodes again";
}

} // namespace
