// The combat buffs on a small cook (fixtures/buffs): the adrenaline boost on
// the run clock, the golden slime's boosts from bags, and the rewards the stat
// events grant. The base stats switch every reward on with an amount of its
// own (see base_stats.yaml).
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../../flow/run_fixture.h"
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/game_content.h>
#include <support/stat_setter.h>
#include <support/world_fixture.h>

#include <engine/content/instantiate.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/graphics/text.h>
#include <game/combat/buffs/adrenaline_boost_manager.h>
#include <game/combat/buffs/gameplay_stat_event_manager.h>
#include <game/combat/buffs/golden_slime_boosts_manager.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/player/player_health_manager.h>
#include <game/combat/player/player_manager.h>
#include <game/combat/player/player_movement.h>
#include <game/combat/weapons/adrenaline_factors.h>
#include <game/combat/weapons/rolling_pin_thrower.h>
#include <game/combat/weapons/spinning_staff_cooldown_manager.h>
#include <game/combat/weapons/stats_extensions.h>
#include <game/dungeon/pickups/resource_bag.h>
#include <game/flow/run_manager.h>
#include <game/flow/run_time.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/ui/hud/run_buff_hud_view.h>
#include <game/ui/numbers/buff_number.h>

namespace {

using game::combat::AdrenalineBoostManager;
using game::combat::GameplayStatEventManager;
using game::combat::GoldenSlimeBoostsManager;
using game::combat::IKillable;
using game::combat::StateChangedEvent;
namespace Factors = game::combat::AdrenalineFactors;

/// The staff's cooldown progress as told.
std::vector<float> cuts;
/// What the adrenaline manager told, in order.
std::vector<std::pair<bool, float>> told;

// The lists told and cuts stand outside the fixture because the event handlers are lambdas without
// captures, turned into plain function pointers by the leading plus, and so cannot reach its
// members. They keep their contents from one test to the next unless cleared.
class BuffsTest : public testing_support::WorldTest {
protected:
    BuffsTest() {
        told.clear();
        // The library must be loaded before the first Spawn, which looks templates up in it.
        library = &game_testing::LoadGameContent(world, "tests/game/combat/buffs/fixtures/buffs");
        engine::SceneObject& managers = Spawn("managers");
        stats = managers.GetComponent<game::flow::PlayerStatsManager>();
        run = managers.GetComponent<game::flow::RunManager>();
        // A run as the run buffs see it, with the hunger timer standing still so that it shows
        // only what the rewards add, in a room whose kills open nothing more.
        game::flow::RunManagerProbe::SetRoundInProgress(*run, true);
        game::flow::RunManagerProbe::SetExitingDungeon(*run, true);
        game::flow::RunManagerProbe::FillLevelProgress(*run);
        // Added before there is a cook, so a boost that starts with the cook's first room is
        // recorded too. Tests clear the list just before the step they measure.
        AdrenalineBoostManager::OnStateChanged.Add(+[](const StateChangedEvent& change) {
            told.emplace_back(change.IsActive, change.RemainingTime);
        });
    }

    engine::SceneObject& Spawn(std::string_view name) {
        const engine::Template* found = library->FindTemplate(name);
        // Throwing names the missing template, where going on would dereference a null pointer.
        if (!found) throw std::runtime_error("The buffs fixture has no template " + std::string(name) + ".");
        return engine::Instantiate(*found);
    }

    /// The cook, started; its stat events ran their room start once.
    game::combat::PlayerManager& SpawnCook() {
        cook = Spawn("cook").GetComponent<game::combat::PlayerManager>();
        // This frame runs the first room start, which reads the stats. A stat that should affect
        // it must be set before SpawnCook is called.
        Frame();
        return *cook;
    }
    // This and the two getters below dereference the cook, so they need SpawnCook first.
    AdrenalineBoostManager& Adrenaline() const { return *cook->AdrenalineBoostManager(); }
    GameplayStatEventManager& Events() const { return *cook->GameplayStatEventManager(); }
    GoldenSlimeBoostsManager& Slime() const { return *cook->GetComponent<GoldenSlimeBoostsManager>(); }

