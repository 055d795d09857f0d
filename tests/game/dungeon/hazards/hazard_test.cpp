/*
 * Takes hazards from a pool and checks how they go back to it, first by a direct Release and then
 * through the release that follows a death. The pooled cases compare IsActive with the pool's
 * CountInactive or with the address of the next hazard taken. The delayed cases step 60 frames to
 * the second and look just before and just after the 1 s delay.
 */
#include "hazards_fixture.h"

#include <engine/physics/collider.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/dungeon/hazards/release_hazard_after_death_feedback.h>

namespace {

using game::combat::DamageableMono;
using game::dungeon::Hazard;
using game::dungeon::ReleaseHazardAfterDeathFeedback;

using HazardTest = hazards_test::HazardsTest;

TEST_F(HazardTest, Hazard_ReleasedTwiceWaitsInItsPoolOnceAndComesBack) {
    hazards_test::HazardPool& pool = AddPool();
    const auto killables = PoolOf(pool, "hazards/bare_killable");
    Hazard& hazard = killables.Get();
    EXPECT_TRUE(hazard.ApplySpawnRotation());
    hazard.Release();
    // A second release must not queue the hazard again: counted twice, one hazard could be handed
    // to two callers. The next Get has to return this same object, active again.
    hazard.Release();
    EXPECT_FALSE(hazard.IsActive());
    EXPECT_EQ(killables.CountInactive(), 1);
    EXPECT_EQ(&killables.Get(engine::Vector3(1.f, 2.f, 0.f)), &hazard);
    EXPECT_TRUE(hazard.IsActive());
}

TEST_F(HazardTest, Hazard_ReleaseOfOneNoPoolMadeOrOfADestroyedOneChangesNothing) {
    Hazard& loose = Make<Hazard>("hazards/bare_killable");
    loose.Release();
    EXPECT_TRUE(loose.IsActive());

    hazards_test::HazardPool& pool = AddPool();
    const auto killables = PoolOf(pool, "hazards/bare_killable");
    Hazard& dying = killables.Get();
    engine::Destroy(dying.Object());
    // Released after Destroy, the hazard must not join the inactive ones, or a later Get could
    // hand out a dying object.
    dying.Release();
    EXPECT_EQ(killables.CountInactive(), 0);
    Frame();
}

TEST_F(HazardTest,
       ReleaseHazardAfterDeathFeedback_ReleasesOnceTheLongerDeathFeedbackAndTheExtraDelayHavePassed) {
    hazards_test::HazardPool& pool = AddPool();
    const auto killables = PoolOf(pool, "hazards/killable");
    Hazard& hazard = killables.Get();
    const auto& releaser = *hazard.GetComponent<ReleaseHazardAfterDeathFeedback>();
    EXPECT_FLOAT_EQ(releaser.GetReleaseDelay(), 1.f);

    hazard.GetComponent<DamageableMono>()->TakeDamage(10.f, nullptr, false);
    Frames(57); // 0.95 s
    EXPECT_TRUE(hazard.IsActive());
    // 63 frames in all, 1.05 s after the death, so the 1 s delay has just run out.
    Frames(6);
    EXPECT_FALSE(hazard.IsActive());
    EXPECT_EQ(killables.CountInactive(), 1);
}

TEST_F(HazardTest, ReleaseHazardAfterDeathFeedback_ASecondAboutToDieStartsTheWaitAgain) {
    hazards_test::HazardPool& pool = AddPool();
    Hazard& hazard = PoolOf(pool, "hazards/killable").Get();
    auto& killable = *hazard.GetComponent<DamageableMono>();
    killable.AboutToDie().Raise();
    Frames(30);
    // Raised 0.5 s into the first wait, this replaces it: the hazard goes 1 s after this call, not
    // 1 s after the first.
    killable.AboutToDie().Raise();
    Frames(54); // 1.4 s after the first, 0.9 s after the second
    EXPECT_TRUE(hazard.IsActive());
    Frames(9);
    EXPECT_FALSE(hazard.IsActive());
}

TEST_F(HazardTest, ReleaseHazardAfterDeathFeedback_AHazardReleasedAndReusedBeforeTheDelayEndsStaysOut) {
    hazards_test::HazardPool& pool = AddPool();
    const auto killables = PoolOf(pool, "hazards/killable");
    Hazard& hazard = killables.Get();
    hazard.GetComponent<DamageableMono>()->TakeDamage(10.f, nullptr, false);
    Frames(18);
    hazard.Release(); // the room changed
    EXPECT_FALSE(hazard.GetComponent<ReleaseHazardAfterDeathFeedback>()->IsReleasePending());
    EXPECT_EQ(&killables.Get(), &hazard);
    // 78 frames, 1.3 s, after the death: a wait left over from the earlier use would have released
    // the reused hazard by now.
    Frames(60);
    EXPECT_TRUE(hazard.IsActive());
}

TEST_F(HazardTest, ReleaseHazardAfterDeathFeedback_WithNothingToShowReleasesInsideTheDeath) {
    hazards_test::HazardPool& pool = AddPool();
    Hazard& hazard = PoolOf(pool, "hazards/bare_killable").Get();
    hazard.GetComponent<DamageableMono>()->TakeDamage(10.f, nullptr, false);
    // No frame runs between the damage and this check, so the release has to happen within the
    // TakeDamage call.
    EXPECT_FALSE(hazard.IsActive());
}

} // namespace
