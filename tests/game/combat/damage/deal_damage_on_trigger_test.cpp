/*
 * Checks the components that hurt whatever touches their trigger: how often a contact hits, whom
 * it may hit, how much damage it does and which way it pushes. Some tests step frames and let
 * physics find the contact; the others call TryDealDamage, GetDamage or GetKnockbackDirection
 * directly, so no physics step is involved. The fixture creates the collider lookup first, because
 * targets register when they are enabled. A shared counter follows the hazard's own event and is
 * compared with the health the target lost.
 */
#include <vector>

#include "../weapons/weapons_fixture.h"
#include <gtest/gtest.h>
#include <support/world_fixture.h>

#include <engine/physics/shape_colliders.h>
#include <engine/scene/scene_object.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/damage/deal_damage_on_trigger.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/room/boss_chest_drop_feedback.h>

namespace {

using game::combat::DamageableMono;
using game::combat::DealDamageOnTrigger;
using game::combat::DealDamageOnTriggerEnter;
using game::combat::DealDamageOnTriggerStay;
using game::combat::IDamageable;
using Mode = DealDamageOnTrigger::KnockbackDirectionMode;

// This is the number of the layer, not a mask; the hazard's mask is built from it as 1u << 2,
// which is 4.
constexpr int ENEMY_LAYER = 2;

class DealDamageOnTriggerTest : public testing_support::WorldTest {
protected:
    DealDamageOnTriggerTest() { Object("Lookup").AddComponent<game::combat::ColliderDamageableLookup>(); }

    /// A 50-health target on the enemies' layer whose main collider is its own box.
    DamageableMono& Target(engine::Vector2 position, int layer = ENEMY_LAYER) {
        engine::SceneObject& object = Object("Target");
        object.SetActive(false);
        object.SetLayer(layer);
        object.Transform().SetPosition(engine::Vector3(position, 0.f));
        // No maximum is set, so the 50 health is the component's own default, and the numbers
        // expected below rest on it.
        DamageableMono& target = object.AddComponent<DamageableMono>();
        target.SetMainCollider(&object.AddComponent<engine::BoxCollider>());
        object.SetActive(true);
        return target;
    }

    /// A trigger of size 2 at the origin that hurts the enemies' layer for 5.
    template <class T>
    T& Hazard() {
        engine::SceneObject& object = Object("Hazard");
        object.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        T& hazard = object.AddComponent<T>();
        // The hazard is already active at this point; its fields still count for the first contact
        // because they are set before the test steps a frame.
        hazard.damageableLayers = 1u << ENEMY_LAYER;
        hazard.enemyDamage = 5.f;
        // Counts hits, not lost health: a hit that deals nothing raises this event too.
        hazard.DamageDealt().Add(object, [this](IDamageable&) { ++dealt; });
        return hazard;
    }