    void SetStat(const char* path, double value) { testing_support::SetStat(*stats, path, value); }
    /// The texts of the popups on show, sorted.
    static std::vector<std::string> ShownPopups(const engine::SceneObject& popups) {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < popups.ChildCount(); ++i) {
            const engine::SceneObject& child = popups.Child(i);
            // Inactive children are left out, so a number that has been hidden does not count as
            // being on show.
            if (const auto* number = child.GetComponent<game::ui::BuffNumber>(); number && child.ActiveSelf())
                texts.push_back(number->Label()->ShownText());
        }
        // Sorting makes the comparison independent of the order of the children.
        std::ranges::sort(texts);
        return texts;
    }
    /// The base-damage run buff granted so far (the base damage is 10).
    std::int32_t DamageBuff() const { return stats->Stats().weapon.baseDamage - 10; }

    engine::ContentLibrary* library = nullptr;
    game::flow::PlayerStatsManager* stats = nullptr;
    game::flow::RunManager* run = nullptr;
    // Null until SpawnCook. It is not reset when a test destroys the cook, so those tests stop
    // using it from then on.
    game::combat::PlayerManager* cook = nullptr;
};

// ---- Adrenaline ------------------------------------------------------------------------------

TEST_F(BuffsTest, Activate_SetsTheTimeLeftRatherThanAddingToIt) {
    SpawnCook();
    struct Case {
        float left, duration, expected;
    };
    // A new boost replaces the time left, even with less: 2 then 5 gives 5 and not 7, and 4 then 1
    // gives 1. A duration of zero or below is ignored, so the 3 seconds stay and nothing is told.
    for (const Case& c :
         {Case{2.f, 5.f, 5.f}, Case{4.f, 1.f, 1.f}, Case{3.f, 0.f, 3.f}, Case{3.f, -1.f, 3.f}}) {
        Adrenaline().Activate(c.left);
        told.clear();
        Adrenaline().Activate(c.duration);
        EXPECT_FLOAT_EQ(Adrenaline().RemainingTime(), c.expected) << c.left << " then " << c.duration;
        EXPECT_TRUE(Adrenaline().IsActive());
        EXPECT_EQ(told.size(), c.duration > 0.f ? 1u : 0u) << "only a real boost is told";
    }
    EXPECT_EQ(told, (std::vector<std::pair<bool, float>>{}));
}

