/*
 * Checks what a pooled projectile does when it hits: damage, events, tracking, critical hits and
 * knockback, along with its launch velocity. The shared helper draws a shot, sets its type and
 * sends its events to a journal, whose order the tests compare. With a multiplier of 1 a plain
 * rolling pin hit costs 12, so a 50-health target drops to 38. Some tests step frames until bodies
 * meet; others call HitTarget directly, which needs no contact.
 */
#include <string>
#include <vector>

#include "weapons_fixture.h"

#include <engine/physics/rigid_body.h>
#include <game/combat/damage/weapon_damage_tracker.h>
#include <game/combat/weapons/projectile.h>
#include <game/combat/weapons/projectile_extensions.h>
#include <game/combat/weapons/projectile_spawner.h>
#include <game/combat/weapons/spawn_projectile_on_fire.h>

namespace {

using game::combat::IDamageable;
using game::combat::Projectile;
using game::combat::ProjectileType;
using game::combat::WeaponDamageSource;
using Strings = std::vector<std::string>;

class ProjectileTest : public weapons_test::WeaponsTest {
protected:
    /// A plain projectile from the pool at the position, its events written to the journal.
    Projectile& Shot(engine::Vector2 position, ProjectileType type = ProjectileType::RollingPin) {
        auto& pool = *arena->GetComponent<game::combat::ProjectileSpawner>();
        Projectile& shot =
            pool[engine::TemplateRef<Projectile>(*library->FindTemplate("shot"))].Get(position);
        shot.SetProjectileType(type);
        Strings* log = &journal;
        // Each call adds these listeners; the tests that compare the journal draw a single shot.
        shot.OnProjectileHit().Add(*arena, [log](IDamageable&) { log->emplace_back("hit"); });
        shot.OnEnemyKilledByThisProjectile().Add(*arena, [log] { log->emplace_back("killed"); });
        shot.OnFinalCollisionEvent().Add(*arena, [log] { log->emplace_back("final"); });
        return shot;
    }

    Strings journal;
};

TEST_F(ProjectileTest, Projectile_AHitOnAChestIsDamagedAndTrackedThenTheShotEnds) {
    SetStat("weapon.rollingPinDamageMultiplier", 1.f);
    game::combat::DamageableMono& chest = Target({2.f, 0.f});
    Projectile& shot = Shot({0.f, 0.f});
    // Launch turns this speed into velocity, so it is set before that call; 2 units at 10 take
    // about 0.2 s, well inside 60 frames.
    SetStat("weapon.rollingPinProjectileSpeed", 10.f);
    shot.Launch({1.f, 0.f});

    ASSERT_TRUE(FramesUntil([&] { return !shot.IsActive(); }, 60));
    EXPECT_EQ(chest.CurrentHP(), 38.f);
    EXPECT_EQ(journal, (Strings{"hit", "final"}));
    EXPECT_EQ(game::combat::WeaponDamageTracker::Instance()->CurrentRunBreakdown().rollingPinDamage, 12.f);
    // Back in its pool, reset.
    EXPECT_EQ(shot.Body()->Velocity(), engine::Vector2(0.f));
}

TEST_F(ProjectileTest, Projectile_AHammerOutlivesItsContacts) {
    SetStat("weapon.hammerDamageMultiplier", 1.f);
    game::combat::DamageableMono& chest = Target({0.f, 0.f});
    Projectile& hammer = Shot({0.f, 0.f}, ProjectileType::Hammer);
    // The hammer rests on the chest for five frames, yet the journal holds one hit and no final: a
    // lasting overlap does not hit again each frame.
    Frames(5);
    EXPECT_TRUE(hammer.IsActive());
    EXPECT_EQ(chest.CurrentHP(), 38.f);
    EXPECT_EQ(journal, Strings{"hit"});
}

TEST_F(ProjectileTest, Projectile_AHitThatLeavesNoHealthIsAKillEvenOnTheDead) {
    SetStat("weapon.rollingPinDamageMultiplier", 1.f);
    game::combat::DamageableMono& chest = Target({5.f, 5.f});
    chest.SetMaxHealth(10.f);
    Projectile& shot = Shot({0.f, 0.f});
    shot.HitTarget(&chest);
    // The first hit takes 12 from 10 health. This one finds none left and still reports a kill,
    // since the health after the hit decides; the null call adds no entry.
    shot.HitTarget(&chest);
    shot.HitTarget(nullptr);
    EXPECT_EQ(journal, (Strings{"hit", "killed", "hit", "killed"}));
}

TEST_F(ProjectileTest, Projectile_AForcedCriticalIsCriticalForKnivesOnly) {
    SetStat("weapon.rollingPinDamageMultiplier", 1.f);
    game::combat::DamageableMono& chest = Target({5.f, 5.f});
    std::vector<bool> criticals;
    chest.DamageTaken().Add(chest, [&criticals](const game::combat::DamageTakenEvent& hit) {
        criticals.push_back(hit.isCritical);
    });
    for (const ProjectileType type : {ProjectileType::ThrowingKnife, ProjectileType::RollingPin}) {
        Projectile& shot = Shot({0.f, 0.f}, type);
        shot.SetForceCriticalHit(true);
        shot.HitTarget(&chest);
        shot.SetIsActive(false);
    }
    EXPECT_EQ(criticals, (std::vector<bool>{true, false}));
    // The forced knife costs 24, double the pin's 12, leaving 14 of 50.
    EXPECT_EQ(chest.CurrentHP(), 50.f - 24.f - 12.f);
}

TEST_F(ProjectileTest, Projectile_ALaunchWithoutDirectionStandsStill) {
    SetStat("weapon.rollingPinProjectileSpeed", 10.f);
    Projectile& shot = Shot({0.f, 0.f});
    // So short a vector counts as no direction; normalised, it would send the shot off at full
    // speed.
    shot.Launch({0.000001f, 0.f});
    EXPECT_EQ(shot.Body()->Velocity(), engine::Vector2(0.f));
    // Only the direction of the vector matters, not its length of 3: the speed is 10, not 30.
    shot.Launch({0.f, -3.f});
    EXPECT_FLOAT_EQ(shot.Body()->Velocity().y, -10.f);
    EXPECT_NEAR(shot.Direction().y, -1.f, 1e-6f);
}

TEST(ProjectileExtensions, ProjectileExtensions_EveryTypeButTheNamedOnesReportsAsTheKnife) {
    using game::combat::ProjectileExtensions::ToDamageSource;
    EXPECT_EQ(ToDamageSource(ProjectileType::ThrowingKnife), WeaponDamageSource::ThrowingKnife);
    EXPECT_EQ(ToDamageSource(ProjectileType::RollingPin), WeaponDamageSource::RollingPin);
    EXPECT_EQ(ToDamageSource(ProjectileType::QuarterSpatula), WeaponDamageSource::QuarterSpatula);
    EXPECT_EQ(ToDamageSource(ProjectileType::Hammer), WeaponDamageSource::Hammer);
    // 4 and -1 match none of the four types above and take the fallback.
    EXPECT_EQ(ToDamageSource(static_cast<ProjectileType>(4)), WeaponDamageSource::ThrowingKnife);
    EXPECT_EQ(ToDamageSource(static_cast<ProjectileType>(-1)), WeaponDamageSource::ThrowingKnife);
}

} // namespace

