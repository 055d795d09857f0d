// Chain lightning from knife hits: the proc rule, the chain's path and timing,
// targets that go mid-chain, the tiers, and the game's own knife.
#include <algorithm>
#include <memory>
#include <vector>

#include "game_content_arena.h"
#include "weapons_fixture.h"
#include <support/game_content.h>

#include <engine/content/instantiate.h>
#include <engine/core/paths.h>
#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/input/input_system.h>
#include <engine/render/material_asset.h>
#include <engine/render/sorting_layer.h>
#include <game/combat/damage/damageable_targeting.h>
#include <game/combat/weapons/chain_animation.h>
#include <game/combat/weapons/chain_lightning.h>
#include <game/combat/weapons/chain_lightning_on_hit.h>
#include <game/combat/weapons/projectile_spawner.h>
#include <game/combat/weapons/thrown_projectile.h>
#include <game/effects/vfx_pool.h>
#include <game/flow/input/input_types.h>

namespace {

using game::combat::ChainLightningOnHit;
using game::combat::ChainLightningTier;
using game::combat::DamageableMono;
using game::combat::Projectile;

// Lightning is unlocked with a chance of 1 and no criticals, so each knife hit procs a normal bolt
// unless a test changes the stats. The proc progress is static and would carry over from one test
// to the next, so it is set here too; 0 also avoids the random start that a negative value brings.
class ChainLightningTest : public weapons_test::WeaponsTest {
protected:
    ChainLightningTest() {
        SetStat("weapon.lightningUnlocked", 1.f);
        SetStat("weapon.lightningProcChance", 1.f);
        SetStat("weapon.lightningDamageMultiplier", 0.6f); // 7.2 of the base 12: strikes deal 8
        SetStat("weapon.lightningCritChance", 0.f);
        ChainLightningOnHit::SetLightningProcProgress(0.f);
    }