TEST_F(BuffsTest, Adrenaline_RunsDownOnTheRunClockAndEndsOnce) {
    SpawnCook();
    Adrenaline().Activate(1.f);
    told.clear();
    Frames(30); // half a second
    // The tolerance is a little more than one frame of 1/60 second, so it does not matter whether
    // the first frame already counts.
    EXPECT_NEAR(Adrenaline().RemainingTime(), 0.5f, 0.021f);

    game::flow::RunTime::SetTimeScale(0.f); // between rooms
    Frames(120);
    EXPECT_NEAR(Adrenaline().RemainingTime(), 0.5f, 0.021f) << "frozen with the run clock";
    EXPECT_TRUE(Adrenaline().IsActive());

    game::flow::RunTime::SetTimeScale(1.f);
    // Forty frames are about 0.67 seconds, more than the half second left. The end is told once,
    // with a time of 0, and the ten further frames must not tell it again.
    Frames(40);
    EXPECT_FALSE(Adrenaline().IsActive());
    EXPECT_EQ(Adrenaline().RemainingTime(), 0.f);
    EXPECT_EQ(told, (std::vector<std::pair<bool, float>>{{false, 0.f}}));
    Frames(10);
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(BuffsTest, Adrenaline_EndsWhenARunStartsOrEndsAndOnlyWhenItRuns) {
    SpawnCook();
    Adrenaline().Deactivate();
    EXPECT_TRUE(told.empty()) << "nothing to end";
    // Either event must end a running boost. Each round starts a new one and clears the list, so
    // the single entry comes from the event just raised.
    for (auto* event : {&game::flow::RunManager::OnRunStarted, &game::flow::RunManager::OnRunEnded}) {
        Adrenaline().Activate(3.f);
        told.clear();
        event->Raise();
        EXPECT_FALSE(Adrenaline().IsActive());
        EXPECT_EQ(told, (std::vector<std::pair<bool, float>>{{false, 0.f}}));
    }
}

TEST_F(BuffsTest, AdrenalineFactors_AreTheStatsAtLeast1WhileActiveAnd1Otherwise) {
    const game::model::Weapon& weapon = stats->Stats().weapon;
    using game::combat::ProjectileType;
    namespace Formulas = game::combat::StatsExtensions;
    // Asked before the cook exists: the factors must answer 1 rather than need a manager.
    EXPECT_EQ(Factors::AttackSpeedMultiplier(), 1.f) << "no cook";
    EXPECT_EQ(Factors::DamageMultiplier(), 1.f) << "no cook";
    SpawnCook();
    EXPECT_EQ(Factors::AttackSpeedMultiplier(), 1.f);
    EXPECT_EQ(Factors::MovementSpeedMultiplier(), 1.f);
    EXPECT_EQ(Formulas::GetEffectiveDamage(weapon, ProjectileType::ThrowingKnife), 10);

    Adrenaline().Activate(5.f);
    EXPECT_EQ(Factors::AttackSpeedMultiplier(), 2.f);
    // A factor is the larger of its stat and 1, so a boost can only help.
    EXPECT_EQ(Factors::BaseAttackRangeMultiplier(), 1.f) << "a stat of 0.8 never slows";
    EXPECT_EQ(Factors::MovementSpeedMultiplier(), 1.5f);
    EXPECT_EQ(Factors::DamageMultiplier(), 3.f);
    // The base damage of 10 times the factor of 3.
    EXPECT_EQ(Formulas::GetEffectiveDamage(weapon, ProjectileType::ThrowingKnife), 30);
    EXPECT_FLOAT_EQ(cook->PlayerMovement()->GetEffectiveSpeed(), 6.f) << "4 x 1.5";
}

TEST_F(BuffsTest, Adrenaline_TheHudShowsItsSecondsEachFrameUntilItEnds) {
    SpawnCook();
    Adrenaline().Activate(2.f);
    // The display is created after the boost began and so missed its start event. It has to read
    // the running state for itself when it appears.
    engine::SceneObject& hud = Spawn("buff_hud");
    const game::ui::RunBuffHudView& view = *hud.FindChild("Column")->GetComponent<game::ui::RunBuffHudView>();
    const engine::Text& label =
        *hud.FindChild("Run Buffs/Adrenaline Buff Slot/Amount")->GetComponent<engine::Text>();
    EXPECT_TRUE(view.IsColumnShown()) << "a running boost is shown when the display comes";
    EXPECT_EQ(label.ShownText(), "2.0s");
    // The manager tells only starts and ends, not each frame's time, so the label must be
    // refreshed by reading the time left.
    Frames(30);
    EXPECT_EQ(label.ShownText(), "1.5s");
    Adrenaline().Activate(4.f);
    EXPECT_EQ(label.ShownText(), "4.0s");
    // About 4.2 seconds, just past the 4 second boost.
    Frames(250);
    EXPECT_FALSE(view.IsColumnShown());
}

// ---- Golden slime ----------------------------------------------------------------------------

TEST_F(BuffsTest, GoldenSlime_BagsOneToSevenGiveTheWorkedBoostsAndTheirPopups) {
    engine::SceneObject& popups = Spawn("buff_popups");
    SpawnCook();
    // Each bag gives 1 damage, and the sixth gives 5 more, so 5 becomes 11. The drop amount grows
    // by 1 at every third bag, at 3 and at 6.
    const std::int32_t damage[] = {1, 2, 3, 4, 5, 11, 12};
    const std::uint64_t drop[] = {0, 0, 1, 1, 1, 2, 2};
    // Each bag's popups: the damage gain, and the drop gain when there is one.
    const std::vector<std::vector<std::string>> shown = {{"+1"}, {"+1"},       {"+1", "+1"}, {"+1"},
                                                         {"+1"}, {"+1", "+6"}, {"+1"}};
    for (int bag = 0; bag < 7; ++bag) {
        Slime().GoldenSlimeSucked();
        EXPECT_EQ(ShownPopups(popups).size(), 1u) << "the first at once, bag " << bag + 1;
        // Twenty frames are about 333 ms, enough for the delayed second popup. Bag 6 then shows +6
        // for damage and +1 for drops, which sort as +1, +6.
        Frames(20); // past the second, 300 ms after the first
        EXPECT_EQ(Slime().damageBoost(), damage[bag]) << "bag " << bag + 1;
        EXPECT_EQ(Slime().ingredientDropBoostAmount(), drop[bag]) << "bag " << bag + 1;
        EXPECT_EQ(ShownPopups(popups), shown[bag]) << "bag " << bag + 1;
        // The popups must be gone before the next bag, or they would be counted among its own.
        Frames(70); // until they are gone
    }
    EXPECT_EQ(game::combat::StatsExtensions::GetEffectiveDamage(stats->Stats().weapon,
                                                                game::combat::ProjectileType::ThrowingKnife),
              22)
        << "the base damage of 10 and the boost of 12";
}

TEST_F(BuffsTest, GoldenSlime_WithoutGainsShowsNothingAndANegativeStatDropsNoExtra) {
    engine::SceneObject& popups = Spawn("buff_popups");
    SetStat("resourceBags.damageBoostPerBag", 0);
    SetStat("resourceBags.damageBoostPer6Bags", 0);
    SetStat("resourceBags.increaseIngredientDropRatePerXBags", -1);
    SpawnCook();
    // Six bags reach the per-six step as well, so a gain from either damage stat would show.
    for (int bag = 0; bag < 6; ++bag)
        Slime().GoldenSlimeSucked();
    // Half a second is longer than the 300 ms delay, so a late popup would be on show by now.
    Frames(30);
    EXPECT_EQ(Slime().ResourceBagsCollected(), 6);
    EXPECT_EQ(Slime().damageBoost(), 0);
    EXPECT_EQ(Slime().ingredientDropBoostAmount(), 0u) << "not wrapped round to a huge count";
    EXPECT_TRUE(ShownPopups(popups).empty());
}

TEST_F(BuffsTest, GoldenSlime_TheFirstManagerStaysAndGoesWithItsCook) {
    SpawnCook();
    GoldenSlimeBoostsManager& first = Slime();
    // One bag gives the first manager a boost of 1, so the plain damage of 10 at the end proves
    // that the boost went with the cook.
    first.GoldenSlimeSucked();
    engine::SceneObject& second = Object("Second");
    // The newcomer removes itself within a frame. The object it was added to stays, without the
    // component.
    second.AddComponent<GoldenSlimeBoostsManager>();
    Frame();
    EXPECT_EQ(GoldenSlimeBoostsManager::Instance(), &first);
    EXPECT_EQ(second.GetComponent<GoldenSlimeBoostsManager>(), nullptr);

    engine::Destroy(cook->Object());
    Frame();
    EXPECT_EQ(GoldenSlimeBoostsManager::Instance(), nullptr);
    EXPECT_EQ(game::combat::StatsExtensions::GetEffectiveDamage(stats->Stats().weapon,
                                                                game::combat::ProjectileType::ThrowingKnife),
              10)
        << "the boost ends with the run's cook";
}

// ---- Stat events -----------------------------------------------------------------------------

TEST_F(BuffsTest, StatEvents_ARoomStartBoostsOnlyWithAFlagAndADuration) {
    // Set before the cook is spawned, because the first room start happens inside SpawnCook.
    SetStat("adrenaline.adrenalineBoostOnRoomEntered", 1);
    SpawnCook();
    EXPECT_TRUE(Adrenaline().IsActive()) << "the cook's first room";
    EXPECT_NEAR(Adrenaline().RemainingTime(), 5.f, 0.021f);

    Adrenaline().Deactivate();
    // The flag stays on, so it is the zero duration alone that keeps this room start from
    // boosting.
    SetStat("adrenaline.adrenalineBoostDuration", 0.0);
    told.clear();
    game::flow::RunManager::OnLevelStarted.Raise();
    EXPECT_FALSE(Adrenaline().IsActive());
    EXPECT_TRUE(told.empty());
}

TEST_F(BuffsTest, StatEvents_AnOpenedDoorGrantsEveryRoomClearedReward) {
    SpawnCook();
    EXPECT_FALSE(Adrenaline().IsActive()) << "no boost on room entry";
    game::combat::PlayerHealthManager& hearts = *cook->PlayerHealthManager();
    // A negative amount takes hearts away, which leaves room for the healing reward to show.
    hearts.RestoreHealth(-3);
    run->remainingTime = 20.f;

    game::flow::RunManager::OnDoorOpened.Raise();
    EXPECT_TRUE(Adrenaline().IsActive());
    // The speed reward is added before the boost multiplies: 1.5 x (4 + 0.5) = 6.75. Multiplying
    // first would give 6.5.
    EXPECT_FLOAT_EQ(cook->PlayerMovement()->GetEffectiveSpeed(), 1.5f * (4.f + 0.5f));
    EXPECT_EQ(hearts.CurrentHealth(), 3);
    EXPECT_FLOAT_EQ(run->remainingTime, 30.f);
    EXPECT_EQ(DamageBuff(), 3);
}

TEST_F(BuffsTest, StatEvents_EveryKillAddsTimeButOnlyMonstersAddDamage) {
    SpawnCook();
    engine::SceneObject& chest = Spawn("chest");
    engine::SceneObject& monster = Spawn("monster");
    // Both kinds can be killed, but only the monster is a BasicEnemy, which is what the damage
    // reward goes by.
    IKillable& aChest = *chest.GetComponent<game::combat::DamageableMono>();
    IKillable& aMonster = *monster.GetComponent<game::combat::BasicEnemy>();
    struct Step {
        IKillable* killed;
        float time;        // 1 a kill, 4 more every 3rd
        std::int32_t buff; // 1 a monster, 20 more every 2nd monster
    };
    // Kill 3 adds 1 + 4 to the time, so 2 becomes 7, and kill 6 takes 9 to 14 in the same way. The
    // second monster adds 1 + 20 to the damage, so 1 becomes 22. Chests count towards every third
    // kill but not towards every second monster.
    const Step steps[] = {{&aChest, 1.f, 0},    {&aChest, 2.f, 0},  {&aMonster, 7.f, 1},
                          {&aMonster, 8.f, 22}, {&aChest, 9.f, 22}, {&aMonster, 14.f, 23}};
    for (const Step& step : steps) {
        // The event is raised directly, so nothing really dies and the same two objects can serve
        // for all six kills.
        IKillable::OnDeathStatic.Raise(*step.killed);
        EXPECT_FLOAT_EQ(run->remainingTime, step.time) << "kill " << Events().EnemiesKilled();
        EXPECT_EQ(DamageBuff(), step.buff) << "kill " << Events().EnemiesKilled();
    }
    EXPECT_EQ(Events().EnemiesKilled(), 6);
    EXPECT_EQ(Events().BasicEnemiesKilled(), 3);
}

TEST_F(BuffsTest, StatEvents_ABagBoostsAddsItsWholeSecondsGrantsDamageAndFeedsTheSlime) {
    SpawnCook();
    game::dungeon::ResourceBag::OnBagPickUpStatic.Raise();
    EXPECT_TRUE(Adrenaline().IsActive());
    EXPECT_FLOAT_EQ(run->remainingTime, 7.f);
    // The run buff of 100 and the slime's boost of 1 are kept apart: one is written into the
    // stats, the other is held by the slime's manager.
    EXPECT_EQ(DamageBuff(), 100);
    EXPECT_EQ(Slime().ResourceBagsCollected(), 1);
    EXPECT_EQ(Slime().damageBoost(), 1);
}

TEST_F(BuffsTest, StatEvents_KillsAndBagsCutThePinsCooldownAndItsThrowBoosts) {
    SetStat("weapon.rollingPinUnlocked", 1);
    SetStat("weapon.rollingPinCooldown", 10);
    SetStat("weapon.rechargeOnAnyEnemyDied", 1);
    SetStat("resourceBags.rollingPinCooldownReductionOnBagPickup", 2);
    SetStat("adrenaline.adrenalineBoostOnRollingPinActivation", 1);
    // With the bag's own boost switched off, an active boost can only come from the pin being
    // thrown.
    SetStat("adrenaline.adrenalineBoostOnBagPickup", 0);
    SpawnCook();
    const game::combat::RollingPinThrower& pin = *game::combat::RollingPinThrower::Instance();
    EXPECT_TRUE(Adrenaline().IsActive()) << "the pin threw itself when ready";
    const float thrown = pin.CooldownPercent();
    EXPECT_LT(thrown, 0.01f);

    IKillable::OnDeathStatic.Raise(*Spawn("chest").GetComponent<game::combat::DamageableMono>());
    // No frame runs between these checks, so the cooldown does not move by itself. Of 10 seconds,
    // the kill takes off 1, which is 0.1, and the bag 2 more, which makes 0.3 in all.
    EXPECT_NEAR(pin.CooldownPercent(), thrown + 0.1f, 1e-5f) << "any kill, a chest's too";
    game::dungeon::ResourceBag::OnBagPickUpStatic.Raise();
    EXPECT_NEAR(pin.CooldownPercent(), thrown + 0.3f, 1e-5f);
}

TEST_F(BuffsTest, StatEvents_ABagCutsTheStaffsCooldownAndItsFiringBoosts) {
    SetStat("resourceBags.staffCooldownReductionOnBagPickup", 1.5);
    SetStat("adrenaline.adrenalineBoostOnStaffActivation", 1);
    SetStat("adrenaline.adrenalineBoostOnBagPickup", 0);
    SpawnCook();
    game::combat::SpinningStaffCooldownManager& staff =
        *game::combat::SpinningStaffCooldownManager::Instance();
    // The handler is added and the bag raised with no frame between, so the one report comes from
    // the cut and not from the cooldown running on.
    cuts.clear();
    staff.OnCooldownPercentChanged().Add(+[](float percent) { cuts.push_back(percent); });
    game::dungeon::ResourceBag::OnBagPickUpStatic.Raise();
    EXPECT_EQ(cuts.size(), 1u) << "the cut reports the cooldown's progress";
    // The cut alone must not boost. The boost starts only when the staff reports that it has
    // fired.
    EXPECT_FALSE(Adrenaline().IsActive());
    staff.OnStaffFired().Raise();
    EXPECT_TRUE(Adrenaline().IsActive());
}

TEST_F(BuffsTest, StatEvents_DamageIsGrantedOnlyWithAnAmountADefinitionAndARun) {
    SpawnCook();
    Events().GrantBaseDamageBuff(0);
    EXPECT_EQ(DamageBuff(), 0);
    // Only zero counts as no amount: a negative one is granted and lowers the damage from 10 to 8.
    Events().GrantBaseDamageBuff(-2);
    EXPECT_EQ(DamageBuff(), -2);
    game::flow::RunManagerProbe::SetRoundInProgress(*run, false);
    Events().GrantBaseDamageBuff(5);
    EXPECT_EQ(DamageBuff(), -2) << "no run buffs outside a run";
}

TEST_F(BuffsTest, StatEvents_AWeaponsActivationBoostsWithItsOwnFlag) {
    SpawnCook();
    Events().OnRollingPinFired();
    Events().OnStaffFired();
    EXPECT_FALSE(Adrenaline().IsActive());
    // The flag is read when the weapon fires, so setting it after the cook has started still takes
    // effect.
    SetStat("adrenaline.adrenalineBoostOnStaffActivation", 1);
    Events().OnStaffFired();
    EXPECT_TRUE(Adrenaline().IsActive());
    // Ending the staff's boost first means that the next one can only come from the pin's flag.
    Adrenaline().Deactivate();
    SetStat("adrenaline.adrenalineBoostOnRollingPinActivation", 1);
    Events().OnRollingPinFired();
    EXPECT_TRUE(Adrenaline().IsActive());
}

TEST_F(BuffsTest, StatEvents_GoneWithTheCookTheyNoLongerReact) {
    SpawnCook();
    engine::Destroy(cook->Object());
    Frame();
    // These events are static and outlive the cook, so its handlers must have been removed with
    // it. A handler still attached would add time or damage here.
    game::flow::RunManager::OnDoorOpened.Raise();
    IKillable::OnDeathStatic.Raise(*Spawn("chest").GetComponent<game::combat::DamageableMono>());
    EXPECT_EQ(run->remainingTime, 0.f);
    EXPECT_EQ(DamageBuff(), 0);
}

} // namespace
