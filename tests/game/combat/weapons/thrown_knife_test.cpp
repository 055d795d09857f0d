#include "weapons_fixture.h"

#include <engine/core/time.h>
#include <engine/physics/shape_colliders.h>
#include <engine/render/sprite_renderer.h>
#include <game/combat/weapons/projectile_spawner.h>
#include <game/combat/weapons/thrown_projectile.h>

namespace {

using game::combat::DamageableMono;
using game::combat::ThrownProjectile;

class ThrownKnifeTest : public weapons_test::WeaponsTest {
protected:
    /// A knife drawn from the pool at the position and thrown at the target.
    ThrownProjectile& Throw(engine::Vector2 from, game::combat::IDamageable* target) {
        auto& pool = *arena->GetComponent<game::combat::ProjectileSpawner>();
        auto& knife = static_cast<ThrownProjectile&>(
            pool[engine::TemplateRef<game::combat::Projectile>(*library->FindTemplate("knife"))].Get(from));
        knife.LaunchAtTarget(target);
        return knife;
    }
};

TEST_F(ThrownKnifeTest, ThrownKnife_ReachesItsTargetSticksInItAndGoesBackToThePool) {
    DamageableMono& target = Target({3.f, 0.f});
    ThrownProjectile& knife = Throw({0.f, 0.f}, &target);
    EXPECT_TRUE(knife.IsFlying());

    ASSERT_TRUE(FramesUntil([&] { return knife.HasHit(); }, 60));
    EXPECT_EQ(target.CurrentHP(), 38.f);
    EXPECT_EQ(knife.Object().Parent(), &target.Object());
    const float hitAt = engine::Time::GameTime();

    ASSERT_TRUE(FramesUntil([&] { return !knife.IsActive(); }, 200));
    EXPECT_NEAR(engine::Time::GameTime() - hitAt, 1.5f, 0.05f);
    EXPECT_EQ(knife.Object().Parent(), arena);
    EXPECT_EQ(target.CurrentHP(), 38.f);
}

TEST_F(ThrownKnifeTest, ThrownKnife_AShortThrowIsFasterAndFlatter) {
    struct Case {
        float distance;
        float travelTime;
    };
    // The aimed point is the centre of the target's collider; the full range is 4.
    for (const Case& c : {Case{0.f, 0.2f}, Case{2.f, 0.3f}, Case{4.f, 0.4f}, Case{9.f, 0.4f}}) {
        DamageableMono& target = Target({c.distance, 0.f});
        ThrownProjectile& knife = Throw({0.f, 0.f}, &target);
        EXPECT_FLOAT_EQ(knife.EffectiveTravelTime(), c.travelTime) << c.distance;
        EXPECT_LE(knife.Height(), 1.5f * c.travelTime / 0.4f) << c.distance;
        target.Object().SetActive(false);
        Frame();
    }
}

TEST_F(ThrownKnifeTest, ThrownKnife_WithoutRangeEveryThrowIsAFullOne) {
    SetStat("weapon.meleeRange", 0.f);
    for (const float distance : {0.f, 3.f}) {
        DamageableMono& target = Target({distance, 0.f});
        ThrownProjectile& knife = Throw({0.f, 0.f}, &target);
        EXPECT_FLOAT_EQ(knife.EffectiveTravelTime(), 0.4f) << distance;
        ASSERT_TRUE(FramesUntil([&] { return knife.HasHit(); }, 60)) << distance;
        EXPECT_EQ(target.CurrentHP(), 38.f);
        target.Object().SetActive(false);
    }
}

TEST_F(ThrownKnifeTest, ThrownKnife_WithoutTravelTimeItHitsOnItsFirstStep) {
    SetStat("weapon.knifeTravelTime", 0.f);
    DamageableMono& target = Target({3.f, 1.f});
    ThrownProjectile& knife = Throw({0.f, 0.f}, &target);
    Frames(2); // the first frame of a world runs no physics step
    EXPECT_TRUE(knife.HasHit());
    EXPECT_EQ(target.CurrentHP(), 38.f);
    EXPECT_NEAR(knife.Transform().Position().x, 3.f, 1e-5f);
}

TEST_F(ThrownKnifeTest, ThrownKnife_FollowsAMovingTargetAndPassesOthersBy) {
    DamageableMono& target = Target({3.f, 0.f});
    DamageableMono& bystander = Target({1.5f, 0.4f});
    ThrownProjectile& knife = Throw({0.f, 0.f}, &target);
    for (int i = 0; i < 60 && !knife.HasHit(); ++i) {
        target.Transform().SetPosition(target.Transform().Position() + engine::Vector3(0.f, 0.05f, 0.f));
        Frame();
    }
    ASSERT_TRUE(knife.HasHit());
    EXPECT_EQ(target.CurrentHP(), 38.f);
    EXPECT_EQ(bystander.CurrentHP(), 50.f);
    EXPECT_NEAR(knife.Transform().Position().y, target.Transform().Position().y, 0.45f);
}

TEST_F(ThrownKnifeTest, ThrownKnife_ALostTargetReleasesTheKnifeWithoutDamage) {
    DamageableMono& target = Target({3.f, 0.f});
    ThrownProjectile& knife = Throw({0.f, 0.f}, &target);
    Frames(3);
    target.SetEnabled(false);
    Frames(2);
    EXPECT_FALSE(knife.IsActive());
    EXPECT_FALSE(knife.HasHit());

    // A throw at nothing starts no flight, and the knife goes back unused.
    ThrownProjectile& idle = Throw({0.f, 0.f}, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return !idle.IsActive(); }, 200));
}