namespace {

TEST_F(ProjectileTest, Projectile_PushesMonstersButNotChests) {
    SetStat("weapon.rollingPinDamageMultiplier", 1.f);
    SetStat("weapon.rollingPinKnockback", 4.f);
    game::combat::BasicEnemy& slime = Slime({5.f, 5.f});
    Projectile& shot = Shot({0.f, 0.f});
    // The push follows the shot's direction, so no launch is needed: (0, 1) x 4 gives a velocity
    // of 4 in y.
    shot.SetDirection({0.f, 1.f});
    shot.HitTarget(&slime);
    EXPECT_EQ(slime.CurrentHP(), 18.f);
    EXPECT_NEAR(slime.Rigidbody()->Velocity().y, 4.f, 1e-5f);
    EXPECT_NEAR(slime.Rigidbody()->Velocity().x, 0.f, 1e-5f);

    // A dying monster is no longer pushed.
    slime.TakeDamage(100.f, nullptr, false);
    // Clearing the earlier push of 4 means that any velocity found afterwards would come from the
    // next hit.
    slime.Rigidbody()->SetVelocity(engine::Vector2(0.f));
    shot.HitTarget(&slime);
    EXPECT_EQ(slime.Rigidbody()->Velocity(), engine::Vector2(0.f));

    // A chest on a body of its own takes the hit and counts for the weapon, but stands firm.
    game::combat::DamageableMono& chest = Target({-5.f, 5.f});
    // Without a body there would be no velocity for a push to change, and the last check would
    // prove nothing.
    const engine::RigidBody& chestBody = chest.Object().AddComponent<engine::RigidBody>();
    // The total may already hold damage done to the slime, so the chest is measured by the
    // difference of 12.
    const float trackedBefore =
        game::combat::WeaponDamageTracker::Instance()->CurrentRunBreakdown().rollingPinDamage;
    shot.HitTarget(&chest);
    EXPECT_EQ(chest.CurrentHP(), 38.f);
    EXPECT_EQ(game::combat::WeaponDamageTracker::Instance()->CurrentRunBreakdown().rollingPinDamage,
              trackedBefore + 12.f);
    EXPECT_EQ(chestBody.Velocity(), engine::Vector2(0.f));
}

} // namespace
