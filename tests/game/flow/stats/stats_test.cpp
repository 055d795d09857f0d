// The stat manager and the run buffs: base values plus skills plus buffs, the
// moments of recomputation, grants and their totals, and the chest's rewards.
#include <climits>
#include <limits>

#include "../flow_fixture.h"
#include "../run_fixture.h"

#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/flow/stats/run_buff_manager.h>
#include <game/model/progression/purchase_skill.h>
#include <game/model/save/save_data_handler.h>
#include <game/model/stats/base_stats.h>
#include <game/model/stats/run_buff_definition.h>

namespace flow_test {
namespace {

using game::flow::PlayerStatsManager;
using game::flow::RunBuffManager;
using game::flow::RunManager;
using game::model::RunBuffDefinition;
using game::model::RunBuffReward;

class StatsTest : public FlowTest {
protected:
    // The listeners are added before any manager exists, so events raised while the managers start
    // are counted too. That is what gives a count of 0 after spawning its meaning.
    StatsTest() {
        game::flow::PlayerStatsManager::OnStatsChanged.Add(*watcher, [this] { ++changes; });
        game::flow::RunBuffManager::OnBuffStateChanged.Add(
            *watcher,
            [this](const game::flow::BuffStateChangedEvent& e) { totals.push_back(e.totalAmount); });
        game::flow::RunBuffManager::OnBuffGranted.Add(
            *watcher, [this](const game::flow::BuffGrantedEvent&) { ++grants; });
        game::flow::RunBuffManager::OnBuffsCleared.Add(*watcher, [this] { ++clears; });
    }

    /// The manager and the buffs, made once the save holds what the test wants.
    void SpawnManagers() {
        // Both managers sit on the same object. Their pointers are null until this has run, so
        // Stats() may be used only afterwards.
        engine::SceneObject& object = Spawn("stats");
        manager = object.GetComponent<PlayerStatsManager>();
        buffs = object.GetComponent<RunBuffManager>();
    }
    // A reference into the save asset, so what a test writes here is what the managers read at
    // their next rebuild.
    game::model::SaveData& Save() { return Asset<game::model::SaveDataHandler>("save").data; }
    // A reward carries a whole and a fractional amount; the kind of stat the buff belongs to
    // decides which of the two is used.
    RunBuffReward Reward(const char* buff, std::int32_t amountInt, float amountFloat) {
        return {&Asset<RunBuffDefinition>(buff), amountInt, amountFloat};
    }
    const game::model::Stats& Stats() const { return manager->Stats(); }
    /// The run's start and end as the managers hear them.
    static void StartRun() {
        // The flag is set before the event is raised, so listeners that ask whether a round is in
        // progress already get the new answer.
        game::flow::RunManagerProbe::SetRoundInProgress(*RunManager::Instance(), true);
        RunManager::OnRunStarted.Raise();
    }
    static void EndRun() {
        game::flow::RunManagerProbe::SetRoundInProgress(*RunManager::Instance(), false);
        RunManager::OnRunEnded.Raise();
    }

