/*
 * Follows a hit on an enemy through what the player sees: damage number, flinch, health bar, death
 * visuals and movement. Most tests spawn an enemy, damage it, step frames to a chosen moment of
 * the death and then read the scene objects. Later spawns are expected to reuse the pooled enemy,
 * so references taken in its first life also show whether the next life starts with everything
 * restored.
 */
#include <string>
#include <vector>

#include "feedback_fixture.h"

#include <engine/animation/animator.h>
#include <engine/feedback/tween_steps.h>
#include <engine/render/sprite_renderer.h>
#include <engine/ui/graphics/text.h>
#include <game/combat/enemies/enemy_movement.h>
#include <game/combat/player/player_manager.h>
#include <game/effects/damage_taken_feedback.h>
#include <game/ui/hud/enemy_health_bar.h>
#include <game/ui/numbers/damage_number.h>

namespace {

using game::combat::BasicEnemy;
using game::ui::DamageNumber;
using game::ui::EnemyHealthBar;
using Strings = std::vector<std::string>;

class DamageFeedbackTest : public feedback_test::FeedbackTest {
protected:
    // The base constructor has loaded the content library by the time these initialisers run,
    // which Make needs to find its templates.
    DamageFeedbackTest()
        : numbers(Make("ui/numbers"))
        , bars(Make("ui/health_bars")) {}

    /// The labels of the damage numbers on screen.
    Strings ShownNumbers() const {
        // Labels keep the order in which the children are found, and the tests compare them in
        // that order.
        Strings shown;
        for (const DamageNumber* number : ActiveBelow<DamageNumber>(numbers))
            shown.push_back(number->Label()->ShownText());
        return shown;
    }
    std::vector<EnemyHealthBar*> Bars() const { return ActiveBelow<EnemyHealthBar>(bars); }

    // The child is dereferenced unchecked, so every enemy template used with these helpers needs
    // the same child names.
    static engine::SceneObject& Visuals(const BasicEnemy& enemy) {
        return *enemy.Object().FindChild("Visuals");
    }
    static engine::SpriteRenderer& Sprite(const BasicEnemy& enemy) {
        return *enemy.Object().FindChild("Visuals/Sprite")->GetComponent<engine::SpriteRenderer>();
    }
    static engine::Animator& Animator(const BasicEnemy& enemy) {
        return *enemy.Object().FindChild("Visuals/Sprite")->GetComponent<engine::Animator>();
    }
    static game::effects::DamageTakenFeedback& Flinch(const BasicEnemy& enemy) {
        return *Visuals(enemy).GetComponent<game::effects::DamageTakenFeedback>();
    }

    engine::SceneObject& numbers;
    engine::SceneObject& bars;
};

TEST_F(DamageFeedbackTest, ALethalHit_ShowsTheRequestedAmountWithoutFlinchOrBar) {
    BasicEnemy& enemy = Spawn("slime", 2.f, {3.f, 4.f});
    // A hit of 7 on 2 health kills at once, so nothing is left for a bar to show.
    enemy.TakeDamage(7.f, nullptr, false);

    EXPECT_FALSE(Flinch(enemy).IsPlaying());
    EXPECT_EQ(ShownNumbers(), Strings{"7"}) << "the amount asked for, not the 2 health lost";
    const std::vector<DamageNumber*> shown = ActiveBelow<DamageNumber>(numbers);
    ASSERT_EQ(shown.size(), 1u);
    // The enemy stands at (3, 4), so the number appears one unit above it.
    EXPECT_EQ(shown[0]->Transform().Position(), (engine::Vector3{3.f, 5.f, 0.f})) << "the authored offset";
    EXPECT_TRUE(Bars().empty());
}

TEST_F(DamageFeedbackTest, TheFirstHitThatLeavesHealth_FlinchesAndTakesOneBarWhenOneIsFree) {
    BasicEnemy& enemy = Spawn("slime", 10.f);
    auto& pool = *bars.GetComponent<game::ui::EnemyHealthBarPool>();
    // With the pool disabled the first hit finds no bar, which sets up the retry below.
    pool.SetEnabled(false);

    enemy.TakeDamage(3.f, nullptr, true);
    EXPECT_TRUE(Flinch(enemy).IsPlaying());
    EXPECT_TRUE(Bars().empty()) << "no bar to be had";
    const std::vector<DamageNumber*> crit = ActiveBelow<DamageNumber>(numbers);
    ASSERT_EQ(crit.size(), 1u);
    EXPECT_EQ(crit[0]->Label()->GetColor(), game::ui::DamageNumberSpawner::DefaultCritColor);

    pool.SetEnabled(true);
    enemy.TakeDamage(2.9f, nullptr, false);
    // Health goes 10, 7, 4.1, 3.1, so none of the three hits is lethal and each may ask for a bar.
    enemy.TakeDamage(1.f, nullptr, false);
    EXPECT_EQ(ShownNumbers(), (Strings{"3", "2", "1"})) << "whole numbers, cut toward zero";
    const std::vector<EnemyHealthBar*> taken = Bars();
    ASSERT_EQ(taken.size(), 1u) << "the next hit asks again, and only once";
    EXPECT_EQ(taken[0]->View(), &enemy);
}

TEST_F(DamageFeedbackTest, DeathVisuals_HideAfterBothDeathPlayersAndShowAgainAtTheNextSpawn) {
    BasicEnemy& enemy = Spawn("slime", 10.f);
    engine::SpriteRenderer& sprite = Sprite(enemy);
    const auto& death = *enemy.Object().FindChild("Visuals/Death")->GetComponent<engine::FeedbackPlayer>();
    // A cast to a reference throws if the first step is of another type, so the test fails instead
    // of reading a wrong object.
    EXPECT_EQ(dynamic_cast<const engine::OpacityStep&>(death.Steps().At(0)).target.TryGet(), &sprite)
        << "a step without a sprite is given the visuals' own";

    // Leaves 7 health and starts the flinch, so the lethal hit arrives with no frame in between
    // and the death begins on top of it.
    enemy.TakeDamage(3.f, nullptr, false);
    enemy.TakeDamage(20.f, nullptr, false);
    // The hide waits for the longer player (0.6 s) and the extra 0.1 s.
    Frames(39);
    EXPECT_TRUE(sprite.Enabled());
    Frames(6);
    // The two checks bracket the hide: 39 frames fall short of 0.7 s and 45 lie past it.
    EXPECT_FALSE(sprite.Enabled());
    EXPECT_EQ(Visuals(enemy).Transform().LocalScale(), (engine::Vector3{1.5f, 0.5f, 1.f}))
        << "the dying squash";

    Frames(20); // dead and back in the pool
    ASSERT_FALSE(enemy.Object().ActiveSelf());
    BasicEnemy& again = Spawn("slime", 10.f);
    ASSERT_EQ(&again, &enemy);
    // A pooled object keeps whatever the death tweens left on it, so sprite, opacity, scale and
    // position must each be reset for the new life.
    EXPECT_TRUE(sprite.Enabled());
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 1.f);
    EXPECT_EQ(Visuals(enemy).Transform().LocalScale(), engine::Vector3(1.f));
    EXPECT_EQ(Visuals(enemy).Transform().LocalPosition(), engine::Vector3(0.f));
}

