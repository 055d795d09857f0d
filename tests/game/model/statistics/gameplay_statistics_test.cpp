/*
 * Drives GameplayStatistics through its Register calls and checks the counters, the StatChanged
 * events and the stored JSON form. The fixture subscribes a recorder before each test body runs,
 * and the kitchen fixture provides the enemies, resources and dishes to count. Counting a piece of
 * content feeds a total, a count under its id and, when it has a biome, a count for that biome.
 * The stored form holds just the pairs of id and count, so reading it looks the content up again
 * to rebuild the totals and biome counts. The closing tests cover equality of StatKey and the
 * conversion of stored biome numbers.
 */
#include <vector>

#include "../kitchen_fixture.h"
#include <gtest/gtest.h>

#include <game/model/content/content_id_json.h>
#include <game/model/statistics/statistics_json.h>

namespace {

using game::model::BiomeId;
using game::model::GameplayStatistics;
using game::model::StatKey;
using game::model::StatKind;
namespace BiomeIdExtensions = game::model::BiomeIdExtensions;
namespace ContentIdJson = game::model::ContentIdJson;

class GameplayStatisticsTest : public model_test::KitchenTest {
protected:
    // The recorder gets the address of changed, which is declared after statistics but is already
    // constructed when the constructor body runs.
    GameplayStatisticsTest() {
        statistics.StatChanged().Add(owner, [list = &changed](const StatKey& key) { list->push_back(key); });
    }

    // Parses the text and fills a fresh record from it. A failure in either step leaves as a
    // foundation::JsonError, which the tests of malformed text rely on.
    GameplayStatistics Read(const std::string& text) {
        GameplayStatistics read;
        ContentIdJson::Parse(text).View().Get(read);
        return read;
    }

