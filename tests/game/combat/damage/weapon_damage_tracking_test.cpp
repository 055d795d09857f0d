/*
 * Checks how damage is added up for each weapon, sorted into rows for display and kept for a run.
 * The breakdown tests work on plain values without a world. The tracker tests hit real damageables
 * and compare what was reported with the health really lost, and the last test follows the totals
 * through the end of one run and the start of the next.
 */
#include <vector>

#include "../../flow/run_fixture.h"
#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <engine/physics/shape_colliders.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/damage/weapon_damage_breakdown.h>
#include <game/combat/damage/weapon_damage_tracker.h>

namespace {

using game::combat::DamageableMono;
using game::combat::WeaponDamageBreakdown;
using game::combat::WeaponDamageSource;
using game::combat::WeaponDamageTracker;
using Row = WeaponDamageBreakdown::Row;

void ExpectRows(const std::vector<Row>& rows, const std::vector<Row>& expected) {
    // Leaves this helper when the sizes differ, so the loop cannot index past the shorter list.
    // The calling test goes on.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].source, expected[i].source) << "row " << i;
        EXPECT_FLOAT_EQ(rows[i].damage, expected[i].damage) << "row " << i;
        EXPECT_FLOAT_EQ(rows[i].share, expected[i].share) << "row " << i;
    }
}

TEST(WeaponDamageBreakdown, WeaponDamageBreakdown_RowsComeMostDamagingFirstThenInSourceOrder) {
    WeaponDamageBreakdown breakdown;
    breakdown.throwingKnifeDamage = 30.f;
    breakdown.quarterSpatulaDamage = 30.f;
    breakdown.hammerDamage = 40.f;
    // Starts with a leftover row, which must be gone afterwards: filling replaces what is in the
    // vector instead of adding to it.
    std::vector<Row> rows{Row(WeaponDamageSource::Lightning, 99.f, 1.f)};
    breakdown.FillSortedRows(rows);
    // The total is 100, so 40 becomes a share of 0.4. The two weapons with 30 keep the order of
    // their sources, and weapons without damage still get a row.
    ExpectRows(rows,
               {Row(WeaponDamageSource::Hammer, 40.f, 0.4f),
                Row(WeaponDamageSource::ThrowingKnife, 30.f, 0.3f),
                Row(WeaponDamageSource::QuarterSpatula, 30.f, 0.3f),
                Row(WeaponDamageSource::RollingPin, 0.f, 0.f), Row(WeaponDamageSource::Lightning, 0.f, 0.f)});

    // With a total of 0 the shares must come out as 0; dividing by the total would give NaN.
    WeaponDamageBreakdown{}.FillSortedRows(rows);
    ExpectRows(rows,
               {Row(WeaponDamageSource::ThrowingKnife, 0.f, 0.f),
                Row(WeaponDamageSource::RollingPin, 0.f, 0.f),
                Row(WeaponDamageSource::QuarterSpatula, 0.f, 0.f), Row(WeaponDamageSource::Hammer, 0.f, 0.f),
                Row(WeaponDamageSource::Lightning, 0.f, 0.f)});
}

TEST(WeaponDamageBreakdown, WeaponDamageBreakdown_SourcesOutsideTheListAddNothingAndShowTheirNumber) {
    WeaponDamageBreakdown breakdown;
    // A number that matches no named source, as a cast can produce.
    const auto unknown = static_cast<WeaponDamageSource>(7);
    breakdown.AddDamage(unknown, 5.f);
    // Negative damage is dropped and does not lower the total. Of the three calls only the 2.5
    // counts; adding them all would give 4.5.
    breakdown.AddDamage(WeaponDamageSource::Lightning, -3.f);
    breakdown.AddDamage(WeaponDamageSource::RollingPin, 2.5f);
    EXPECT_EQ(breakdown.TotalDamage(), 2.5f);
    EXPECT_EQ(breakdown.GetDamage(unknown), 0.f);
    EXPECT_EQ(WeaponDamageBreakdown::GetLabel(unknown), "7");
    EXPECT_EQ(WeaponDamageBreakdown::GetLabel(WeaponDamageSource::QuarterSpatula), "Quarter Spatula");
}