TEST_F(DamageFeedbackTest, ASoftPooledEnemyReusedBeforeItsHide_StaysVisibleForItsNewLife) {
    // Soft pooling leaves the object active, so a hide still pending from the last life could
    // strike the new one.
    BasicEnemy& enemy = Spawn("soft_slime", 10.f);
    ASSERT_TRUE(enemy.UseSoftPooling());
    enemy.TakeDamage(20.f, nullptr, false);
    Frames(24); // dead after 0.3 s and waiting in its pool, its object still active
    ASSERT_FALSE(enemy.IsActive());
    ASSERT_TRUE(enemy.Object().ActiveSelf());

    BasicEnemy& again = Spawn("soft_slime", 10.f);
    ASSERT_EQ(&again, &enemy);
    // Together with the 24 frames above this makes 54 since the lethal hit, while the new life is
    // only 30 frames old.
    Frames(30); // past the 0.7 s at which the last life's visuals were to hide
    EXPECT_TRUE(Sprite(enemy).Enabled());
}

TEST_F(DamageFeedbackTest, ADyingEnemy_TakesTheDyingPoseAndSlidesAwayFromTheCook) {
    Object("Cook").AddComponent<game::combat::PlayerManager>();
    BasicEnemy& enemy = Spawn("slime", 10.f, {3.f, 4.f});
    Frame();
    ASSERT_TRUE(Animator(enemy).IsInState("walk"));

    enemy.TakeDamage(20.f, nullptr, false);
    Frames(15); // the slide takes 0.2 s
    EXPECT_TRUE(Animator(enemy).IsInState("dying"));
    const engine::Vector3 at = enemy.Transform().Position();
    // From (3, 4) to (6, 8) is 5 units further along the line from the origin, so the direction is
    // kept.
    EXPECT_NEAR(at.x, 6.f, 1e-4f);
    EXPECT_NEAR(at.y, 8.f, 1e-4f);

    // After 65 frames in all the enemy is back in its pool, and the spawn below is expected to
    // hand out the same one, whose animator is then read.
    Frames(50);
    Spawn("slime", 10.f);
    EXPECT_TRUE(Animator(enemy).IsInState("walk"));
}

TEST_F(DamageFeedbackTest, ACleanupDuringTheDeath_PutsTheVisualsBackAtOnce) {
    BasicEnemy& enemy = Spawn("slime", 10.f);
    enemy.TakeDamage(20.f, nullptr, false);
    Frames(45); // squashed and hidden, the death still pending

    manager->ReleaseAllEnemies();
    // No frame runs between the release and these checks, so the visuals must be restored by the
    // release itself, not by a later update or the next spawn.
    EXPECT_FALSE(enemy.Object().ActiveSelf());
    EXPECT_TRUE(Sprite(enemy).Enabled());
    EXPECT_EQ(Visuals(enemy).Transform().LocalScale(), engine::Vector3(1.f));
}

TEST_F(DamageFeedbackTest, DisableOnDeath_StopsTheMovementWhenDeathBeginsAndRestoresItAtTheNextLife) {
    BasicEnemy& enemy = Spawn("slime", 10.f);
    auto& movement = *enemy.GetComponent<game::combat::EnemyMovement>();
    ASSERT_TRUE(movement.Enabled());
    enemy.TakeDamage(20.f, nullptr, false);
    // Checked without stepping a frame: the movement has to stop within the TakeDamage call.
    EXPECT_FALSE(movement.Enabled());

    Frames(65);
    Spawn("slime", 10.f);
    EXPECT_TRUE(movement.Enabled());
}

} // namespace