    PlayerStatsManager* manager = nullptr;
    RunBuffManager* buffs = nullptr;
    int changes = 0;
    int grants = 0;
    int clears = 0;
    std::vector<float> totals;
};

TEST_F(StatsTest, PlayerStatsManager_AddsBoughtLevelsToTheBaseAfterRepairingTheSave) {
    Save().skillLevels = {2}; // shorter than the tree: the other skills count as unbought
    SpawnManagers();
    EXPECT_EQ(PlayerStatsManager::Instance(), manager);
    EXPECT_EQ(Stats().level.levelTimer, 70);
    EXPECT_EQ(Stats().player.movementSpeed, 4.f);
    // The short list has been filled up with zeros to the three skills of the tree, and the level
    // that was there is kept.
    EXPECT_EQ(Save().skillLevels, (std::vector<std::uint8_t>{2, 0, 0}));
    EXPECT_TRUE(Save().Valid());
    EXPECT_EQ(changes, 0); // listeners of the same scene read the stats when they start
    EXPECT_EQ(manager->BasePlayerMovementSpeed(), 4.f);
    EXPECT_EQ(manager->BuffDefinitions().baseDamageBuffDefinition.TryGet(),
              &Asset<RunBuffDefinition>("buffs/damage"));
}

TEST_F(StatsTest, PlayerStatsManager_RaisesOncePerReloadAndDelta) {
    SpawnManagers();
    manager->LoadStats();
    // LoadStats() computes the values silently; ReloadStats() also tells the listeners.
    EXPECT_EQ(changes, 0);
    manager->ReloadStats();
    EXPECT_EQ(changes, 1);

    const game::model::StatType damage("weapon.baseDamage");
    // The base damage is 10, and 10 + 2147483647 passes the top of the range by 10, which wraps to
    // INT_MIN + 9.
    manager->ApplyRuntimeDelta(damage, INT_MAX); // wraps
    EXPECT_EQ(Stats().weapon.baseDamage, INT_MIN + 9);
    manager->ApplyRuntimeDelta(game::model::StatType("player.movementSpeed"), 0.5f);
    EXPECT_EQ(Stats().player.movementSpeed, 4.5f);
    EXPECT_EQ(changes, 3);

    // A skill purchase rebuilds from the save; the runtime changes are gone.
    Save().skillLevels = {0, 0, 3};
    // The levels have to be in the save before this event, because the rebuild it sets off reads
    // them from there.
    game::model::PurchaseSkill::OnSkillPurchased.Raise(
        game::model::PurchaseSkill::Event({}, 2, 3, nullptr, 0));
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(Stats().weapon.baseDamage, 10);
    // Three bought levels add 1.5 to the base of 4. Had the runtime change of 0.5 survived the
    // rebuild, this would be 6.
    EXPECT_EQ(Stats().player.movementSpeed, 5.5f);
}

TEST_F(StatsTest, PlayerStatsManager_TheFirstManagerStays) {
    SpawnManagers();
    engine::SceneObject& second = Spawn("stats");
    // The second pair of managers is gone after this frame, but the object that held them stays
    // and can still be asked.
    Frame();
    EXPECT_EQ(second.GetComponent<PlayerStatsManager>(), nullptr);
    EXPECT_EQ(second.GetComponent<RunBuffManager>(), nullptr);
    EXPECT_EQ(PlayerStatsManager::Instance(), manager);
    EXPECT_EQ(RunBuffManager::Instance(), buffs);
}

TEST_F(StatsTest, RunBuffManager_KeepsOneTotalPerBuffAndAddsEachGrantAtOnce) {
    SpawnManagers();
    StartRun();
    for (int i = 0; i < 3; ++i)
        buffs->Grant(Reward("buffs/speed", 0, 0.25f));
    buffs->Grant(Reward("buffs/damage", 3, 0.f));

    // The event carries the running total of its buff, not the amount just granted, and the damage
    // buff starts a total of its own. Quarters are exact in binary, so the floats can be compared
    // for equality.
    EXPECT_EQ(totals, (std::vector<float>{0.25f, 0.5f, 0.75f, 3.f}));
    EXPECT_EQ(grants, 4);
    // Four grants make two entries, since repeated grants of a buff add to the entry it has.
    ASSERT_EQ(buffs->ActiveBuffs().size(), 2u);
    EXPECT_EQ(buffs->ActiveBuffs()[0].totalAmount, 0.75f);
    EXPECT_EQ(Stats().player.movementSpeed, 4.75f);
    EXPECT_EQ(Stats().weapon.baseDamage, 13);

    // A recomputation during the run keeps them.
    manager->ReloadStats();
    // Unlike the runtime deltas, which a rebuild drops, the totals of active buffs are added
    // again: 4 + 0.75 and 10 + 3, each counted once.
    EXPECT_EQ(Stats().player.movementSpeed, 4.75f);
    EXPECT_EQ(Stats().weapon.baseDamage, 13);
}

// One reward and the stats expected after it. An expected damage of 10 and speed of 4 are the base
// values and mean that nothing was granted. A null buff stands for a reward without a definition.
struct GrantCase {
    const char* buff;
    std::int32_t amountInt;
    float amountFloat;
    bool inRun;
    int expectedDamage;
    float expectedSpeed;
};

class GrantRuleTest : public StatsTest, public testing::WithParamInterface<GrantCase> {};

TEST_P(GrantRuleTest, RunBuffManager_GrantsOnlyTheAmountOfTheStatsKindDuringARun) {
    const GrantCase& c = GetParam();
    SpawnManagers();
    if (c.inRun) StartRun();
    // Reward() looks the buff up by name, so a null name has to take the other branch, which
    // builds the reward with an empty reference.
    buffs->GrantAll(std::vector<RunBuffReward>{c.buff ? Reward(c.buff, c.amountInt, c.amountFloat)
                                                      : RunBuffReward{{}, c.amountInt, c.amountFloat}});
    EXPECT_EQ(Stats().weapon.baseDamage, c.expectedDamage);
    EXPECT_EQ(Stats().player.movementSpeed, c.expectedSpeed);
    // The grant event is expected once if either stat leaves its base value and not at all
    // otherwise. A damage reward of 0 whole and 3.0 fractional, for instance, changes nothing and
    // raises nothing, because damage takes the whole amount.
    EXPECT_EQ(grants, c.expectedDamage != 10 || c.expectedSpeed != 4.f ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rewards, GrantRuleTest,
                         testing::Values(GrantCase{"buffs/damage", 2, 0.f, true, 12, 4.f},
                                         GrantCase{"buffs/damage", 0, 3.f, true, 10, 4.f},
                                         GrantCase{"buffs/speed", 0, 3.f, true, 10, 7.f},
                                         GrantCase{"buffs/speed", 5, 0.f, true, 10, 4.f},
                                         GrantCase{nullptr, 2, 2.f, true, 10, 4.f},
                                         GrantCase{"buffs/damage", 2, 0.f, false, 10, 4.f}));

TEST_F(StatsTest, RunBuffManager_AnEndedRunsBuffsStayInTheStatsUntilTheNextRebuild) {
    SpawnManagers();
    StartRun();
    buffs->Grant(Reward("buffs/damage", 3, 0.f));
    EndRun();

    EXPECT_TRUE(buffs->ActiveBuffs().empty());
    // The counter covers everything since the fixture was built, not only what EndRun() raised.
    EXPECT_EQ(clears, 2);
    // Clearing the buffs does not recompute the stats, so the 3 stays in the damage although the
    // list is empty.
    EXPECT_EQ(Stats().weapon.baseDamage, 13);
    buffs->Grant(Reward("buffs/damage", 3, 0.f)); // refused in the kitchen
    EXPECT_EQ(Stats().weapon.baseDamage, 13);

    StartRun();
    // The start of a run rebuilds the stats, now without any buff, which brings the damage back to
    // its base.
    EXPECT_EQ(Stats().weapon.baseDamage, 10);
}

TEST_F(StatsTest, RunBuffSourceOnDeath_GrantsTheChestsDamageBuff) {
    SpawnManagers();
    auto& chest = *Spawn("chest").GetComponent<TestChest>();
    chest.Die(); // outside a run: nothing
    EXPECT_EQ(Stats().weapon.baseDamage, 10);

    StartRun();
    chest.Die();
    chest.Die();
    // Each of the two deaths during the run grants 2, so 10 becomes 14. The death before the run
    // left no trace in the totals either.
    EXPECT_EQ(Stats().weapon.baseDamage, 14);
    EXPECT_EQ(totals, (std::vector<float>{2.f, 4.f}));
}

struct FormatCase {
    const char* buff;
    float amount;
    const char* expected;
};

class FormatTest : public FlowTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(FormatTest, RunBuffDefinition_WritesAmountsInItsMode) {
    EXPECT_EQ(Asset<RunBuffDefinition>(GetParam().buff).FormatAmount(GetParam().amount), GetParam().expected);
}

// Ties round to the even neighbour: 2.5 is written as 2 and 3.5 as 4. The speed buff keeps one
// decimal, and -0.25, an exact tie in binary, becomes -0.2. The plain buff writes no plus sign,
// while the damage buff writes one even for 0.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatTest,
    testing::Values(FormatCase{"buffs/damage", 2.f, "+2"}, FormatCase{"buffs/damage", -2.f, "-2"},
                    FormatCase{"buffs/damage", 0.f, "+0"}, FormatCase{"buffs/damage", 2.5f, "+2"},
                    FormatCase{"buffs/damage", 3.5f, "+4"}, FormatCase{"buffs/plain", 0.f, "0"},
                    FormatCase{"buffs/plain", 2.f, "2"}, FormatCase{"buffs/speed", 1.5f, "+1.5"},
                    FormatCase{"buffs/speed", -0.25f, "-0.2"}));

TEST(RunBuffAmountTest, IsZeroAmount_OnlyTheFewSmallestFloatsCountAsNoAmount) {
    // The smallest float above zero, used here as the unit: up to 7 of these steps on either side
    // count as no amount, and 8 already count as one.
    constexpr float SMALLEST = std::numeric_limits<float>::denorm_min();
    EXPECT_TRUE(game::model::IsZeroAmount(0.f));
    EXPECT_TRUE(game::model::IsZeroAmount(-7.f * SMALLEST));
    EXPECT_FALSE(game::model::IsZeroAmount(8.f * SMALLEST));
    EXPECT_FALSE(game::model::IsZeroAmount(std::numeric_limits<float>::min()));
    // The limit is far below a customary tolerance, so even a millionth is a real amount.
    EXPECT_FALSE(game::model::IsZeroAmount(-1e-6f));
}

} // namespace
} // namespace flow_test