    /// A knife drawn from the pool at the origin, flying along +x.
    Projectile& Knife() {
        // The spawner keeps one pool per template, so the knife comes from the pool of its own
        // template and may be one used before.
        auto& pool = *arena->GetComponent<game::combat::ProjectileSpawner>();
        Projectile& knife = pool[engine::TemplateRef<Projectile>(*library->FindTemplate("knife"))].Get(
            engine::Vector2(0.f, 0.f));
        knife.SetDirection({1.f, 0.f});
        return knife;
    }
};

TEST_F(ChainLightningTest, ChainLightning_AKnifeHitStrikesItsTargetThenJumpsTheWayTheKnifeFlew) {
    // Two jumps, not counting the strike on the target that was hit.
    SetStat("weapon.lightningChains", 2.f);
    DamageableMono& hit = Target({1.f, 0.f});
    DamageableMono& ahead = Target({3.f, 0.f}); // straight on: the first jump
    DamageableMono& behind = Target({-1.f, 0.f});
    DamageableMono& up = Target({3.f, 1.f}); // a right turn from `ahead`: the second jump
    DamageableMono& far = Target({1.f, 2.f});
    Frame();

    Knife().HitTarget(&hit);
    // The knife takes its 12, then the bolt takes 7.2 rounded up to 8, which leaves 30 of 50. The
    // targets the bolt jumps to lose only the 8.
    EXPECT_EQ(hit.CurrentHP(), 50.f - 12.f - 8.f);
    EXPECT_EQ(ahead.CurrentHP(), 42.f); // in the same frame as the first strike
    EXPECT_EQ(up.CurrentHP(), 50.f);

    const float struckAt = engine::Time::GameTime();
    // The second jump waits about 0.05 s. The tolerance of 0.02 covers the frame on which the wait
    // is noticed.
    ASSERT_TRUE(FramesUntil([&] { return up.CurrentHP() < 50.f; }, 30));
    EXPECT_NEAR(engine::Time::GameTime() - struckAt, 0.05f, 0.02f);
    EXPECT_EQ(up.CurrentHP(), 42.f);
    Frames(10);
    // Both jumps are spent on `ahead` and `up`, so these two stay whole although the chain had
    // them to choose from.
    EXPECT_EQ(behind.CurrentHP(), 50.f);
    EXPECT_EQ(far.CurrentHP(), 50.f);
    EXPECT_EQ(hit.CurrentHP(), 30.f); // no target is struck twice
}

TEST_F(ChainLightningTest, ChainLightning_WithoutJumpsOrOtherTargetsOnlyTheHitTargetIsStruck) {
    struct Case {
        float chains;
        bool withOthers;
        float hitHealth;
    };
    // With no jumps even the hit target gets no strike: 50 - 12 = 38. With jumps but nobody to
    // jump to, it still gets the strike: 50 - 12 - 8 = 30.
    for (const Case c : {Case{0.f, true, 38.f}, Case{3.f, false, 30.f}}) {
        SetStat("weapon.lightningChains", c.chains);
        DamageableMono& hit = Target({1.f, 0.f});
        DamageableMono* other = c.withOthers ? &Target({3.f, 0.f}) : nullptr;
        Frame();
        Knife().HitTarget(&hit);
        Frames(10);
        EXPECT_EQ(hit.CurrentHP(), c.hitHealth) << c.chains;
        if (other) EXPECT_EQ(other->CurrentHP(), 50.f) << c.chains;
        // Removed, and a frame passed, so that the next case does not find this one's targets to
        // jump to.
        engine::Destroy(hit.Object());
        if (other) engine::Destroy(other->Object());
        Frame();
    }
}

TEST_F(ChainLightningTest, ChainLightning_TargetsThatDieOrArePutAwayMidChainAreSkipped) {
    SetStat("weapon.lightningChains", 3.f);
    DamageableMono& hit = Target({1.f, 0.f});
    DamageableMono& ahead = Target({3.f, 0.f});
    DamageableMono& up = Target({3.f, 1.f});
    DamageableMono& far = Target({1.f, 2.f});
    DamageableMono& behind = Target({-1.f, 0.f});
    Frame();

    Knife().HitTarget(&hit);
    // The first jump has already happened, so the next two targets are taken away while the chain
    // is waiting, not before it started.
    ASSERT_EQ(ahead.CurrentHP(), 42.f);
    up.Object().SetActive(false); // back in a pool: never struck while it waits there
    engine::Destroy(far.Object());
    Frames(10);
    EXPECT_EQ(up.CurrentHP(), 50.f);
    // Two jumps remain after `ahead`, and the two missing targets do not use them both up, so the
    // bolt still reaches this one.
    EXPECT_EQ(behind.CurrentHP(), 42.f);
}

TEST_F(ChainLightningTest, ChainLightning_AKillOfTheHitTargetIsTheKnifesAndTheBoltJumpsOnFromIt) {
    SetStat("weapon.lightningChains", 1.f);
    // 15: the knife leaves 3 and the strike kills; 10: the knife kills, the strike finds it dead.
    for (const float health : {15.f, 10.f}) {
        DamageableMono& hit = Target({1.f, 0.f});
        // With 15, the knife leaves 3 and the strike of 8 finishes the target; with 10, the knife
        // alone is enough. Either way there must be exactly one kill to the knife's credit, and
        // the bolt must go on.
        hit.SetMaxHealth(health);
        DamageableMono& ahead = Target({3.f, 0.f});
        Frame();
        Projectile& knife = Knife();
        int kills = 0;
        knife.OnEnemyKilledByThisProjectile().Add(knife, [&kills] { ++kills; });
        knife.HitTarget(&hit);
        EXPECT_EQ(hit.CurrentHP(), 0.f) << health;
        EXPECT_EQ(kills, 1) << health;
        EXPECT_EQ(ahead.CurrentHP(), 42.f) << health;
        // The handler holds a reference to this pass's counter, while the knife can outlive the
        // pass, so it has to be removed before the counter goes out of scope.
        knife.OnEnemyKilledByThisProjectile().RemoveAll(knife);
        engine::Destroy(hit.Object());
        engine::Destroy(ahead.Object());
        Frame();
    }
}

TEST_F(ChainLightningTest, ChainLightning_EveryHitAddsTheChanceAndAProcTakesOneOff) {
    struct Case {
        float chance;
        float unlocked;
        int procsInFour;
    };
    SetStat("weapon.lightningChains", 0.f); // a proc strikes nothing, so only the accumulator shows it
    // From 0.1, a chance of 0.5 gives 0.6, 1.1, 0.6, 1.1, each 1.1 being a proc that drops back to
    // 0.1: two in four hits. A chance of 0.25 gets to 1.1 on the fourth hit only. A chance of 3
    // counts as 1, so it procs each time without building up a surplus.
    for (const Case c : {Case{0.5f, 1.f, 2}, Case{1.f, 1.f, 4}, Case{3.f, 1.f, 4}, Case{0.25f, 1.f, 1},
                         Case{0.f, 1.f, 0}, Case{1.f, 0.f, 0}}) {
        SetStat("weapon.lightningProcChance", c.chance);
        SetStat("weapon.lightningUnlocked", c.unlocked);
        // Starting a little above 0 makes the sums pass 1 clearly (0.1 + 4 x 0.25 = 1.1), so
        // rounding cannot decide whether a proc happens.
        ChainLightningOnHit::SetLightningProcProgress(0.1f);
        DamageableMono& hit = Target({1.f, 0.f});
        Projectile& knife = Knife();
        // What one hit should add: the chance held between 0 and 1, or nothing while lightning is
        // locked.
        const float added = c.unlocked >= 1.f ? std::clamp(c.chance, 0.f, 1.f) : 0.f;
        int procs = 0;
        // Four hits of 12 come to 48, just under the target's 50 health, so it lives through all
        // of them.
        for (int i = 0; i < 4; ++i) {
            const float before = ChainLightningOnHit::LightningProcProgress();
            knife.HitTarget(&hit);
            // Without a proc the progress ends at before + added, and with one it ends a whole 1
            // lower. Comparing with the point halfway between tells them apart whatever the
            // rounding.
            if (ChainLightningOnHit::LightningProcProgress() < before + added - 0.5f) ++procs;
        }
        if (added == 0.f) EXPECT_FLOAT_EQ(ChainLightningOnHit::LightningProcProgress(), 0.1f);
        EXPECT_EQ(procs, c.procsInFour) << c.chance << " " << c.unlocked;
        engine::Destroy(hit.Object());
        Frame();
    }
}

TEST_F(ChainLightningTest, ChainLightning_TheCycleStartsAtARandomPointDrawnAtTheFirstRoll) {
    // A negative value means that no cycle has begun. The first roll replaces it with the scripted
    // 0.6 before adding its chance; the second adds to that sum and draws no new start.
    ChainLightningOnHit::SetLightningProcProgress(-1.f);
    engine::Random::Script({0.6f});
    EXPECT_FALSE(ChainLightningOnHit::TryRollLightningProc(0.25f)); // 0.85
    EXPECT_TRUE(ChainLightningOnHit::TryRollLightningProc(0.25f));  // 1.1
    EXPECT_NEAR(ChainLightningOnHit::LightningProcProgress(), 0.1f, 1e-6f);
}

TEST_F(ChainLightningTest, ChainLightning_TiersSetJumpsDamageAndLooks) {
    SetStat("weapon.lightningChains", 2.f);
    SetStat("weapon.lightningCritBonusChains", 1.f);
    SetStat("weapon.lightningMegaCritBonusChains", 3.f);
    SetStat("weapon.lightningCritDamageMultiplier", 2.f);
    SetStat("weapon.lightningMegaCritDamageMultiplier", 5.f);
    SetStat("weapon.lightningCritChance", 0.5f);
    SetStat("weapon.lightningMegaCritChance", 0.5f);
    const game::model::Weapon& weapon = Projectile::WeaponStats();
    const auto& lightning = *Knife().Object().GetComponent<ChainLightningOnHit>();
    ASSERT_TRUE(lightning.IsConfigured());

    struct Case {
        std::initializer_list<float> draws;
        ChainLightningTier tier;
        int jumps;
        float damage;
    };
    // The first draw decides on a critical and, if it succeeds, the second on a mega critical. A
    // draw equal to the chance succeeds: 0.5 against 0.5 is a critical, and 0.9 then fails the
    // second. The mega bonuses replace the critical ones and do not stack: 2 + 3 = 5 jumps, not 6,
    // and 7.2 x 5 = 36, not 72.
    for (const Case& c : {Case{{0.9f}, ChainLightningTier::Normal, 2, 7.2f},
                          Case{{0.5f, 0.9f}, ChainLightningTier::Crit, 3, 14.4f},
                          Case{{0.1f, 0.2f}, ChainLightningTier::MegaCrit, 5, 36.f}}) {
        engine::Random::Script(c.draws);
        const ChainLightningTier tier = lightning.RollCritTier(weapon);
        EXPECT_EQ(tier, c.tier);
        EXPECT_EQ(ChainLightningOnHit::GetLightningChainCount(weapon, tier), c.jumps);
        // The figure is not rounded at this point; 7.2 becomes the 8 seen on health only when a
        // strike is dealt.
        EXPECT_FLOAT_EQ(ChainLightningOnHit::GetLightningDamage(weapon, tier), c.damage);
    }
    // No mega-critical spark is authored: that tier falls back to the normal one, not the critical.
    EXPECT_EQ(lightning.GetHitVFXPool(ChainLightningTier::MegaCrit),
              lightning.GetHitVFXPool(ChainLightningTier::Normal));
    EXPECT_NE(lightning.GetHitVFXPool(ChainLightningTier::Crit),
              lightning.GetHitVFXPool(ChainLightningTier::Normal));
}

// Runs the chain directly, without a knife, and records the order in which the targets are
// damaged. The score weighs how near a target is and how well it lies along the bolt's course.
// That course starts as the given direction and is then the way of the last jump, so each choice
// depends on the one before.
TEST_F(ChainLightningTest, ChainLightning_EachJumpGoesToTheBestScoringTargetTheEarliestOnATie) {
    using game::combat::ChainLightning::ChainSettings;
    struct Case {
        const char* name;
        std::vector<engine::Vector2> layout; // the first is struck first; the set holds the others in order
        float directionWeight;
        float distanceWeight;
        int jumps;
        std::vector<int> struck; // the layout's targets in the order they are struck
    };
    const std::vector<Case> cases{
        // Near ones score fully, so ties go to the earlier in the set: 1 before 3, then 2 before 3.
        {"by distance", {{0.f, 0.f}, {5.f, 0.f}, {2.f, 0.f}, {0.f, 3.f}}, 0.f, 1.f, 3, {0, 2, 1, 3}},
        // Straight on first, then onward from the way the bolt went: the turn back comes last.
        {"by direction", {{0.f, 0.f}, {-1.f, 0.f}, {0.f, 5.f}, {10.f, 1.f}}, 1.f, 0.f, 3, {0, 3, 2, 1}},
        // As the game weighs them: a near one ahead, then the near one behind, then the far one
        // that scores nothing at all but is still the only one left.
        {"as the game weighs",
         {{0.f, 0.f}, {-2.f, 0.f}, {10.f, 0.f}, {3.f, 0.f}},
         0.3f,
         1.f,
         3,
         {0, 3, 1, 2}},
        {"jumps run out", {{0.f, 0.f}, {-2.f, 0.f}, {10.f, 0.f}, {3.f, 0.f}}, 0.3f, 1.f, 1, {0, 3}},
        {"more jumps than targets", {{0.f, 0.f}, {3.f, 0.f}}, 0.3f, 1.f, 4, {0, 1}},
    };
    for (const Case& c : cases) {
        std::vector<DamageableMono*> targets;
        std::vector<int> order;
        for (const engine::Vector2 position : c.layout) {
            DamageableMono& target = Target(position);
            struct Note {
                std::vector<int>* order;
                int index;
                void operator()(const game::combat::DamageTakenEvent&) const { order->push_back(index); }
            };
            // The index is the number of targets so far, which is this one's place in the layout,
            // so the target has to be added to the list after this line. The note points at the
            // case's own order list, which lasts until the targets are destroyed below.
            target.DamageTaken().Add(target, Note{&order, static_cast<int>(targets.size())});
            targets.push_back(&target);
        }
        Frame();

        ChainSettings settings;
        settings.targetsToHit = c.jumps;
        settings.damage = 1.f;
        settings.direction = {1.f, 0.f};
        settings.directionWeight = c.directionWeight;
        settings.distanceWeight = c.distanceWeight;
        // Distances from 0.3 to 4 score fully, and the score falls to 0 at 7. In the weighted case
        // the first choice, as a weighted sum, is 1 for the one 2 behind, 0.3 for the one 10 ahead
        // and 1.3 for the one 3 ahead, which wins.
        settings.hitRangeShort = {0.3f, 4.f};
        settings.hitRangeWide = {0.f, 7.f};
        // The first target is passed on its own and is not in the set, so the bolt cannot jump
        // back to it.
        auto set = std::make_shared<game::combat::ChainLightning::TargetSet>(
            game::combat::DamageableTargeting::CollectNonPlayerTargets(targets.front()));
        // The chain goes on over later frames by itself, so the frames stepped next have to
        // outlast its longest run of jumps before the order is compared.
        game::combat::ChainLightning::ChainTargets(targets.front(), set, settings, {}).Forget();
        Frames(8);
        EXPECT_EQ(order, c.struck) << c.name;

        for (DamageableMono* target : targets)
            engine::Destroy(target->Object());
        Frame();
    }
}

TEST(ChainLightningScore, ChainLightning_DistanceScoresFullyInTheShortRangeAndFallsOffInTheWide) {
    const foundation::MinMax shortRange{2.f, 15.f};
    const foundation::MinMax wide{0.f, 30.f};
    struct Case {
        float distance;
        float score;
    };
    // Below the short range the score rises from the wide minimum: 1 / 2 = 0.5. Above it the score
    // falls toward the wide maximum: (30 - 22.5) / (30 - 15) = 0.5. At both ends of the wide range
    // it is 0, and at 40 it stays 0 and does not turn negative.
    for (const Case c : {Case{1.f, 0.5f}, Case{2.f, 1.f}, Case{8.f, 1.f}, Case{22.5f, 0.5f}, Case{30.f, 0.f},
                         Case{0.f, 0.f}, Case{40.f, 0.f}}) {
        EXPECT_FLOAT_EQ(game::combat::ChainLightning::DistanceScore(c.distance, shortRange, wide), c.score)
            << c.distance;
    }
    // The angle is mapped onto 0 to 1: opposite gives 0, and a target on the same spot, which has
    // no direction, gets the middle value 0.5. The length does not matter, as the -3 shows.
    EXPECT_FLOAT_EQ(game::combat::ChainLightning::DirectionScore({1.f, 0.f}, {0.f, 0.f}), 0.5f);
    EXPECT_FLOAT_EQ(game::combat::ChainLightning::DirectionScore({1.f, 0.f}, {-3.f, 0.f}), 0.f);
}

/// The game's own knife, with lightning on every hit: 10 damage a knife and a strike.
class ChainLightningContentTest : public weapons_test::GameContentArena {
protected:
    ChainLightningContentTest() {
        SetStat("weapon.baseDamage", 10.f);
        SetStat("weapon.meleeDamageMultiplier", 1.f);
        SetStat("weapon.lightningUnlocked", 1.f);
        SetStat("weapon.lightningProcChance", 1.f);
        SetStat("weapon.lightningDamageMultiplier", 1.f);
        SetStat("weapon.lightningChains", 2.f);
        ChainLightningOnHit::SetLightningProcProgress(0.f);
    }

