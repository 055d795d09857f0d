/*
 * Checks the arithmetic that turns a weapon's stats and a projectile type into damage, critical
 * hits, knockback and speed, and the fraction an attack timer reports. The cases fill a Weapon by
 * hand, pass it to the free functions and compare exact results, with no projectile spawned. Where
 * chance decides, the roll is scripted first, so the outcome is fixed.
 */
#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <engine/core/random.h>
#include <game/combat/weapons/attack_timer.h>
#include <game/combat/weapons/projectile_type.h>
#include <game/combat/weapons/stats_extensions.h>

namespace {

using game::combat::ProjectileType;
using game::combat::StatsExtensions::DamageRoll;
namespace Formulas = game::combat::StatsExtensions;

// Fills the knife's damage columns only. The critical chance is left alone, so a test that rolls
// for it sets meleeCritChance itself.
game::model::Weapon Knives(std::int32_t baseDamage, float multiplier, float critMultiplier = 2.f) {
    game::model::Weapon weapon;
    weapon.baseDamage = baseDamage;
    weapon.meleeDamageMultiplier = multiplier;
    weapon.meleeCritDamageMultiplier = critMultiplier;
    return weapon;
}

// The generator is the world's.
class CombatFormulasTest : public testing_support::WorldTest {};

TEST_F(CombatFormulasTest, CombatFormulas_DamageIsRoundedUpAndACriticalRoundsUpAgain) {
    struct Case {
        std::int32_t baseDamage;
        float multiplier;
        float critMultiplier;
        std::int32_t damage;
        std::int32_t critical;
    };
    // The critical multiplies the damage already rounded: 12 * 1.875 = 22.5 becomes 23, then 46,
    // where doubling the unrounded value would give 45. The second rounding shows in 10 * 1.25 =
    // 12.5, which becomes 13.
    for (const Case& c : {Case{12, 1.5f, 2.f, 18, 36}, Case{12, 1.875f, 2.f, 23, 46},
                          Case{10, 1.f, 1.25f, 10, 13}, Case{0, 1.5f, 2.f, 0, 0}}) {
        const game::model::Weapon weapon = Knives(c.baseDamage, c.multiplier, c.critMultiplier);
        EXPECT_EQ(Formulas::GetEffectiveDamage(weapon, ProjectileType::ThrowingKnife), c.damage)
            << c.multiplier;
        // Asked for directly, a knife's critical keeps its flag even when the damage is 0.
        EXPECT_EQ(Formulas::RollCriticalDamage(weapon, ProjectileType::ThrowingKnife),
                  DamageRoll(c.critical, true));
    }
}

TEST_F(CombatFormulasTest, CombatFormulas_TheKnifesCriticalChanceIsAtLeastTheRoll) {
    game::model::Weapon weapon = Knives(10, 1.f);
    struct Case {
        float chance;
        float roll;
        bool critical;
    };
    // A roll equal to the chance still counts, as 0.3 against 0.3 does. A chance of 0 or less
    // never does, though a roll of 0 would pass a plain comparison.
    for (const Case& c : {Case{0.f, 0.f, false}, Case{-0.2f, 0.f, false}, Case{1.5f, 1.f, true},
                          Case{0.3f, 0.3f, true}, Case{0.3f, 0.31f, false}, Case{1.f, 1.f, true}}) {
        weapon.meleeCritChance = c.chance;
        // Scripted anew for each case, ahead of the call that draws it.
        engine::Random::Script({c.roll});
        const DamageRoll roll = Formulas::RollDamage(weapon, ProjectileType::ThrowingKnife);
        EXPECT_EQ(roll, DamageRoll(c.critical ? 20 : 10, c.critical)) << c.chance << " against " << c.roll;
    }
}

TEST_F(CombatFormulasTest, CombatFormulas_OnlyKnivesCanBeCritical) {
    game::model::Weapon weapon;
    weapon.baseDamage = 10;
    weapon.meleeCritChance = 1.5f;
    weapon.meleeCritDamageMultiplier = 3.f;
    weapon.rollingPinDamageMultiplier = 1.5f;
    weapon.hammerDamageMultiplier = 2.f;
    EXPECT_EQ(Formulas::RollDamage(weapon, ProjectileType::RollingPin), DamageRoll(15, false));
    // Even the direct request for a critical gives a hammer its plain 10 * 2 = 20, unflagged, not
    // 60.
    EXPECT_EQ(Formulas::RollCriticalDamage(weapon, ProjectileType::Hammer), DamageRoll(20, false));
}

TEST_F(CombatFormulasTest, CombatFormulas_EachTypeReadsItsOwnColumnAndAnUnknownTypeNone) {
    game::model::Weapon weapon;
    weapon.baseDamage = 10;
    weapon.meleeDamageMultiplier = 1.f;
    weapon.rollingPinDamageMultiplier = 2.f;
    weapon.staffDamageMultiplier = 3.f;
    weapon.hammerDamageMultiplier = 4.f;
    weapon.meleeAttackKnockback = 5.f;
    weapon.rollingPinKnockback = 6.f;
    weapon.staffKnockback = 7.f;
    weapon.hammerKnockback = 8.f;
    weapon.meleeAttackSpeed = 9.f;
    weapon.rollingPinProjectileSpeed = 11.f;
    struct Case {
        ProjectileType type;
        std::int32_t damage;
        float knockback;
        float speed;
    };
    // The multipliers, knockbacks and speeds all differ, so a value read from another type's
    // column shows up. The spatula reads the staff's columns; it and the hammer have speed 0.
    for (const Case& c :
         {Case{ProjectileType::ThrowingKnife, 10, 5.f, 9.f}, Case{ProjectileType::RollingPin, 20, 6.f, 11.f},
          Case{ProjectileType::QuarterSpatula, 30, 7.f, 0.f}, Case{ProjectileType::Hammer, 40, 8.f, 0.f},
          Case{static_cast<ProjectileType>(9), 0, 0.f, 0.f}}) {
        EXPECT_EQ(Formulas::GetEffectiveDamage(weapon, c.type), c.damage);
        EXPECT_EQ(Formulas::GetKnockback(weapon, c.type), c.knockback);
        EXPECT_EQ(Formulas::GetSpeed(weapon, c.type), c.speed);
    }
    EXPECT_EQ(Formulas::RollDamage(weapon, static_cast<ProjectileType>(9)), DamageRoll(0, false));
}

// A timer set by hand. Give total a value before asking for a percentage, as it starts at 0.
struct Timer final : game::combat::IAttackTimer {
    float CurrentTimer() const override { return current; }
    float TotalTime() const override { return total; }
    float current = 0.f;
    float total = 0.f;
};

// An overdue timer reports more than 1: 3 of 2 gives 1.5.
TEST(AttackTimer, AttackTimer_PercentageIsNotClamped) {
    Timer timer;
    timer.current = 3.f;
    timer.total = 2.f;
    EXPECT_EQ(game::combat::AttackTimerExtensions::Percentage(timer), 1.5f);
    timer.current = 0.5f;
    EXPECT_EQ(game::combat::AttackTimerExtensions::Percentage(timer), 0.25f);
}

} // namespace