    engine::SceneObject& owner = Object("Tasks");
    GameplayStatistics statistics;
    std::vector<StatKey> changed;
};

TEST_F(GameplayStatisticsTest, EachCountRaisesItsTotalThenItsContentThenItsBiome) {
    statistics.RegisterEnemyKilled(&Slime());
    statistics.RegisterEnemyKilled(&Slime());
    const StatKey total(StatKind::TotalEnemiesKilled);
    const StatKey slime(StatKind::EnemyKilledById, &Slime());
    const StatKey biome2(StatKind::EnemiesKilledInBiome, BiomeId::Biome2);
    // Slime belongs to Biome2. The second kill repeats the same three events in the same order, so
    // listeners hear of every count and not just the first.
    EXPECT_EQ(changed, (std::vector<StatKey>{total, slime, biome2, total, slime, biome2}));
    EXPECT_EQ(statistics.TotalEnemiesKilled(), 2u);
    EXPECT_EQ(statistics.GetEnemyKills(BiomeId::Biome2), 2u);
    // A content id and a StatKey of the matching kind read the same counter.
    EXPECT_EQ(statistics[Slime().Id()], 2u);
    EXPECT_EQ(statistics[slime], 2u);
    EXPECT_EQ(statistics[biome2], 2u);

    // Gold of no biome: money too, and no biome counter.
    changed.clear();
    // An amount of 5 raises each event once, not five times.
    statistics.RegisterResourceGathered(&Gold(), 5);
    EXPECT_EQ(changed, (std::vector<StatKey>{StatKey(StatKind::TotalResourcesGathered),
                                             StatKey(StatKind::ResourceGatheredById, &Gold()),
                                             StatKey(StatKind::TotalMoneyEarned)}));
    EXPECT_EQ(statistics.TotalMoneyEarned(), 5u);
    EXPECT_EQ(statistics.TotalResourcesGathered(), 5u);

    changed.clear();
    statistics.RegisterResourceGathered(&Gems(), 4); // a currency, but not money
    statistics.RegisterDishCooked(&Stew());
    statistics.RegisterSkillBought();
    statistics.RegisterDishCooked(nullptr);
    statistics.RegisterResourceGathered(nullptr, 3);
    // Gems and Stew raise three events each (total, id, biome) and the skill raises one, which
    // makes 7. The two null calls add nothing, which is why the skill is still the last event.
    EXPECT_EQ(changed.size(), 7u);
    EXPECT_EQ(changed.back(), StatKey(StatKind::TotalSkillsBought));
    EXPECT_EQ(statistics.TotalMoneyEarned(), 5u);
    EXPECT_EQ(statistics.GetResourceGathered(BiomeId::Biome3), 4u);
    EXPECT_EQ(statistics.GetDishCooks(BiomeId::Biome2), 1u);
    EXPECT_EQ(statistics.TotalSkillsBought(), 1u);
    // A key that carries no content, no biome or no known kind reads as 0 instead of throwing.
    EXPECT_EQ(statistics[StatKey(StatKind::DishCookedById)], 0u); // a key without its content
    EXPECT_EQ(statistics[StatKey(StatKind::DishesCookedInBiome, BiomeId::None)], 0u);
    EXPECT_EQ(statistics[StatKey(static_cast<StatKind>(11))], 0u);

    // Copies count alike but tell nobody.
    GameplayStatistics copy = statistics;
    changed.clear();
    copy.RegisterSkillBought();
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(copy.TotalSkillsBought(), 2u);
}

TEST_F(GameplayStatisticsTest, TheStoredFormKeepsThePairsAndReadingRebuildsTheTotals) {
    statistics.RegisterEnemyKilled(&Slime());
    statistics.RegisterEnemyKilled(&Slime());
    statistics.RegisterEnemyKilled(&Slime());
    statistics.RegisterResourceGathered(&Goo(), 7);
    statistics.Reveal(Pepper().Id()); // seen, never counted, and not in the registry
    // An indent of -1 writes everything on one line. The ids stand as bare 32-digit numbers
    // without quotes, which ordinary JSON does not allow, so this text has to be written and read
    // through ContentIdJson. The pairs appear in the order in which the content was first seen,
    // not sorted by id: 31, 01, 0c.
    const std::string text = ContentIdJson::Dump(foundation::JsonValue(statistics), {.indent = -1});
    EXPECT_EQ(text, "[{\"Key\":00000000000000000000000000000031,\"Value\":3},"
                    "{\"Key\":00000000000000000000000000000001,\"Value\":7},"
                    "{\"Key\":0000000000000000000000000000000c,\"Value\":0}]");

    const GameplayStatistics read = Read(text);
    // None of these numbers is in the text. Slime's 3 gives the enemy total and Biome2, and Goo's
    // 7 gives the resource total and Biome1; Goo is no money, so that total stays 0.
    EXPECT_EQ(read.TotalEnemiesKilled(), 3u);
    EXPECT_EQ(read.GetEnemyKills(BiomeId::Biome2), 3u);
    EXPECT_EQ(read.TotalResourcesGathered(), 7u);
    EXPECT_EQ(read.GetResourceGathered(BiomeId::Biome1), 7u);
    EXPECT_EQ(read.TotalMoneyEarned(), 0u);
    EXPECT_EQ(read.TotalSkillsBought(), 0u); // the save sets it from its skill levels
    EXPECT_TRUE(read.ContainsKey(Pepper().Id()));
    // Writing the record that was read gives the same text, including the pair whose count is 0.
    EXPECT_EQ(ContentIdJson::Dump(foundation::JsonValue(read), {.indent = -1}), text);

    // Content no registry knows, of a save from another build, stays counted and unread.
    const GameplayStatistics foreign = Read("[{\"Key\":ffffffffffffffffffffffffffffffff,\"Value\":9}]");
    // The pair is kept, but without its content there is no telling an enemy from a resource, so
    // it joins no total.
    EXPECT_EQ(foreign.Count(), 1u);
    EXPECT_EQ(foreign.TotalResourcesGathered() + foreign.TotalEnemiesKilled(), 0u);
    EXPECT_EQ(Read("[]").Count(), 0u);
}

TEST_F(GameplayStatisticsTest, AWronglyFormedRecordIsAFailedRead) {
    // After the duplicate come a pair without its key, a negative count, a key that is a short
    // number and not a 32-digit id, an object where the array belongs, and an array that is not
    // closed.
    for (const std::string& text : std::vector<std::string>{
             "[{\"Key\":00000000000000000000000000000001,\"Value\":1},"
             "{\"Key\":00000000000000000000000000000001,\"Value\":2}]", // counted twice
             "[{\"Value\":1}]",
             "[{\"Key\":00000000000000000000000000000001,\"Value\":-1}]",
             "[{\"Key\":1,\"Value\":1}]",
             "{}",
             "[{\"Key\":00000000000000000000000000000001,\"Value\":1}",
         }) {
        // The cases share one expectation, so the trace tells which text was at fault when it
        // fails.
        SCOPED_TRACE(text);
        EXPECT_THROW(Read(text), foundation::JsonError);
    }
}

TEST_F(GameplayStatisticsTest, AnEmptiedRecordIsNotValidAndReadsNothing) {
    // An emptied record lacks its collections and is not valid until they are made, either by
    // EnsureCollections or by the first count.
    GameplayStatistics emptied = GameplayStatistics::Emptied();
    EXPECT_FALSE(emptied.Valid());
    emptied.EnsureCollections();
    EXPECT_TRUE(emptied.Valid());
    GameplayStatistics counted = GameplayStatistics::Emptied();
    counted.RegisterDishCooked(&Stew()); // counting makes the collections
    EXPECT_TRUE(counted.Valid());
    EXPECT_EQ(counted.GetDishCooks(BiomeId::Biome2), 1u);
}

TEST_F(GameplayStatisticsTest, KeysOfTwoEnemiesDiffer) {
    const model_test::TestEnemy& bat = world.AddDataAsset<model_test::TestEnemy>();
    EXPECT_NE(StatKey(StatKind::EnemyKilledById, &Slime()), StatKey(StatKind::EnemyKilledById, &bat));
    // A key without content is a key of its own and does not match every enemy.
    EXPECT_NE(StatKey(StatKind::EnemyKilledById, &Slime()), StatKey(StatKind::EnemyKilledById));
    EXPECT_EQ(StatKey(StatKind::EnemyKilledById, &Slime()), StatKey(StatKind::EnemyKilledById, &Slime()));
}

TEST(StatKey, KeysCompareByKindAndThenWhatTheKindCarries) {
    // A total carries no biome, so the Biome3 given here is ignored in the comparison. The hash
    // has to ignore it as well, because equal keys with different hashes would be lost in a hashed
    // container.
    EXPECT_EQ(StatKey(StatKind::TotalEnemiesKilled), StatKey(StatKind::TotalEnemiesKilled, BiomeId::Biome3));
    EXPECT_NE(StatKey(StatKind::DishesCookedInBiome, BiomeId::Biome1),
              StatKey(StatKind::DishesCookedInBiome, BiomeId::Biome3));
    EXPECT_EQ(StatKey(StatKind::EnemyKilledById, nullptr), StatKey(StatKind::EnemyKilledById));
    EXPECT_NE(StatKey(StatKind::TotalEnemiesKilled), StatKey(StatKind::TotalDishesCooked));
    EXPECT_EQ(StatKey(StatKind::TotalEnemiesKilled).Hash(),
              StatKey(StatKind::TotalEnemiesKilled, BiomeId::Biome3).Hash());
}

TEST(BiomeId, StoredNumbersKeepTheirLowByteWhenItNamesABiome) {
    // 258 is 0x102, so its low byte 2 gives Biome2, and -252 ends in the byte 4. A low byte that
    // names no biome, such as 5, becomes None.
    EXPECT_EQ(BiomeIdExtensions::Sanitize(258), BiomeId::Biome2);
    EXPECT_EQ(BiomeIdExtensions::Sanitize(0), BiomeId::None);
    EXPECT_EQ(BiomeIdExtensions::Sanitize(5), BiomeId::None);
    EXPECT_EQ(BiomeIdExtensions::Sanitize(-252), BiomeId::Biome4); // 0x...04
    // An index is the biome's number less one, so None gives -1 and must be ruled out before the
    // result is used to index an array.
    EXPECT_EQ(BiomeIdExtensions::ToIndex(BiomeId::None), -1);
    EXPECT_EQ(BiomeIdExtensions::ToIndex(BiomeId::Biome4), 3);
}

} // namespace
