/*
 * Loads biome content from fixture folders and checks which enemies its rooms, end boss and
 * previews name. Load fills a fresh registry, installs a library made from it into the test's
 * world and returns the load errors; Biomes and Enemy then look assets up in that library. The
 * library pointer is null until Load has run, so a test calls Load before either lookup. One test
 * reads a correct fixture, and the other checks where the errors of a wrong one are reported.
 */
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <game/model/biomes/biomes_collection.h>
#include <game/model/biomes/enemy_spawn_entry.h>
#include <game/model/model_types.h>

namespace {

using game::model::BiomesCollection;
using game::model::ContentDefinition;

// Enemies live above the model; any definition of kind Enemy stands in for them.
class TestEnemy final : public ContentDefinition {
public:
    static void Describe(engine::Schema<TestEnemy>& schema) { DescribeDefinition(schema); }
    game::model::ContentKind Kind() const noexcept override { return game::model::ContentKind::Enemy; }
};

class EnemySpawnEntries : public testing_support::WorldTest {
protected:
    engine::ContentErrors Load(const char* fixture) {
        engine::ContentRegistry registry;
        game::model::RegisterModelTypes(registry);
        registry.AddDataAsset<TestEnemy>("TestEnemy");
        // The registry is moved into the library, so the types have to be registered before this
        // line. The pointer only refers to the library and does not own it.
        library = &engine::ContentLibrary::Install(world, std::move(registry));
        return library->Load(testing_support::SourceFolder("tests/game/model/biomes/fixtures") / fixture);
    }
    const BiomesCollection& Biomes() const { return *library->FindAsset<BiomesCollection>("biomes"); }
    const ContentDefinition* Enemy(const char* name) const { return library->FindAsset<TestEnemy>(name); }

    engine::ContentLibrary* library = nullptr;
};

TEST_F(EnemySpawnEntries, RoomsBossAndPreviewsNameEnemies) {
    ASSERT_TRUE(Load("enemies").IsEmpty());
    const game::model::BiomeConfig& biome = Biomes()[0];
    const auto entries = biome[0].Enemies();
    // A wrong size stops the test here, because the lines below index up to entries[2].
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_FALSE(entries[0].IsValid()) << "no enemy";
    EXPECT_EQ(entries[1].enemy.TryGet(), Enemy("enemies/slime"));
    EXPECT_EQ(entries[1].health, 12u);
    EXPECT_FALSE(entries[1].IsValid()) << "no weight";
    EXPECT_TRUE(entries[2].IsValid()) << "the weight defaults to 1";
    EXPECT_EQ(entries[2].spawnWeight, 1.f);
    EXPECT_TRUE(biome[1].Enemies().empty());

    namespace Entries = game::model::EnemySpawnEntryCollectionsExtensions;
    // Entry 0 names no enemy and is passed over; entry 1 can supply the slime although its missing
    // weight makes IsValid false.
    EXPECT_EQ(Entries::GetFeaturedEnemy(entries).TryGet(), Enemy("enemies/slime")) << "weight not looked at";
    EXPECT_TRUE(Entries::GetFeaturedEnemy(biome[1].Enemies()).IsUnset());

    EXPECT_EQ(biome.endBoss.TryGet(), Enemy("enemies/chest"));
    ASSERT_EQ(biome.selectionPreviewEnemies.size(), 2u);
    EXPECT_EQ(biome.selectionPreviewEnemies[0].TryGet(), Enemy("enemies/slime"));
}

TEST_F(EnemySpawnEntries, NamingSomethingElseThanAnEnemyIsAContentErrorAtItsLine) {
    // Declared before Load so that the messages logged during loading are captured.
    testing_support::LogCapture log;
    const engine::ContentErrors errors = Load("wrong_enemies");
    ASSERT_EQ(errors.Count(), 3u) << errors.Text();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "must name an enemy, not Resource"), 3u);
    const auto& all = errors.All();
    EXPECT_EQ(all[0].line, 7);
    EXPECT_NE(all[0].field.find("_enemies[1].enemy"), std::string::npos) << all[0].field;
    EXPECT_EQ(all[1].line, 9);
    EXPECT_NE(all[1].field.find("_biomeConfigs[1].endBoss"), std::string::npos) << all[1].field;
    EXPECT_EQ(all[2].line, 13);
    EXPECT_NE(all[2].field.find("selectionPreviewEnemies[1]"), std::string::npos) << all[2].field;
    for (const auto& error : all)
        EXPECT_NE(error.file.find("wrong_enemies/data/biomes.yaml"), std::string::npos) << error.file;
}

} // namespace