    int dealt = 0;
};

TEST_F(DealDamageOnTriggerTest, DealDamageOnTrigger_AnEnterHitsOnceAContact) {
    DamageableMono& target = Target({0.f, 0.f});
    Hazard<DealDamageOnTriggerEnter>();
    // The two boxes overlap for all 30 frames, yet health drops only once, from 50 to 45.
    Frames(30);
    EXPECT_EQ(target.CurrentHP(), 45.f);
    EXPECT_EQ(dealt, 1);
}

TEST_F(DealDamageOnTriggerTest, DealDamageOnTrigger_AStayHitsOnEveryPhysicsStepOfAContact) {
    DamageableMono& target = Target({0.f, 0.f});
    // Lowered from 5 to 1 so that the target survives the whole test; at 5 a hit its 50 health
    // would be gone after ten steps.
    Hazard<DealDamageOnTriggerStay>().enemyDamage = 1.f;
    // Lets the contact begin first. The counts are then taken as differences, so it does not
    // matter how many steps these frames held.
    Frames(3);
    const int before = dealt;
    const float health = target.CurrentHP();
    // Half a second at 0.02 seconds a step makes the 25 steps, and with them 25 hits of 1.
    Frames(30); // half a second: 25 physics steps
    EXPECT_EQ(dealt - before, 25);
    EXPECT_EQ(target.CurrentHP(), health - 25.f);
}

TEST_F(DealDamageOnTriggerTest, DealDamageOnTrigger_IgnoresOtherLayersAndThingsThatAreNotDamageable) {
    DealDamageOnTriggerEnter& hazard = Hazard<DealDamageOnTriggerEnter>();
    // It can be damaged and is registered, but layer 7 is not in the hazard's mask.
    DamageableMono& elsewhere = Target({0.f, 0.f}, 7);
    engine::Collider& wall = Object("Wall").AddComponent<engine::BoxCollider>();
    // The wall has the right layer but no damageable behind its collider, so the layer cannot be
    // the reason for the refusal.
    wall.Object().SetLayer(ENEMY_LAYER);

    EXPECT_FALSE(hazard.TryDealDamage(*elsewhere.MainCollider()));
    EXPECT_FALSE(hazard.TryDealDamage(wall));
    hazard.SetEnabled(false);
    // This target would pass on layer and lookup; it is refused because the hazard is disabled.
    EXPECT_FALSE(hazard.TryDealDamage(*Target({3.f, 0.f}).MainCollider()));
    EXPECT_EQ(elsewhere.CurrentHP(), 50.f);
    EXPECT_EQ(dealt, 0);
}

TEST_F(DealDamageOnTriggerTest, DealDamageOnTrigger_TheBossChestNeverTakesContactDamage) {
    DealDamageOnTriggerEnter& hazard = Hazard<DealDamageOnTriggerEnter>();
    engine::SceneObject& boss = Object("Boss");
    boss.Transform().SetPosition({5.f, 0.f, 0.f});
    // The component that marks the boss chest sits on the parent, not on the damageable, so it
    // must be found from the child's collider upwards.
    boss.AddComponent<game::dungeon::BossChestDropFeedback>();
    DamageableMono& chest = Target({5.f, 0.f});
    chest.Object().SetParent(&boss);

    // Starts out pointing at the chest, so the null check below proves that a refused hit clears
    // the result instead of leaving the old value.
    IDamageable* hit = &chest;
    EXPECT_FALSE(hazard.TryDealDamage(*chest.MainCollider(), hit));
    EXPECT_EQ(hit, nullptr);
    EXPECT_EQ(chest.CurrentHP(), 50.f);
    EXPECT_EQ(dealt, 0);
}

TEST_F(DealDamageOnTriggerTest, DealDamageOnTrigger_AnOverrideBelowZeroDealsNothingButStillCountsAsAHit) {
    DealDamageOnTriggerEnter& hazard = Hazard<DealDamageOnTriggerEnter>();
    DamageableMono& target = Target({3.f, 0.f});
    int changes = 0;
    target.DamageTaken().Add(target, [&changes](const game::combat::DamageTakenEvent&) { ++changes; });

    // The negative override reaches no health: the target ignores amounts that are not positive
    // and raises no event. The call still returns true, names the target and counts as a hit.
    hazard.SetEnemyDamageOverride(-5.f);
    IDamageable* hit = nullptr;
    EXPECT_TRUE(hazard.TryDealDamage(*target.MainCollider(), hit));
    EXPECT_EQ(hit, &target);
    EXPECT_EQ(target.CurrentHP(), 50.f);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(dealt, 1);

    hazard.SetEnemyDamageOverride(8.f);
    hazard.TryDealDamage(*target.MainCollider());
    hazard.ClearEnemyDamageOverride();
    // With the override cleared, the hazard's 5 applies again: 50 - 8 - 5 = 37.
    hazard.TryDealDamage(*target.MainCollider());
    EXPECT_EQ(target.CurrentHP(), 37.f);
}

TEST_F(DealDamageOnTriggerTest, DealDamageOnTrigger_ThePlayersColliderTakesThePlayerDamage) {
    DealDamageOnTriggerEnter& hazard = Hazard<DealDamageOnTriggerEnter>();
    // Differs from the 5 for enemies, so the number returned tells which of the two was chosen.
    hazard.playerDamage = 1.f;
    engine::SceneObject& cook = Object("Cook");
    auto& player = cook.AddComponent<game::combat::PlayerManager>();
    engine::Collider& body = cook.AddComponent<engine::CircleCollider>();
    DamageableMono& chest = Target({3.f, 0.f});

    struct Case {
        const char* name;
        bool cookHasCollider;
        const IDamageable* target;
        // The collider the contact came through, or null when there is none.
        const engine::Collider* hit;
        float damage;
    };
    // A damageable reached through the player's own collider is the player; no collider at all
    // is nobody's, not even that of a cook who has none.
    for (const Case& c : {Case{"the cook itself", true, &player, nullptr, 1.f},
                          Case{"through the cook's collider", true, &chest, &body, 1.f},
                          Case{"through its own collider", true, &chest, chest.MainCollider(), 5.f},
                          Case{"without a collider", true, &chest, nullptr, 5.f},
                          Case{"without a collider, the cook without one", false, &chest, nullptr, 5.f},
                          Case{"the cook without a collider", false, &player, nullptr, 1.f}}) {
        // In the fifth case the cook's collider and the hit collider are both null. Comparing the
        // two pointers alone would call them equal and give 1 instead of 5.
        player.SetCollider(c.cookHasCollider ? &body : nullptr);
        EXPECT_EQ(hazard.GetDamage(*c.target, c.hit), c.damage) << c.name;
    }
}

TEST_F(DealDamageOnTriggerTest, DealDamageOnTrigger_KnockbackDirections) {
    DealDamageOnTriggerEnter& hazard = Hazard<DealDamageOnTriggerEnter>();
    struct Case {
        Mode mode;
        engine::Vector2 target;
        engine::Vector2 direction;
    };
    // The hazard sits unrotated at the origin, facing along the x axis, so the perpendicular
    // directions are straight up and down. A target at y = -1 is pushed down, one at y = 3 up even
    // though it is behind, and one exactly on the axis goes up. AwayFromSource returns the plain
    // offset, (3, 4) and not a unit vector, and falls back to (1, 0) when both positions are the
    // same.
    for (const Case& c : {Case{Mode::PerpendicularToSourceForwardNearestSide, {2.f, -1.f}, {0.f, -1.f}},
                          Case{Mode::PerpendicularToSourceForwardNearestSide, {2.f, 0.f}, {0.f, 1.f}},
                          Case{Mode::PerpendicularToSourceForwardNearestSide, {-2.f, 3.f}, {0.f, 1.f}},
                          Case{Mode::AwayFromSource, {3.f, 4.f}, {3.f, 4.f}},
                          Case{Mode::AwayFromSource, {0.f, 0.f}, {1.f, 0.f}}}) {
        hazard.knockbackDirectionMode = c.mode;
        engine::SceneObject& where = Object("Where");
        where.Transform().SetPosition(engine::Vector3(c.target, 0.f));
        const engine::Vector2 direction = hazard.GetKnockbackDirection(where.Transform());
        EXPECT_FLOAT_EQ(direction.x, c.direction.x) << c.target.x << ", " << c.target.y;
        EXPECT_FLOAT_EQ(direction.y, c.direction.y) << c.target.x << ", " << c.target.y;
    }
}

} // namespace

