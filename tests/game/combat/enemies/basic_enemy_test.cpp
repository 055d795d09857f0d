/*
 * Runs enemies in a simulated world and follows their whole life: spawned through the manager,
 * hit, dead after a delay, back in the pool and out again. A test usually spawns an enemy,
 * subscribes to its events and then alternates hits with a number of frames, because a lethal hit
 * acts at once while the death itself waits for game time. Event order is compared as a list of
 * strings, while the manager's active list, the collider lookup and the pool's idle count tell
 * where the enemy is. Other tests cover the manager itself, such as which instance stays and which
 * enemy it picks by health.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "enemy_fixture.h"

#include <engine/core/time.h>
#include <engine/physics/rigid_body.h>
#include <engine/render/sprite_renderer.h>
#include <game/dungeon/hazards/hazard.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/ui/hud/level_progression_bar.h>

namespace {

using game::combat::BasicEnemy;
using game::combat::DamageTakenEvent;
using game::combat::EnemyManager;
using game::combat::IKillable;
using Strings = std::vector<std::string>;

// Adds an event journal and ways to ask where an enemy is to the shared enemy world. Nothing
// empties the journal between the phases of a test, so a test that checks a later phase on its own
// clears it first.
class BasicEnemyTest : public enemies_test::EnemyTest {
protected:
    /// Writes every event of the enemy into the journal, in order.
    void Listen(BasicEnemy& enemy) {
        // The handlers capture this pointer to the journal, and all are registered with the one
        // Ears object. Calling this for two enemies mixes their entries in one list and subscribes
        // twice to the static death event.
        Strings* log = &journal;
        engine::SceneObject& ear = *ears;
        enemy.DamageTaken().Add(ear, [log](const DamageTakenEvent& hit) {
            log->push_back("damage " + std::to_string(static_cast<int>(hit.previous)) + "->" +
                           std::to_string(static_cast<int>(hit.current)) + " of " +
                           std::to_string(static_cast<int>(hit.amountDealt)));
        });
        enemy.HealthChanged().Add(ear, [log](float health, float) {
            log->push_back("health " + std::to_string(static_cast<int>(health)));
        });
        enemy.AboutToDie().Add(ear, [log] { log->push_back("about to die"); });
        enemy.OnDeath().Add(ear, [log](IKillable&) { log->push_back("death"); });
        IKillable::OnDeathStatic.Add(ear, [log](IKillable&) { log->push_back("death static"); });
        enemy.OnSpawn().Add(ear, [log] { log->push_back("spawn"); });
        enemy.PoolSpawned().Add(ear, [log] { log->push_back("pool spawned"); });
        enemy.PoolDespawned().Add(ear, [log] { log->push_back("pool despawned"); });
    }

    // Alive means listed by the manager, found by comparing addresses. Health plays no part, so a
    // dying enemy already counts as gone while its delayed death is still pending.
    bool IsAlive(BasicEnemy& enemy) const {
        for (const engine::Ref<BasicEnemy>& member : manager->ActiveEnemies())
            if (member.TryGet() == &enemy) return true;
        return false;
    }

    // The manager is indexed by prefab, so this handle counts blobs alone; enemies made from
    // another template wait in a pool of their own.
    EnemyManager::Handle Blobs() { return (*manager)[Kind("enemies/blob").EnemyPrefab()]; }

    // The base constructor has run before this initializer, so the world that Object needs already
    // exists.
    engine::SceneObject* ears = &Object("Ears");
    Strings journal;
};

TEST_F(BasicEnemyTest, BasicEnemy_ALethalHitLeavesAtOnceAndDiesAfterTheDelayOfGameTime) {
    BasicEnemy& enemy = Spawn("enemies/blob", 3.f);
    Listen(enemy);
    ASSERT_TRUE(IsAlive(enemy));
    ASSERT_EQ(lookup->TryGetValue(*enemy.Collider()), &enemy);

    enemy.TakeDamage(5.f, nullptr, false);
    enemy.TakeDamage(5.f, nullptr, false); // the same frame: ignored
    // One hit gives three entries, so the second hit left no trace. The amount is the full 5 of
    // the hit, not the 3 health points that were left to take.
    EXPECT_EQ(journal, (Strings{"damage 3->0 of 5", "health 0", "about to die"}));
    // The enemy stops counting as a target within the hit itself: switched off, off the active
    // list and out of the collider lookup, before any frame has run.
    EXPECT_FALSE(enemy.Enabled());
    EXPECT_FALSE(IsAlive(enemy));
    EXPECT_FALSE(lookup->ContainsKey(*enemy.Collider()));

    // A pause holds the death back.
    engine::Time::SetScale(0.f);
    Frames(60);
    engine::Time::SetScale(1.f);
    // The 60 paused frames must not count toward the delay. After 15 running frames the journal
    // still holds its three entries, and 5 more bring the death, so the delay ends between 15 and
    // 20 frames.
    Frames(15);
    EXPECT_EQ(journal.size(), 3u);

    Frames(5);
    EXPECT_EQ(journal, (Strings{"damage 3->0 of 5", "health 0", "about to die", "death", "death static"}));
    EXPECT_FALSE(enemy.Object().ActiveSelf());
    EXPECT_EQ(Blobs().CountInactive(), 1);
    // Waiting on shows that the death is raised once and not again from the pool.
    Frames(60);
    EXPECT_EQ(journal.size(), 5u);
}

TEST_F(BasicEnemyTest, BasicEnemy_HitsThatAreNotPositiveChangeNothing) {
    BasicEnemy& enemy = Spawn("enemies/blob", 3.f);
    Listen(enemy);
    // NaN compares false with everything, so a guard written as amount <= 0 would let it through
    // and spoil the health. Only a test that the amount is positive turns away all three values.
    for (const float amount : {0.f, -5.f, std::numeric_limits<float>::quiet_NaN()})
        enemy.TakeDamage(amount, nullptr, false);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(enemy.CurrentHP(), 3.f);
    EXPECT_TRUE(IsAlive(enemy));
}

TEST_F(BasicEnemyTest, BasicEnemy_TheBossChestTakesNothingFromHazardsAndAPlainEnemyDoes) {
    engine::SceneObject& hazard = Object("Hazard");
    // The component sits on the parent only. The bite carries none, so the chest has to search
    // upward from the source's transform to recognise the hazard.
    hazard.AddComponent<game::dungeon::Hazard>();
    engine::Transform& bite = Object("Bite", &hazard).Transform(); // a part below the hazard
    engine::Transform& knife = Object("Knife").Transform();

    BasicEnemy& chest = Spawn("enemies/chest", 10.f);
    BasicEnemy& blob = Spawn("enemies/blob", 10.f);
    // Each enemy takes two hits of 2: the blob goes from 10 to 6, while the chest stays at 10.
    for (BasicEnemy* enemy : {&chest, &blob}) {
        enemy->TakeDamage(2.f, &hazard.Transform(), false);
        enemy->TakeDamage(2.f, &bite, false);
    }
    EXPECT_EQ(chest.CurrentHP(), 10.f);
    EXPECT_EQ(blob.CurrentHP(), 6.f);

    // The knife has no hazard above it and the second hit has no source at all, so both count: 10
    // - 3 - 1 = 6.
    chest.TakeDamage(3.f, &knife, false);
    chest.TakeDamage(1.f, nullptr, false);
    EXPECT_EQ(chest.CurrentHP(), 6.f) << "the cook's weapons and sourceless hits still count";
}

TEST_F(BasicEnemyTest, BasicEnemy_AHitStampsTheGameTimeAndASpawnClearsIt) {
    // Moves the game time off zero first; otherwise a stamped time could not be told from a
    // cleared one.
    Frames(30);
    BasicEnemy& enemy = Spawn("enemies/blob", 10.f);
    enemy.SetLastLockOnTime(4.f);
    enemy.TakeDamage(2.f, nullptr, true);
    EXPECT_EQ(enemy.LastDamageTime(), engine::Time::GameTime());
    EXPECT_GT(enemy.LastDamageTime(), 0.f);

    // Resets the same living enemy in place, without a trip through the pool, so the clearing is
    // shown to belong to the reset itself.
    enemy.ResetProperties(&Kind("enemies/blob"), 10.f);
    EXPECT_EQ(enemy.LastDamageTime(), 0.f);
    EXPECT_EQ(enemy.LastLockOnTime(), 0.f);
    EXPECT_EQ(enemy.CurrentHP(), 10.f);
}

TEST_F(BasicEnemyTest, BasicEnemy_HealthIsAtLeastOneWhateverTheMaximum) {
    struct Case {
        float maxHealth, health;
    };
    // Only the current health is lifted to 1, while the maximum is kept as given. With 0.4 the
    // enemy starts at health 1 of 0.4, so current health may exceed the maximum.
    for (const Case c : {Case{0.4f, 1.f}, Case{0.f, 1.f}, Case{-3.f, 1.f}, Case{7.5f, 7.5f}}) {
        BasicEnemy& enemy = Spawn("enemies/blob", c.maxHealth);
        EXPECT_EQ(enemy.MaxHealth(), c.maxHealth);
        EXPECT_EQ(enemy.CurrentHP(), c.health) << c.maxHealth;
    }
}

TEST_F(BasicEnemyTest, BasicEnemy_KnockbackScalesByTheKindsCoefficientAndIgnoresDeath) {
    struct Case {
        const char* kind;
        float amount;
        float speed;
    };
    // The push direction has length 3 but does not scale the result: a blob turns an amount of 4
    // into speed 2, the soft kind into 4 and the stiff kind into 0. A negative amount gives no
    // speed rather than a pull.
    for (const Case c : {Case{"enemies/blob", 4.f, 2.f}, Case{"enemies/stiff_blob", 4.f, 0.f},
                         Case{"enemies/soft_blob", 4.f, 4.f}, Case{"enemies/blob", -4.f, 0.f}}) {
        BasicEnemy& enemy = Spawn(c.kind, 1.f);
        enemy.TakeDamage(1.f, nullptr, false); // dying does not stop the push
        enemy.TakeKnockback(c.amount, {0.f, 3.f});
        const engine::Vector2 velocity = enemy.Rigidbody()->Velocity();
        EXPECT_EQ(velocity.x, 0.f) << c.kind;
        EXPECT_FLOAT_EQ(velocity.y, c.speed) << c.kind;
        // Hands the dying enemy back before the next case, as the last case spawns the first one's
        // kind again.
        enemy.ReleaseForDungeonCleanup();
    }
}

TEST_F(BasicEnemyTest, BasicEnemy_ACleanupOrARespawnDuringTheDelayCancelsTheDeath) {
    BasicEnemy& first = Spawn("enemies/blob", 1.f);
    BasicEnemy& second = Spawn("enemies/blob", 1.f);
    Listen(first);
    Listen(second);
    first.TakeDamage(1.f, nullptr, false);
    second.TakeDamage(1.f, nullptr, false);
    // The hits are not of interest here, only what follows them.
    journal.clear();

    // The second enemy starts a new life while its death is pending, and the first is left dying.
    // The room change then takes both, so one death is cancelled by the cleanup and the other by
    // the reset.
    second.ResetProperties(&Kind("enemies/blob"), 6.f);
    game::flow::RunManager::DuringLevelTransition.Raise();
    Frames(60);
    // The reset may write entries of its own, so only deaths are counted instead of comparing the
    // whole journal.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "death"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "death static"), 0);
    EXPECT_TRUE(manager->ActiveEnemies().empty());
    EXPECT_EQ(Blobs().CountInactive(), 2);

    // Twice in a row, and on the way back to the kitchen: nothing more.
    manager->ReleaseAllEnemies();
    game::flow::GameManager::OnGameplayScreenClosed.Raise();
    EXPECT_EQ(Blobs().CountInactive(), 2);
}

TEST_F(BasicEnemyTest, EnemyManager_HoldsEveryLivingEnemyAndReleasesThemAll) {
    std::vector<BasicEnemy*> spawned;
    // The remainder puts the enemies on ten points, x from 0 to 9, with 20 on each, so sharing a
    // position must not lose any of them.
    for (int i = 0; i < 200; ++i)
        spawned.push_back(&Spawn("enemies/blob", 2.f, {static_cast<float>(i % 10), 0.f}));
    EXPECT_EQ(manager->ActiveEnemies().size(), 200u);
    for (BasicEnemy* enemy : spawned)
        EXPECT_EQ(enemy->Object().Parent(), &manager->Object()) << "made under the manager";

    manager->ReleaseAllEnemies();
    EXPECT_TRUE(manager->ActiveEnemies().empty());
    // The lookup has to be emptied with the list, or a collider waiting in the pool would still
    // lead to its enemy.
    EXPECT_EQ(lookup->Count(), 0u);
    EXPECT_EQ(Blobs().CountInactive(), 200);

    // The pool hands the same enemies out again, fully reset.
    BasicEnemy& again = Spawn("enemies/blob", 5.f, {3.f, 4.f});
    // Any of the 200 will do; the order in which the pool hands them out is left open.
    EXPECT_NE(std::find(spawned.begin(), spawned.end(), &again), spawned.end());
    EXPECT_EQ(again.CurrentHP(), 5.f);
    EXPECT_EQ(again.Transform().Position(), engine::Vector3(3.f, 4.f, 0.f));
    EXPECT_TRUE(IsAlive(again));
}

TEST_F(BasicEnemyTest, BasicEnemy_ASoftPooledEnemyStaysActiveAndSwitchesItsParts) {
    BasicEnemy& enemy = Spawn("enemies/soft_blob", 1.f);
    Listen(enemy);
    ASSERT_TRUE(enemy.UseSoftPooling());
    auto* body = enemy.Object().GetComponent<engine::SpriteRenderer>();
    auto* shadow = enemy.Object().FindChild("Shadow")->GetComponent<engine::SpriteRenderer>();

    enemy.TakeDamage(1.f, nullptr, false);
    Frames(30);
    // The soft kind adds a last entry, the despawn, which the plain blob's journal does not have
    // after its death.
    EXPECT_EQ(journal, (Strings{"damage 1->0 of 1", "health 0", "about to die", "death", "death static",
                                "pool despawned"}));
    // The object itself stays active, so it is hidden and taken out of play part by part: both
    // sprites, the collider and the body.
    EXPECT_TRUE(enemy.Object().ActiveSelf());
    EXPECT_FALSE(enemy.IsActive());
    EXPECT_FALSE(body->Enabled());
    EXPECT_FALSE(shadow->Enabled());
    EXPECT_FALSE(enemy.Collider()->Enabled());
    EXPECT_FALSE(enemy.Rigidbody()->Simulated());

    // A cleanup meets it again under the manager, but it waits in the pool once, quietly.
    journal.clear();
    manager->ReleaseAllEnemies();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ((*manager)[Kind("enemies/soft_blob").EnemyPrefab()].CountInactive(), 1);

    BasicEnemy& again = Spawn("enemies/blob", 2.f);
    EXPECT_NE(&again, &enemy); // another template's pool
    BasicEnemy& back = Spawn("enemies/soft_blob", 2.f);
    EXPECT_EQ(&back, &enemy);
    // The handlers added in the first life still report in the second, without another call to
    // Listen.
    EXPECT_EQ(journal, (Strings{"health 2", "spawn", "pool spawned"}));
    EXPECT_TRUE(body->Enabled() && shadow->Enabled() && enemy.Collider()->Enabled());
    EXPECT_TRUE(enemy.Rigidbody()->Simulated());
    EXPECT_TRUE(IsAlive(enemy));
    EXPECT_EQ(lookup->TryGetValue(*enemy.Collider()), &enemy);
}

TEST_F(BasicEnemyTest, BasicEnemy_SoftPoolingRestoresEachPartAsItWasFirstFound) {
    // A plain template whose kind asks for soft pooling; its shadow is hidden when first seen.
    BasicEnemy& enemy = engine::Instantiate(Named("enemies/blob"));
    // The hidden sprite is added before the first reset, so that it is already there, switched
    // off, when the enemy's parts are first found.
    auto& hidden = Object("Shadow", &enemy.Object()).AddComponent<engine::SpriteRenderer>();
    hidden.SetEnabled(false);
    enemy.ResetProperties(&Kind("enemies/soft_kind"), 3.f);
    ASSERT_TRUE(enemy.UseSoftPooling());

    // Switching on restores what was recorded instead of enabling everything, so the body's sprite
    // comes back and the hidden one stays off.
    enemy.SetIsActive(false);
    enemy.SetIsActive(true);
    // Soft pooling sticks: a later reset with a kind that does not ask for it leaves it on.
    enemy.ResetProperties(&Kind("enemies/blob"), 3.f); // never switched off again
    EXPECT_TRUE(enemy.UseSoftPooling());
    EXPECT_FALSE(hidden.Enabled());
    EXPECT_TRUE(enemy.Object().GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_TRUE(enemy.Enabled());
}

TEST_F(BasicEnemyTest, BasicEnemy_WithoutManagerOrLookupItStillFightsAndDies) {
    engine::Destroy(manager->Object());
    engine::Destroy(lookup->Object());
    // The destruction takes effect with the frame, so the instance is read only after it.
    Frame();
    ASSERT_EQ(EnemyManager::Instance(), nullptr);

    // Spawn would go through the destroyed manager, so the enemy is instantiated and reset by
    // hand.
    BasicEnemy& enemy = engine::Instantiate(Named("enemies/blob"));
    enemy.ResetProperties(&Kind("enemies/blob"), 2.f);
    Listen(enemy);
    enemy.TakeDamage(2.f, nullptr, false);
    Frames(30);
    EXPECT_EQ(journal, (Strings{"damage 2->0 of 2", "health 0", "about to die", "death", "death static"}));
    EXPECT_TRUE(enemy.Object().ActiveSelf()); // no pool to go back to
}

TEST_F(BasicEnemyTest, BasicEnemy_ADeathOutsideARunCountsForNoRoom) {
    // A run manager that has run nothing, no biome to choose from, and the room's progress bar:
    // the kill is counted, and the bar has no room requirement to measure it against.
    auto& run = Object("Run").AddComponent<game::flow::RunManager>();
    Object("Progress").AddComponent<game::ui::LevelProgressionBar>();
    Frame();
    BasicEnemy& enemy = Spawn("enemies/blob", 2.f);
    Listen(enemy);
    enemy.TakeDamage(2.f, nullptr, false);
    Frames(30);
    EXPECT_EQ(journal, (Strings{"damage 2->0 of 2", "health 0", "about to die", "death", "death static"}));
    // The score equals the value of one blob, so the kill was counted exactly once although no
    // round is running.
    EXPECT_EQ(run.currentKillScore(), Kind("enemies/blob").killScoreValue);
    EXPECT_FALSE(run.RoundInProgress());
}

TEST_F(BasicEnemyTest, EnemyManager_TheFirstManagerStaysTheInstance) {
    engine::SceneObject& other = Object("More enemies");
    // A Ref can still be asked whether its component lives after the frame has removed it; a plain
    // reference would dangle.
    const engine::Ref<EnemyManager> later(other.AddComponent<EnemyManager>());
    Frame();
    EXPECT_EQ(EnemyManager::Instance(), manager);
    EXPECT_FALSE(later.IsAlive());
    // Only the surplus component goes. The object that carried it is left alone, since it may hold
    // other things.
    EXPECT_FALSE(other.IsDestroyRequested());
    BasicEnemy& enemy = Spawn("enemies/blob", 2.f);
    EXPECT_TRUE(IsAlive(enemy));
}

TEST_F(BasicEnemyTest, EnemyManager_PicksTheHealthiestEnemyInRangeAndTheNearerOnATie) {
    using game::combat::EnemyManagerExtensions::TryGetHighestHealthEnemyInRange;
    BasicEnemy& far = Spawn("enemies/blob", 9.f, {4.f, 0.f});
    BasicEnemy& near = Spawn("enemies/blob", 9.f, {0.f, 2.f});
    BasicEnemy& weak = Spawn("enemies/blob", 3.f, {1.f, 0.f});
    BasicEnemy& outside = Spawn("enemies/blob", 50.f, {6.f, 0.f});
    (void)far;
    (void)outside;

    // Within 5 units lie health 9 at distances 4 and 2 and health 3 at distance 1; the 50 at
    // distance 6 is out. The tie goes to distance 2, although the farther enemy was spawned first.
    EXPECT_EQ(TryGetHighestHealthEnemyInRange(manager, {0.f, 0.f}, 5.f), &near);
    EXPECT_EQ(TryGetHighestHealthEnemyInRange(manager, {0.f, 0.f}, 1.f), &weak); // exactly at the limit
    EXPECT_EQ(TryGetHighestHealthEnemyInRange(manager, {0.f, 0.f}, 0.5f), nullptr);
    EXPECT_EQ(TryGetHighestHealthEnemyInRange(nullptr, {0.f, 0.f}, 5.f), nullptr);
    // No frame is needed, because a lethal hit takes the enemy off the active list at once and
    // leaves the other 9 as the best.
    near.TakeDamage(100.f, nullptr, false);
    EXPECT_EQ(TryGetHighestHealthEnemyInRange(manager, {0.f, 0.f}, 5.f), &far);
}

} // namespace