TEST_F(ThrownKnifeTest, ThrownKnife_FadesOutAndComesBackOpaque) {
    DamageableMono& target = Target({1.f, 0.f});
    ThrownProjectile& knife = Throw({0.f, 0.f}, &target);
    auto& visual = *knife.Object().FindChild("Visual")->GetComponent<engine::SpriteRenderer>();
    const engine::Color authored = visual.GetColor();
    EXPECT_EQ(authored.a, 1.f);
    ASSERT_TRUE(FramesUntil([&] { return knife.HasHit(); }, 60));
    Frames(72); // 1.2 s: into the fade
    EXPECT_GT(visual.GetColor().a, 0.f);
    EXPECT_LT(visual.GetColor().a, 1.f);
    ASSERT_TRUE(FramesUntil([&] { return !knife.IsActive(); }, 60));

    DamageableMono& next = Target({-2.f, 0.f});
    ThrownProjectile& again = Throw({0.f, 0.f}, &next);
    EXPECT_EQ(&again, &knife);
    EXPECT_EQ(visual.GetColor(), authored);
    EXPECT_TRUE(visual.FlipY()); // thrown to the left
}

} // namespace

namespace {

using game::combat::BasicEnemy;

class ThrownKnifeEnemyTest : public ThrownKnifeTest {};

TEST_F(ThrownKnifeEnemyTest, ThrownKnife_PushesAMonsterAlongItsFlight) {
    BasicEnemy& slime = Slime({2.f, 0.f});
    ThrownProjectile& knife = Throw({0.f, 0.f}, &slime);
    ASSERT_TRUE(FramesUntil([&] { return knife.HasHit(); }, 60));
    EXPECT_EQ(slime.CurrentHP(), 18.f);
    const engine::Vector2 velocity = slime.Rigidbody()->Velocity();
    const engine::Vector3 along = knife.Transform().Right();
    EXPECT_GT(velocity.x * along.x + velocity.y * along.y, 0.f);
}

TEST_F(ThrownKnifeEnemyTest, ThrownKnife_AKnifeStuckInAMonsterGoesBackWithIt) {
    BasicEnemy& slime = Slime({2.f, 0.f}, 10.f);
    ThrownProjectile& knife = Throw({0.f, 0.f}, &slime);
    ASSERT_TRUE(FramesUntil([&] { return knife.HasHit(); }, 60));
    EXPECT_EQ(knife.Object().Parent(), &slime.Object());

    // The monster's death takes 0.3 s, then it returns to its pool and the knife to its own.
    ASSERT_TRUE(FramesUntil([&] { return !slime.IsActive(); }, 60));
    EXPECT_FALSE(knife.Object().ActiveSelf());

    BasicEnemy& next = Slime({-2.f, 0.f});
    ThrownProjectile& again = Throw({0.f, 0.f}, &next);
    EXPECT_EQ(&again, &knife);
    EXPECT_EQ(again.Object().Parent(), arena);
    ASSERT_TRUE(FramesUntil([&] { return again.HasHit(); }, 60));
    EXPECT_EQ(next.CurrentHP(), 18.f);
}

// The room's cleanup takes the monsters back while knives fly: a knife in flight drops its
// target, and the monster that the next room draws from the pool is not hit by it.
TEST_F(ThrownKnifeEnemyTest, ThrownKnife_ATargetTakenBackInFlightIsNoTargetAnyMore) {
    BasicEnemy& slime = Slime({3.f, 0.f});
    ThrownProjectile& knife = Throw({0.f, 0.f}, &slime);
    Frames(3);
    slime.ReleaseForDungeonCleanup();
    BasicEnemy& respawned = Slime({3.f, 1.f});
    ASSERT_EQ(&respawned, &slime);
    Frames(40);
    EXPECT_FALSE(knife.HasHit());
    EXPECT_FALSE(knife.Object().ActiveSelf());
    EXPECT_EQ(respawned.CurrentHP(), 30.f);
}

// A softly pooled monster keeps its object on in the pool: the knife stuck in it leaves it when
// it goes back, and does not come back stuck in its next life.
TEST_F(ThrownKnifeEnemyTest, ThrownKnife_AKnifeStuckInASoftlyPooledMonsterLeavesItWhenItGoesBack) {
    BasicEnemy& slime = Slime({2.f, 0.f}, 10.f, "enemies/soft_slime");
    ThrownProjectile& knife = Throw({0.f, 0.f}, &slime);
    ASSERT_TRUE(FramesUntil([&] { return knife.HasHit(); }, 60));
    ASSERT_TRUE(FramesUntil([&] { return !slime.IsActive(); }, 60));
    EXPECT_TRUE(slime.Object().ActiveSelf());
    Frame();
    EXPECT_FALSE(knife.Object().ActiveSelf());

    BasicEnemy& next = Slime({-4.f, 3.f}, 30.f, "enemies/soft_slime");
    ASSERT_EQ(&next, &slime);
    EXPECT_NE(knife.Object().Parent(), &next.Object());
    EXPECT_FALSE(knife.Object().ActiveSelf());
}

} // namespace
