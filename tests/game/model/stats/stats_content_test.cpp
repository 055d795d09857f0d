// The stat record and stat changes as content gives them.
#include <vector>

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <game/model/model_types.h>
#include <game/model/stats/base_stats.h>
#include <game/model/stats/stat_content.h>
#include <game/model/stats/stats_extensions.h>

namespace {

using game::model::StatDelta;

/// A data asset with a list of stat changes, as skills and run buffs hold them.
class StatProbe final : public engine::DataAsset {
public:
    // Names the list for the content reader, so a file can fill it under "changes". The same name
    // turns up in the error texts as StatProbe.changes[i].
    static void Describe(engine::Schema<StatProbe>& schema) { schema.Field("changes", &StatProbe::changes); }
    std::vector<StatDelta> changes;
};

class StatsContent : public testing_support::WorldTest {
protected:
    // Registers the model types and the probe, installs a library built from them in the test's
    // world and loads one fixture folder. The types must be registered first, because the registry
    // is moved into the library. The errors are returned and not asserted, so a test can also load
    // a broken folder.
    engine::ContentErrors Load(const char* fixture) {
        engine::ContentRegistry registry;
        game::model::RegisterModelTypes(registry);
        registry.AddDataAsset<StatProbe>("StatProbe");
        library = &engine::ContentLibrary::Install(world, std::move(registry));
        return library->Load(testing_support::SourceFolder("tests/game/model/stats/fixtures") / fixture);
    }

    testing_support::LogCapture log;
    // Null until Load has run, and not owned here: it points at the library that Install returned
    // for the world.
    engine::ContentLibrary* library = nullptr;
};

TEST_F(StatsContent, BaseStatsReadTheirGroupsAlsoUnderFormerNames) {
    // A failed load ends the test here, before the asset pointers below are used.
    ASSERT_TRUE(Load("good").IsEmpty());
    const game::model::Stats& stats = library->FindAsset<game::model::BaseStats>("base_stats")->Stats();
    EXPECT_EQ(stats.player.health, 3);
    EXPECT_EQ(stats.player.movementSpeed, 4.5f);
    EXPECT_EQ(stats.player.pickupRange, 0.f) << "left out, so left at its default";
    EXPECT_EQ(stats.weapon.baseDamage, 10);
    EXPECT_EQ(stats.weapon.rollingPinBounces, 2u);
    EXPECT_EQ(stats.level.levelTimer, 90);
    EXPECT_EQ(stats.level.levelScoreProgressMultiplier, 1.25f);
    // The chances are separate fields in the record, and index 2 is the third of them.
    EXPECT_EQ(stats.level.ImprovedEnemySpawnChance()[2], 0.5f);
    EXPECT_EQ(stats.resourceBags.increaseIngredientDropRatePerXBags, 2);
    EXPECT_TRUE(stats.cooking.IsSeasoningStationUnlocked());
}

TEST_F(StatsContent, StatChangesNameTheirFieldByPathOrStoredPosition) {
    ASSERT_TRUE(Load("good").IsEmpty());
    game::model::Stats stats{};
    // The record starts at zero, so each checked field shows the sum of the changes that reached
    // it. Add picks integer or float arithmetic by the kind of the field that the change names.
    for (const StatDelta& change : library->FindAsset<StatProbe>("skill_change")->changes)
        game::model::StatsExtensions::Add(stats, change);
    EXPECT_EQ(stats.level.levelTimer, 15);
    EXPECT_EQ(stats.weapon.rollingPinUnlocked, 1) << "a stale path falls back to its stored position";
    EXPECT_EQ(stats.chests.guaranteedExtraRoom2, 2);
    // An amount is stored by its stat's kind.
    EXPECT_EQ(stats.level.timerOnRoomCleared, 0.1f);
    EXPECT_EQ(stats.weapon.baseDamage, -3);
    EXPECT_EQ(stats.resourceBags.bagsPerWave, 2u);
    EXPECT_EQ(stats.level.levelScoreProgressMultiplier, 2.f);
    // A change keeps its amount in one 32-bit integer. For a float stat that integer holds the
    // float's bits, so 0.1 appears as 1036831949 and not as a rounded 0.
    EXPECT_EQ(library->FindAsset<StatProbe>("skill_change")->changes[3].statInt, 1036831949) << "0.1's bits";
}

TEST_F(StatsContent, StatsThatNameNoFieldAreContentErrors) {
    const engine::ContentErrors errors = Load("broken");
    // Empties the capture of whatever the load logged; the checks below use the returned errors.
    log.Clear();
    // The load does not stop at the first mistake but gathers those of the whole folder, so a new
    // mistake in a fixture changes this count.
    EXPECT_EQ(errors.Count(), 12u) << errors.Text();
    EXPECT_TRUE(errors.Text().find("'level.hungerTimer' names no stat, and its position -1 is no stat's") !=
                std::string::npos)
        << errors.Text();
    EXPECT_TRUE(errors.Text().find("'level' names no stat, and its position 3 is no stat's") !=
                std::string::npos);
    EXPECT_TRUE(errors.Text().find("the stat has no path") != std::string::npos);
    EXPECT_TRUE(errors.Text().find("hearts") != std::string::npos) << "an unknown field is named";
    // Each text begins with the line in the fixture file and the index in the list, so adding or
    // moving a line in that file means changing these as well. The cases are a fraction and
    // another unfit amount for an integer stat, a number too large for a float, an amount that is
    // not finite, a change given twice over, and an amount whose stat is not given.
    for (const char* amount : {
             ":9: StatProbe.changes[4].amount: expected a whole number from -2147483648 to 2147483647 for "
             "the integer stat 'weapon.baseDamage', got \"1.5\"",
             ":10: StatProbe.changes[5].amount: expected a whole number",
             ":11: StatProbe.changes[6].amount: \"1e40\" is out of range",
             ":12: StatProbe.changes[7].amount: expected a finite change of the float stat",
             ":13: StatProbe.changes[8].amount: give the change as amount or as statInt, not both",
             ":14: StatProbe.changes[9].amount: an amount takes its kind from statType",
         })
        EXPECT_TRUE(errors.Text().find(amount) != std::string::npos) << amount << "\n" << errors.Text();

    // What is wrong keeps its default: a stat that names nothing, the bad numbers, an amount that does not
    // fit.
    const auto& changes = library->FindAsset<StatProbe>("skill_change")->changes;
    // Faulty entries stay in the list with defaults instead of being dropped, so the indexes below
    // still match those in the error texts.
    ASSERT_EQ(changes.size(), 10u);
    // Entry 0 is a sound change among the broken ones and has to survive them.
    EXPECT_TRUE(changes[0].statType.IsValid());
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_FALSE(changes[i].statType.IsValid()) << i;
    for (std::size_t i = 4; i < changes.size(); ++i)
        EXPECT_EQ(changes[i].statInt, 0) << i;
    // The asset is still there to be found although its file had errors; the fields with bad
    // numbers are at 0.
    const game::model::Stats& stats = library->FindAsset<game::model::BaseStats>("base_stats")->Stats();
    EXPECT_EQ(stats.player.health, 0);
    EXPECT_EQ(stats.weapon.rollingPinBounces, 0u);
}

} // namespace