namespace {

// Takes its world from the weapons tests because the push needs a monster with a rigidbody, which
// the plain targets above do not have.
class ContactKnockbackTest : public weapons_test::WeaponsTest {};

TEST_F(ContactKnockbackTest, DealDamageOnTrigger_PushesAMonsterAwayAndSkipsWhenSwitchedOff) {
    game::combat::BasicEnemy& slime = Slime({3.f, 4.f});
    engine::SceneObject& object = Object("Hazard");
    auto& hazard = object.AddComponent<DealDamageOnTriggerEnter>();
    hazard.damageableLayers = 1u << ENEMY_LAYER;
    hazard.knockbackAmount = 10.f;

    ASSERT_TRUE(hazard.TryDealDamage(*slime.MainCollider()));
    EXPECT_EQ(slime.CurrentHP(), 29.f);
    // The slime is at (3, 4), 5 away from the hazard. The offset is brought to length 1, (0.6,
    // 0.8), and times the knockback of 10 gives (6, 8); the tolerance covers the rounding.
    EXPECT_NEAR(slime.Rigidbody()->Velocity().x, 6.f, 1e-5f);
    EXPECT_NEAR(slime.Rigidbody()->Velocity().y, 8.f, 1e-5f);

    // Stops the slime first, so any speed after the second hit could only come from that hit.
    slime.Rigidbody()->SetVelocity(engine::Vector2(0.f));
    hazard.applyKnockback = false;
    hazard.TryDealDamage(*slime.MainCollider());
    EXPECT_EQ(slime.Rigidbody()->Velocity(), engine::Vector2(0.f));
}

} // namespace