    game::combat::ThrownProjectile& Knife() {
        // Drawn from the pool, so after an earlier knife has been put away this can return the
        // same object; the direction is set anew each time.
        auto& knife = Draw<game::combat::ThrownProjectile>("weapons/knife");
        knife.SetDirection({1.f, 0.f});
        return knife;
    }
};

TEST_F(ChainLightningContentTest, ChainLightning_TheGamesKnifeCarriesConfiguredLightning) {
    const auto* lightning = Knife().Object().GetComponent<ChainLightningOnHit>();
    ASSERT_NE(lightning, nullptr);
    // A component can be present and still lack what it needs to strike, so both are checked.
    EXPECT_TRUE(lightning->IsConfigured());
    const auto* params = library.FindAsset<game::combat::ChainLightningParams>("weapons/chain_lightning");
    ASSERT_NE(params, nullptr);
    EXPECT_GT(params->lightningPitch.min, 0.f); // the class default of 0 would be silent
    EXPECT_NE(lightning->GetChainMaterial(ChainLightningTier::Normal), nullptr);
    // Criticals must have a material of their own, or the tiers would look alike.
    EXPECT_NE(lightning->GetChainMaterial(ChainLightningTier::Crit),
              lightning->GetChainMaterial(ChainLightningTier::Normal));
}

TEST_F(ChainLightningContentTest, ChainLightning_AChainOutlivesItsKnifeAndTheKnifeReusedProcsOnItsOwn) {
    DamageableMono& hit = Target({1.f, 0.f});
    DamageableMono& first = Target({3.f, 0.f});
    DamageableMono& second = Target({5.f, 0.f});
    Frame();
    game::combat::ThrownProjectile& knife = Knife();
    knife.HitTarget(&hit);
    // Targets in this arena have 40 health: 10 from the knife and 10 from the strike leave 20,
    // while a jump alone leaves 30.
    EXPECT_EQ(hit.CurrentHP(), 20.f); // the knife and the first strike
    EXPECT_EQ(first.CurrentHP(), 30.f);
    knife.SetIsActive(false); // back in the pool while its chain goes on
    // Long enough for the second jump, which comes after the knife was switched off. The chain
    // must therefore not depend on the knife being active.
    Seconds(0.1f);
    EXPECT_EQ(second.CurrentHP(), 30.f);

    // Drawn again, it listens once: at half a chance two hits make one proc.
    SetStat("weapon.lightningProcChance", 0.5f);
    // No jumps means no strikes, so from here on only the proc progress changes besides the
    // knife's own damage.
    SetStat("weapon.lightningChains", 0.f);
    game::combat::ThrownProjectile& again = Knife();
    // What follows says something about reuse only if the pool really returned the same knife.
    ASSERT_EQ(&again, &knife);
    again.HitTarget(&second);
    // Had the knife subscribed a second time on reuse, this one hit would add 0.5 twice, reach 1
    // and drop back to 0. The next hit is the one that gets there.
    EXPECT_FLOAT_EQ(ChainLightningOnHit::LightningProcProgress(), 0.5f);
    again.HitTarget(&second);
    EXPECT_FLOAT_EQ(ChainLightningOnHit::LightningProcProgress(), 0.f);
    Seconds(0.5f);
}

TEST_F(ChainLightningContentTest, Beams_DrawWithTheirTiersMaterialAndFadeThroughTheirColour) {
    const auto* asset = library.FindAsset<engine::MaterialAsset>("materials/lightning");
    ASSERT_NE(asset, nullptr);
    const engine::Template& strand = *library.FindTemplate("effects/lightning_strand");
    auto& first = *engine::Instantiate(strand).GetComponent<game::combat::ChainAnimation>();
    auto& second = *engine::Instantiate(strand).GetComponent<game::combat::ChainAnimation>();
    first.Play({0.f, 0.f}, {3.f, 0.f}, asset->Shared());
    // The first beam gets a head start of three frames, so the two are at different stages when
    // compared.
    Frames(3);
    second.Play({3.f, 0.f}, {3.f, 2.f}, asset->Shared());
    Frame();

    // One material for both, whatever each beam's state: they share a batch.
    for (const auto* beam : {&first, &second})
        EXPECT_EQ(beam->SpriteRenderer()->SharedMaterial(), asset->Shared());
    // Each beam keeps its progress in its sprite's colour. Writing it into the shared material
    // would change both beams at once.
    const engine::Color older = first.SpriteRenderer()->GetColor();
    const engine::Color newer = second.SpriteRenderer()->GetColor();
    EXPECT_GT(newer.a, 0.f);
    EXPECT_LT(older.r, newer.r); // the bright core narrows first
    EXPECT_NE(older, newer);

    // The width ends at 0: nothing is left of the strand when its motions end.
    Seconds(0.3f);
    // Exactly 0 and not merely small, so a finished strand leaves no faint line behind.
    EXPECT_EQ(second.SpriteRenderer()->GetColor().a, 0.f);
}

} // namespace