class WeaponDamageTrackerTest : public testing_support::WorldTest {
protected:
    DamageableMono& Chest(float health, float cap = -1.f) {
        engine::SceneObject& object = Object("Chest");
        DamageableMono& chest = object.AddComponent<DamageableMono>();
        // The object is active by now, so this relies on the current health following the new
        // maximum.
        chest.SetMaxHealth(health);
        chest.SetMaxDamageTakenPerInstance(cap);
        return chest;
    }

    /// A hit reported as weapons report it: health read before, then the hit, then the report.
    static void Hit(DamageableMono& target, float amount, WeaponDamageSource source) {
        // Has to be read before the hit, because the tracker works out the loss from this value
        // and the health the target has when the report comes in.
        const float before = target.CurrentHP();
        target.TakeDamage(amount, nullptr, false);
        WeaponDamageTracker::RegisterAppliedDamage(source, before, &target);
    }
};

TEST_F(WeaponDamageTrackerTest, WeaponDamageTracker_CountsOnlyTheHealthActuallyLost) {
    DamageableMono& small = Chest(5.f);
    // A hit of 12 on 5 health counts as 5.
    Hit(small, 12.f, WeaponDamageSource::ThrowingKnife); // overkill
    // Health is 0 before and after, so nothing is added.
    Hit(small, 12.f, WeaponDamageSource::ThrowingKnife); // already dead
    DamageableMono& capped = Chest(50.f, 4.f);
    // The cap lets 4 of the 10 through, and 4 is what counts.
    Hit(capped, 10.f, WeaponDamageSource::Hammer);
    Hit(capped, 0.f, WeaponDamageSource::Hammer);
    // Without a target there is no health to compare with, so the 100 adds nothing.
    WeaponDamageTracker::RegisterAppliedDamage(WeaponDamageSource::Hammer, 100.f, nullptr);

    // Reporting made the tracker the scene lacked.
    ASSERT_NE(WeaponDamageTracker::Instance(), nullptr);
    const WeaponDamageBreakdown totals = WeaponDamageTracker::Instance()->CurrentRunBreakdown();
    EXPECT_EQ(totals.throwingKnifeDamage, 5.f);
    EXPECT_EQ(totals.hammerDamage, 4.f);
    EXPECT_EQ(totals.TotalDamage(), 9.f);
}

class WeaponDamageSummaryTest : public run_testing::RunTest {};

TEST_F(WeaponDamageSummaryTest, WeaponDamageTracker_TheSummaryShowsTheEndedRunUntilTheNextStarts) {
    MakeGame();
    WeaponDamageTracker& tracker = Object("Tracker").AddComponent<WeaponDamageTracker>();
    WeaponDamageTracker::RegisterDamage(WeaponDamageSource::Lightning, 7.f); // between runs
    StartRun();
    // The 7 reported before the start must not show up in the new run.
    EXPECT_EQ(tracker.CurrentRunBreakdown().TotalDamage(), 0.f);
    WeaponDamageTracker::RegisterDamage(WeaponDamageSource::RollingPin, 30.f);
    EndRun();

    EXPECT_TRUE(tracker.HasCompletedRun());
    EXPECT_EQ(run->RoundStatistics().weaponDamageBreakdown.rollingPinDamage, 30.f);
    EXPECT_EQ(run->RoundStatistics().weaponDamageBreakdown.TotalDamage(), 30.f);
    // Ending the run does not clear the totals; they can still be read here and in the round
    // statistics.
    EXPECT_EQ(tracker.CurrentRunBreakdown().rollingPinDamage, 30.f);

    run->ReturnToKitchen();
    // Gives the return to the kitchen a second of frames before the next run starts.
    Frames(60);
    StartRun();
    EXPECT_FALSE(tracker.HasCompletedRun());
    EXPECT_EQ(tracker.CurrentRunBreakdown().TotalDamage(), 0.f);
    // The start of a run clears the last completed totals as well, not just the current ones.
    EXPECT_EQ(tracker.LastCompletedRunBreakdown().TotalDamage(), 0.f);
}

} // namespace
