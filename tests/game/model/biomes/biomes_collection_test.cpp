/*
 * Loads small content folders and checks the biome list that comes out: values, references, order,
 * bounds and the errors for faulty entries. Each test calls Load, which installs a fresh library
 * in the test world, and then reads the list through Biomes. Content errors are returned and
 * logged, not thrown, while an index out of range throws.
 */
#include "../support/baked_art.h"
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/core/errors.h>
#include <engine/render/sprite_atlas.h>
#include <game/model/biomes/biomes_collection.h>
#include <game/model/model_types.h>

namespace {

using game::model::BiomesCollection;

class BiomesContent : public testing_support::WorldTest {
protected:
    // The model types have to be registered before the registry is moved into the library.
    // `library` is set before loading starts, so Biomes can be used even when the load reports
    // errors.
    engine::ContentErrors Load(const char* fixture) {
        engine::ContentRegistry registry;
        game::model::RegisterModelTypes(registry);
        library = &engine::ContentLibrary::Install(world, std::move(registry));
        return library->Load(testing_support::SourceFolder("tests/game/model/biomes/fixtures") / fixture);
    }
    const BiomesCollection& Biomes() const { return *library->FindAsset<BiomesCollection>("biomes"); }

    testing_support::LogCapture log;
    // Exists before a test calls Load, so that sprite names such as "props/red_block" can be
    // found.
    model_test::TestAtlases atlases;
    engine::ContentLibrary* library = nullptr;
};

TEST_F(BiomesContent, BiomesAndTheirRoomsInOrder) {
    // An ASSERT, since the indexing below makes sense only for content that loaded.
    ASSERT_TRUE(Load("good").IsEmpty());
    const BiomesCollection& biomes = Biomes();
    ASSERT_EQ(biomes.Count(), 2);
    const game::model::BiomeConfig& sewers = biomes[0];
    ASSERT_EQ(sewers.Count(), 3);
    EXPECT_EQ(sewers[1].killScoreRequirement, 20);
    EXPECT_EQ(sewers[1].chestHealth, 6);
    EXPECT_EQ(sewers[1].carnivorousPlantHealth, 40);
    EXPECT_EQ(sewers[2].chestHealth, 0);
    EXPECT_EQ(sewers.dungeonTemplate.TryGet(), library->FindTemplate("dungeons/sewers"));
    EXPECT_EQ(sewers.name.Table(), "Biomes");
    EXPECT_EQ(sewers.name.Entry(), "Sewers.Name");
    EXPECT_EQ(sewers.selectionPreviewImage, engine::SpriteAtlases::Find("props/red_block"));
    EXPECT_FALSE(biomes[1].selectionPreviewImage) << "none authored";
    EXPECT_EQ(sewers.endBossHealth, 500.f);
    EXPECT_EQ(sewers.hungerDrainMultiplier, 1.5f);
    EXPECT_FALSE(sewers.turnOffTheLights);
    EXPECT_TRUE(biomes[1].turnOffTheLights);
    EXPECT_EQ(biomes[1].hungerDrainMultiplier, 1.f);
    EXPECT_TRUE(biomes[1].dungeonTemplate.IsUnset());
    EXPECT_EQ(sewers.spiceDrop.TryGet(), library->FindAsset<game::model::Resource>("resources/pepper"));
    EXPECT_TRUE(biomes[1].spiceDrop.IsUnset()) << "a biome without spice bags";

    // Walks the rooms with a range-for to test the iterators: the second room asks for 20, so the
    // other two must add 40.
    int requirements = 0;
    for (const game::model::LevelConfig& room : sewers)
        requirements += room.killScoreRequirement;
    EXPECT_EQ(requirements, 60);
    // Compares addresses, which would differ if the iterator gave out copies.
    EXPECT_EQ(&*biomes.begin(), &biomes[0]) << "walks the entries themselves";
}

TEST_F(BiomesContent, IndexesOutsideTheListsAreRefused) {
    ASSERT_TRUE(Load("good").IsEmpty());
    // With two biomes, 2 is the first index past the end; for the three rooms below it is 3.
    for (int index : {-1, 2, 1 << 30})
        EXPECT_THROW(Biomes()[index], engine::IndexOutOfRangeError) << index;
    for (int index : {-1, 3})
        EXPECT_THROW(Biomes()[0][index], engine::IndexOutOfRangeError) << index;
}

TEST_F(BiomesContent, ABiomeWithoutRoomsIsAContentError) {
    const engine::ContentErrors errors = Load("broken");
    // Entry 0 is in order while 1 and 2 have no rooms. Two errors show that checking goes on after
    // the first fault.
    EXPECT_EQ(errors.Count(), 2u) << errors.Text();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "a biome needs at least one room"), 2u);
    // Repeats the count as an ASSERT, because the EXPECT above lets the test continue and All()[1]
    // needs two entries.
    ASSERT_EQ(errors.Count(), 2u);
    EXPECT_EQ(errors.All()[0].field, "BiomesCollection._biomeConfigs[1]");
    EXPECT_EQ(errors.All()[1].field, "BiomesCollection._biomeConfigs[2]");
    // One faulty entry costs the whole list: the good entry 0 is not kept either.
    EXPECT_EQ(Biomes().Count(), 0) << "the list keeps its default";
}

} // namespace
